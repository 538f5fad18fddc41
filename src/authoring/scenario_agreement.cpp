/*
 * Compares the files of one compiled scenario with the identity they were read under and with each
 * other, and collects one Italian sentence for each mismatch. scenario_disagreements runs the
 * table check, then the cell check, then the plan check, which runs only when a plan was read.
 * Each check appends to one shared vector and none stops the others, so one call can report
 * several points. The expected cell count and the expected last plan metre both come from the line
 * length that the table holds in long_b of the train-values slot.
 */
#include "authoring/scenario_agreement.h"

#include "finish/identification_codes.h"
#include "finish/memorizza_percorso.h"
#include "records/slot_roles.h"
#include "records/track_geometry.h"
#include "text/cp1252.h"

namespace scenario::authoring {
namespace {

// Table texts are Windows-1252 bytes, so they are turned into UTF-8 before being put between
// quotes in a message.
std::string quoted(std::string_view cp1252) {
  return "\"" + text::cp1252_to_utf8(cp1252) + "\"";
}

std::string number(std::int64_t value) {
  return std::to_string(value);
}

void check_table(const records::HeaderTable& table, std::string_view line_id,
                 std::string_view train, std::vector<std::string>& out) {
  const records::TableRecord& line = table[records::kLineSlot];
  const records::TableRecord& run = table[records::kRunSlot];
  if (line.text != line_id)
    out.push_back("la tabella dello scenario è della linea " + quoted(line.text) + ", non di " +
                  quoted(line_id));
  if (run.text != train)
    out.push_back("la tabella dello scenario è del treno " + quoted(run.text) + ", non del " +
                  quoted(train));
  if (line.short_a != finish::kTableFormatStamp)
    out.push_back("la tabella dello scenario non ha il timbro di formato " +
                  number(finish::kTableFormatStamp) + " (slot 85, short_a vale " +
                  number(line.short_a) + ")");
  // The expected weighted code is computed from the table itself, so this flags a table whose
  // stored code no longer matches its own slot texts.
  if (line.long_d != finish::codice_gara_st(table))
    out.push_back("il codice di identificazione pesato della tabella (slot 85, long_d) vale " +
                  number(line.long_d) + ", non " + number(finish::codice_gara_st(table)) +
                  " come danno la sua linea e il suo treno");
}

void check_cells(const records::HeaderTable& table, const records::CellArray& cells,
                 std::vector<std::string>& out) {
  const std::int32_t length = table[records::kTrainValuesSlot].long_b;
  // Cells are counted from index 0, so the count is the last index plus one, added in 64 bits.
  const std::int64_t wanted = std::int64_t{records::last_cell_index(length)} + 1;
  if (static_cast<std::int64_t>(cells.size()) != wanted)
    out.push_back("il file delle celle ha " + number(static_cast<std::int64_t>(cells.size())) +
                  " celle, non le " + number(wanted) + " di una linea di " + number(length) +
                  " m come dice la tabella (slot 84)");
  // Cell 1 is read only when it exists; a short array has already had its wrong count reported
  // above.
  if (cells.size() < 2)
    return;
  if (cells[1].value_a != finish::kCellFormatStamp)
    out.push_back("la cella 1 non ha il timbro di formato " + number(finish::kCellFormatStamp) +
                  " (value_a vale " + number(cells[1].value_a) + ")");
  if (cells[1].value_b != finish::codice_gara_og(table))
    out.push_back("il codice di identificazione della cella 1 (value_b) vale " +
                  number(cells[1].value_b) + ", non " + number(finish::codice_gara_og(table)) +
                  " come danno linea e treno della tabella");
}

void check_plan(const records::HeaderTable& table, const records::PlanArray& plan,
                std::vector<std::string>& out) {
  const std::int32_t length = table[records::kTrainValuesSlot].long_b;
  // As records::last_plan_metre, in 64 bits: the table may hold any length.
  const std::int64_t wanted = std::int64_t{length} + records::kTrackBeyondLine;
  if (plan.last_metre() != wanted)
    out.push_back("i dati di linea arrivano al metro " + number(plan.last_metre()) +
                  ", non al metro " + number(wanted) + " di una linea di " + number(length) +
                  " m come dice la tabella (slot 84)");
}

}  // namespace

// An empty result means the files agree on every point checked.
std::vector<std::string> scenario_disagreements(const CompiledFiles& scenario,
                                                std::string_view line_id, std::string_view train) {
  std::vector<std::string> out;
  check_table(scenario.table, line_id, train, out);
  check_cells(scenario.table, scenario.cells, out);
  if (scenario.plan)
    check_plan(scenario.table, *scenario.plan, out);
  return out;
}

}  // namespace scenario::authoring
