/*
 * Warns about "velocita" and "aderenza" rows of the run text that stand before the line start,
 * whose first row is not at 0, or that do not increase in position. Each warning says from which
 * metre the row's value takes effect. `check_rows` gathers the ended run-text entries of one
 * keyword that have two numeric values. It then walks them in text order while tracking the cell
 * from which the track is still unfilled, so the messages can name where each value applies.
 */
#include "diagnostics/row_order.h"

#include <algorithm>
#include <string>

#include "diagnostics/meaning_checks.h"
#include "diagnostics/occupants.h"
#include "records/rounding.h"

namespace scenario::diagnostics {
namespace {

using records::SourceText;

// Positions are turned into 50 m cells by rounding half to even.
constexpr std::int64_t kCellLength = 50;

// How one kind of row is named in the messages.
struct RowKind {
  std::string_view keyword;
  std::string_view out_of_order_id;
  const char* the_row;  // "la velocità"
  const char* first;    // "la prima velocità"
  const char* unit;     // " km/h", or nothing
};

// Adhesion rows have an empty unit, so their value is the bare number.
std::string value_text(const RowKind& kind, std::int64_t value) {
  return std::to_string(value) + kind.unit;
}

// A row as read: its entry, position and value.
struct Row {
  int entry = -1;
  std::int64_t position = 0;
  std::int64_t value = 0;
};

// The previous row of the kind, as the place a warning refers to.
RelatedPlace previous_place(const Pass& pass, const RowKind& kind, const Row& previous) {
  return related_at(
      pass, SourceText::kRun,
      pass.trace.entries[static_cast<std::size_t>(previous.entry)].values[0],
      std::string(kind.the_row) + " precedente, a " + std::to_string(previous.position) + " m");
}

void check_rows(const Pass& pass, const RowKind& kind, std::vector<Diagnostic>& out) {
  std::vector<Row> rows;
  const auto& entries = pass.trace.entries;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const TracedEntry& entry = entries[i];
    // Entries that have not ended, come from the line text, have another keyword or hold fewer
    // than two values are skipped. Rows whose position or value is not a number are dropped too,
    // so k counts only readable rows.
    if (!entry.ended || entry.text != SourceText::kRun || entry.kind.keyword != kind.keyword ||
        entry.values.size() < 2)
      continue;
    const auto position = number_of(entry.values[0].raw);
    const auto value = number_of(entry.values[1].raw);
    if (position && value)
      rows.push_back({static_cast<int>(i), *position, *value});
  }
  // The cell from which the track is not filled yet, as the compile
  // fills it.
  std::int64_t cursor = 0;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const Row& row = rows[k];
    const TracedField& position = entries[static_cast<std::size_t>(row.entry)].values[0];
    // Example: 125 m gives 2.5, which rounds to cell 2; 175 m gives 3.5, which rounds to cell 4.
    const std::int64_t cell =
        static_cast<std::int64_t>(records::round_half_even(row.position / double(kCellLength)));
    const std::string its_value = "il suo valore, " + value_text(kind, row.value) + ", vale";
    if (row.position < 0) {
      std::string message = std::string(kind.the_row) + " a " + std::to_string(row.position) +
                            " m sta prima dell'inizio della linea: " + its_value;
      // The first row before the start holds from the line start. A later one is said to replace
      // the previous row's value from the cursor's metre.
      if (k == 0) {
        message += " dall'inizio della linea";
      } else {
        const Row& previous = rows[k - 1];
        message += " al posto di " + value_text(kind, previous.value) + " " +
                   entry_place(pass, previous.entry) + " da " +
                   std::to_string(cursor * kCellLength) + " m";
      }
      Diagnostic warning = meaning_warning(pass, SourceText::kRun, position,
                                           meaning_id::kPositionBeforeLineStart, message);
      if (k > 0)
        warning.related.push_back(previous_place(pass, kind, rows[k - 1]));
      out.push_back(std::move(warning));
    } else if (k == 0 && row.position != 0) {
      out.push_back(meaning_warning(
          pass, SourceText::kRun, position, meaning_id::kFirstRowNotAtStart,
          std::string(kind.first) + " sta a " + std::to_string(row.position) + " m, non a 0: " +
              its_value + " anche da 0 a " + std::to_string(row.position) + " m"));
    } else if (k > 0 && row.position <= rows[k - 1].position) {
      const Row& previous = rows[k - 1];
      // Example: after a row at 500 m (cell 10) the cursor is 10, so a row at 300 m takes effect
      // at cell 11, that is 550 m. A row rounding to cell 0 or below starts at the cursor itself.
      const std::int64_t from = cell > 0 ? cursor + 1 : cursor;
      Diagnostic warning = meaning_warning(
          pass, SourceText::kRun, position, kind.out_of_order_id,
          std::string(kind.the_row) + " a " + std::to_string(row.position) +
              " m non segue quella a " + std::to_string(previous.position) + " m " +
              entry_place(pass, previous.entry) + ": le righe \"" + std::string(kind.keyword) +
              "\" vanno in ordine di posizione, e così " + its_value + " da " +
              std::to_string(from * kCellLength) + " m");
      warning.related.push_back(previous_place(pass, kind, previous));
      out.push_back(std::move(warning));
    }
    // Each row with a positive cell advances the cursor by at least one cell, and further when its
    // cell lies beyond. Rows at cell 0 or before leave the cursor where it is.
    if (cell > 0)
      cursor = std::max(cursor + 1, cell);
  }
}

}  // namespace

// Speeds and adhesions are checked separately, each with its own cursor.
void add_row_order_warnings(const Pass& pass, std::vector<Diagnostic>& out) {
  check_rows(
      pass, {"velocita", meaning_id::kSpeedOutOfOrder, "la velocità", "la prima velocità", " km/h"},
      out);
  check_rows(pass,
             {"aderenza", meaning_id::kAdhesionOutOfOrder, "l'aderenza", "la prima aderenza", ""},
             out);
}

}  // namespace scenario::diagnostics
