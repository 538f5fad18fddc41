#include "run/track_fill.h"

#include <algorithm>
#include <optional>
#include <string>

#include "records/rounding.h"
#include "records/track_geometry.h"
#include "text/compile_failure.h"

namespace scenario::run {
namespace {

// What a fill writes into each cell it reaches: one byte, worked out once for
// the value carried, and the cell field that keeps it. A value that does not
// fit a cell is refused only when a cell is reached.
struct CellWriter {
  std::uint8_t (*byte_of)(const TrackFill& fill);
  std::uint8_t records::CellRecord::*field;
};

std::uint8_t speed_units(const TrackFill& fill) {
  const std::int32_t speed = fill.carried.value_or(0);
  const double units = records::round_half_even(speed / 5.0);
  if (units < 0 || units > 255) {
    throw text::CompileFailure(fill.carried_line, text::CompileFailure::Reason::kValueTooLarge,
                               "velocita fuori dai limiti di una cella: " + std::to_string(speed));
  }
  return static_cast<std::uint8_t>(units);
}

std::uint8_t adhesion_byte(const TrackFill& fill) {
  return static_cast<std::uint8_t>(fill.carried.value_or(0));
}

constexpr CellWriter kSpeedWriter{speed_units, &records::CellRecord::speed_limit};
constexpr CellWriter kAdhesionWriter{adhesion_byte, &records::CellRecord::adhesion};

// Gives the carried value to the cells from the cursor up to the cell before
// `cell`; a row at or before the previous one still gives it to one cell.
// The last cell is left to the tail, so the cursor never passes N however
// many rows share one position.
void fill_up_to(RunCompilation& run, TrackFill& fill, std::int64_t cell, const CellWriter& write) {
  if (cell <= 0 || fill.cursor >= run.last_cell)
    return;
  const auto end = static_cast<std::int32_t>(
      std::max<std::int64_t>(fill.cursor + 1, std::min<std::int64_t>(cell, run.last_cell)));
  const std::uint8_t byte = write.byte_of(fill);
  for (; fill.cursor < end; ++fill.cursor)
    run.records.cells[static_cast<std::size_t>(fill.cursor)].*write.field = byte;
}

EntryOutcome compile_fill_row(RunCompilation& run, TrackFill& fill, const CellWriter& write) {
  const std::int32_t position = run.reader.read_int32();
  const std::int32_t value = run.reader.read_int32();
  if (run.beyond_track(position))
    return EntryOutcome::kEndOfText;
  // Before the first row nothing is in force: its value holds from cell 0.
  if (!fill.carried) {
    fill.carried = value;
    fill.carried_line = run.row_line;
  }
  fill_up_to(run, fill, records::stretch_first_cell(position), write);
  fill.carried = value;
  fill.carried_line = run.row_line;
  return EntryOutcome::kGoOn;
}

void fill_tail(RunCompilation& run, TrackFill& fill, const CellWriter& write) {
  std::optional<std::uint8_t> byte;
  do {
    if (run.in_cells(fill.cursor)) {
      if (!byte)
        byte = write.byte_of(fill);
      run.records.cells[static_cast<std::size_t>(fill.cursor)].*write.field = *byte;
    }
    ++fill.cursor;
  } while (fill.cursor < run.last_cell - 2);
}

}  // namespace

EntryOutcome compile_speed_row(RunCompilation& run) {
  return compile_fill_row(run, run.speed, kSpeedWriter);
}

EntryOutcome compile_adhesion_row(RunCompilation& run) {
  return compile_fill_row(run, run.adhesion, kAdhesionWriter);
}

void fill_speed_tail(RunCompilation& run) {
  fill_tail(run, run.speed, kSpeedWriter);
}

void fill_adhesion_tail(RunCompilation& run) {
  fill_tail(run, run.adhesion, kAdhesionWriter);
}

}  // namespace scenario::run
