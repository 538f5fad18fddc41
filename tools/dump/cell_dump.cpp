/*
 * Prints a cell array for the dump command, either as a text listing or as JSON. The text heading
 * gives the index range and, unless `all` is set, counts the all-zero cells it skips. Each listed
 * line gives the index, the start kilometre, the type name and the non-zero numbers reported by
 * authoring::visit_numbers. The JSON form writes every cell with every field, empty cells and zero
 * fields included.
 */
#include "tools/dump/cell_dump.h"

#include <algorithm>

#include "authoring/cell_description.h"
#include "authoring/record_fields.h"
#include "records/kilometre_text.h"
#include "records/track_geometry.h"
#include "tools/dump/display_text.h"

namespace scenario::tools {
namespace {

// The raw value, and what it means where the field is a scaled one.
std::string shown_value(std::string_view field, std::int64_t value) {
  std::string shown = std::to_string(value);
  // Only speed_limit and gradient get a meaning added, for example "6 (30 km/h)".
  if (field == "speed_limit" || field == "gradient")
    shown += " (" + authoring::describe_track_field(field, value).shown + ")";
  return shown;
}

}  // namespace

void list_cells(const records::CellArray& cells, bool all, std::ostream& out) {
  // A cell is empty when it equals a value-initialised CellRecord.
  const auto empty =
      static_cast<std::size_t>(std::count(cells.begin(), cells.end(), records::CellRecord{}));
  out << "celle da 0 a " << cells.size() - 1 << " (cella k: da km k × " << records::kMetresPerCell
      << " m; i campi non elencati valgono 0";
  if (!all && empty > 0) {
    out << "; " << empty << (empty == 1 ? " cella vuota non elencata" : " celle vuote non elencate")
        << ", --all elenca anche " << (empty == 1 ? "quella" : "quelle");
  }
  out << ")\n";
  // The width comes from the largest index, so indexes line up: 100 cells print "cella  5".
  const std::size_t index_width = std::to_string(cells.size() - 1).size();
  for (std::size_t index = 0; index < cells.size(); ++index) {
    const records::CellRecord& cell = cells[index];
    if (!all && cell == records::CellRecord{})
      continue;
    std::string line =
        "cella " + std::string(index_width - std::to_string(index).size(), ' ') +
        std::to_string(index) + "  km " +
        padded(records::kilometre_text(records::cell_start_metre(static_cast<std::int64_t>(index))),
               9) +
        padded(records::cell_type_name(cell.type), 28);
    authoring::visit_numbers(cell, [&](std::string_view name, std::int64_t value) {
      // type is left out because its name is already printed in its own column.
      if (value != 0 && name != "type")
        line += "  " + std::string(name) + " " + shown_value(name, value);
    });
    // Drops the blanks left by padding, so a cell with no listed fields ends right after its type
    // name.
    while (!line.empty() && line.back() == ' ')
      line.pop_back();
    out << line << '\n';
  }
}

void cells_json(const records::CellArray& cells, JsonWriter& json) {
  json.key("cells");
  json.begin_array();
  for (std::size_t index = 0; index < cells.size(); ++index) {
    json.begin_object();
    json.member("index", static_cast<std::int64_t>(index));
    json.member(
        "km", records::kilometre_text(records::cell_start_metre(static_cast<std::int64_t>(index))));
    json.member("type_name", records::cell_type_name(cells[index].type));
    // Every field is written, zeros included, unlike the text listing.
    authoring::visit_numbers(
        cells[index], [&](std::string_view name, std::int64_t value) { json.member(name, value); });
    json.end_object();
  }
  json.end_array();
}

}  // namespace scenario::tools
