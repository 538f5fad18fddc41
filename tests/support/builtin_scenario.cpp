/*
 * Compiles the built-in line and run texts once into scenario records for tests, and reads from
 * records the signal positions, speed changes and stations they hold.
 */
#include "builtin_scenario.h"

#include <stdexcept>

#include "finish/memorizza_percorso.h"
#include "identity/builtin_identity.h"
#include "line/builtin_line.h"
#include "records/track_geometry.h"
#include "run/builtin_run_text.h"
#include "text/line_list.h"

namespace scenario::testing {

const records::ScenarioRecords& builtin_scenario() {
  // A local static: compiled on the first call and shared by all later ones; when the initializer
  // throws, the next call tries again.
  static const records::ScenarioRecords compiled = [] {
    records::ScenarioRecords records;
    records.line_id = identity::kLineId;
    records.train_number = identity::kTrainNumber;
    const compiler::DescriptionTexts texts{
        compiler::DescriptionText{"linea", text::render_lines(line::builtin_line())},
        compiler::DescriptionText{"corsa", text::render_lines(run::builtin_run_text())}};
    std::int32_t j = 1;
    if (finish::compile_and_complete(records, texts, j) != finish::Outcome::kComplete ||
        records.state.error_code != 0) {
      throw std::logic_error("the built-in scenario does not compile cleanly");
    }
    return records;
  }();
  return compiled;
}

std::vector<std::int32_t> signal_positions(const records::ScenarioRecords& records) {
  std::vector<std::int32_t> positions;
  // Signals are read from cell 1 on and placed at the start of the cell before: a signal in cell 5
  // is at the start metre of cell 4.
  for (std::size_t cell = 1; cell < records.cells.size(); ++cell) {
    if (records.cells[cell].type == records::kSignal)
      positions.push_back(static_cast<std::int32_t>(records::cell_start_metre(cell - 1)));
  }
  return positions;
}

std::vector<SpeedChange> speed_changes(const records::ScenarioRecords& records) {
  std::vector<SpeedChange> changes;
  int previous = -1;
  for (std::size_t cell = 0; cell < records.cells.size(); ++cell) {
    // The last three cells keep no limit.
    if (cell + 3 >= records.cells.size())
      break;
    const int units = records.cells[cell].speed_limit;
    // previous starts at -1, so the first cell always opens a change; limits are stored in units
    // of 5, so 16 is reported as 80.
    if (units != previous) {
      changes.push_back({static_cast<std::int32_t>(records::cell_start_metre(cell)), units * 5});
      previous = units;
    }
  }
  return changes;
}

std::vector<records::TableRecord> stations(const records::ScenarioRecords& records) {
  std::vector<records::TableRecord> found;
  for (int slot = records::kFirstStationSlot; slot < records::kFirstBoardTextSlot; ++slot) {
    // The first all-default record ends the list before the board text slots.
    if (records.header[slot] == records::TableRecord{})
      break;
    found.push_back(records.header[slot]);
  }
  return found;
}

}  // namespace scenario::testing
