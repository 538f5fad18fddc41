/*
 * Finds which traced field of a text lies under an editor position, and builds outline rows from a
 * compile trace. Each lookup walks trace.entries in order and turns an entry into a FieldAt
 * through keyword_of. That copy carries the entry's kind, its value fields, the cells its
 * placements recorded and the text's bytes from trace.bytes_of, then takes the keyword's bytes and
 * span when the entry has a keyword. field_at and rows_of share that builder, and row_title and
 * cell_of_position read the row kind's field names and keyword to turn position values into
 * kilometres or cells.
 */
#include "editor/field_at.h"

#include <array>
#include <string_view>

#include "diagnostics/pass.h"
#include "records/kilometre_text.h"
#include "records/track_geometry.h"
#include "text/cp1252.h"

namespace scenario::editor {
namespace {

// The end bound is last_column + 1, so a cursor just after a field's last character still counts
// as on it: a field over columns 10 to 13 holds column 14. Only span.line is compared, so a field
// matches on that one line.
bool holds(const text::FieldSpan& span, int line, int column) {
  return span.line == line && column >= span.first_column && column <= span.last_column + 1;
}

// Placements are scanned in trace order and matched by entry index; duplicates are kept, and an
// entry that placed nothing gives an empty list.
std::vector<std::int64_t> cells_placed(const diagnostics::CompileTrace& trace, int entry) {
  std::vector<std::int64_t> cells;
  for (const diagnostics::TracedPlacement& placement : trace.placements) {
    if (placement.entry == entry)
      cells.push_back(placement.cell);
  }
  return cells;
}

// Builds the entry at `index` as its keyword field (value_index -1). An entry with keyword < 0
// keeps raw and span at their defaults, so callers check entry.keyword before matching that span.
FieldAt keyword_of(const diagnostics::CompileTrace& trace, int index) {
  const diagnostics::TracedEntry& entry = trace.entries[static_cast<std::size_t>(index)];
  FieldAt field{entry.kind,
                -1,
                {},
                {},
                cells_placed(trace, index),
                {entry.values.begin(), entry.values.end()},
                trace.bytes_of(entry.text)};
  if (entry.keyword >= 0) {
    const diagnostics::TracedField& keyword =
        trace.keywords[static_cast<std::size_t>(entry.keyword)].field;
    field.raw = keyword.raw;
    field.span = keyword.span;
  }
  return field;
}

}  // namespace

// Entries come in trace order and, within one, the keyword before its values in order, so where
// two spans hold the same column the earlier field wins.
std::optional<FieldAt> field_at(const diagnostics::CompileTrace& trace, records::SourceText text,
                                int line, int column) {
  for (std::size_t i = 0; i < trace.entries.size(); ++i) {
    const diagnostics::TracedEntry& entry = trace.entries[i];
    if (entry.text != text)
      continue;
    // The keyword's FieldAt is reused for a value hit: only value_index, raw and span are
    // replaced, so cells, values and text_bytes stay those of the row.
    FieldAt keyword = keyword_of(trace, static_cast<int>(i));
    if (entry.keyword >= 0 && holds(keyword.span, line, column))
      return keyword;
    for (std::size_t v = 0; v < entry.values.size(); ++v) {
      if (!holds(entry.values[v].span, line, column))
        continue;
      keyword.value_index = static_cast<int>(v);
      keyword.raw = entry.values[v].raw;
      keyword.span = entry.values[v].span;
      return keyword;
    }
  }
  return std::nullopt;
}

// Entries without a keyword field (keyword < 0) are left out, so they never appear as rows.
std::vector<FieldAt> rows_of(const diagnostics::CompileTrace& trace, records::SourceText text) {
  std::vector<FieldAt> rows;
  for (std::size_t i = 0; i < trace.entries.size(); ++i) {
    if (trace.entries[i].text == text && trace.entries[i].keyword >= 0)
      rows.push_back(keyword_of(trace, static_cast<int>(i)));
  }
  return rows;
}

// The keyword's index -1 and any index past the kind's fields give false; the unit must be exactly
// "m".
bool is_position(const FieldAt& field) {
  if (field.value_index < 0 ||
      static_cast<std::size_t>(field.value_index) >= field.row.values.size())
    return false;
  const text::ValueField& value = field.row.values[static_cast<std::size_t>(field.value_index)];
  return value.unit == "m" && (value.name.starts_with("posizione") ||
                               value.name.starts_with("inizio") || value.name.starts_with("fine"));
}

// The loop stops at the shorter of the read values and the kind's fields. Text fields go in order,
// each after one blank, converted from Windows-1252; only the first position field whose bytes
// parse as a number gives kilometres, appended after all of them.
std::string row_title(const FieldAt& row) {
  std::string title(row.row.keyword);
  std::string kilometres;
  for (std::size_t i = 0; i < row.values.size() && i < row.row.values.size(); ++i) {
    FieldAt value = row;
    value.value_index = static_cast<int>(i);
    if (row.row.values[i].is_text) {
      title += " " + text::cp1252_to_utf8(row.values[i].raw);
    } else if (kilometres.empty() && is_position(value)) {
      if (const std::optional<std::int64_t> metres = diagnostics::number_of(row.values[i].raw))
        kilometres = " km " + records::kilometre_text(*metres);
    }
  }
  return title + kilometres;
}

// The keyword must match exactly; a keyword in neither list gives none.
std::optional<std::int64_t> cell_of_position(const FieldAt& field, std::int64_t metres) {
  constexpr std::array<std::string_view, 5> kStretches = {"pendenza", "montagna", "velocita",
                                                          "aderenza", "abbattimento"};
  constexpr std::array<std::string_view, 4> kItems = {"segnale", "cartello_indicatore",
                                                      "indicatori_vmax", "rallentamento"};
  for (const std::string_view keyword : kStretches) {
    if (field.row.keyword == keyword)
      return records::stretch_first_cell(static_cast<double>(metres));
  }
  for (const std::string_view keyword : kItems) {
    if (field.row.keyword == keyword)
      return records::item_cell(static_cast<double>(metres));
  }
  return std::nullopt;
}

}  // namespace scenario::editor
