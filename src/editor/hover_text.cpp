/*
 * Builds the Markdown, with Italian labels, that an editor shows for a FieldAt. hover_markdown
 * branches on value_index: a keyword gives the field count, the row's signature and its cells, and
 * a value gives its label, its 1-based place, its value and what field_reference finds in the
 * entry table. Positions go through position_summary, which prefers the cells the row placed over
 * cell_of_position, and row_summary applies it to a row's first position field.
 */
#include "editor/hover_text.h"

#include <optional>

#include "diagnostics/entry_reference.h"
#include "diagnostics/pass.h"
#include "records/kilometre_text.h"
#include "text/cp1252.h"

namespace scenario::editor {
namespace {

// One cell takes "cella ", any other count "celle ", the numbers joined by ", ": {1521, 1522}
// gives "celle 1521, 1522".
std::string cells_text(const std::vector<std::int64_t>& cells) {
  std::string text = cells.size() == 1 ? "cella " : "celle ";
  for (std::size_t i = 0; i < cells.size(); ++i)
    text += (i > 0 ? ", " : "") + std::to_string(cells[i]);
  return text;
}

// What the entry table tells of a field: its unit, the values the compile
// accepts and what it becomes, each where the table has it.
std::string field_reference(const text::ValueField& value) {
  // Each part appears only where the table's text is non-empty, each after a blank line so
  // Markdown shows it as its own paragraph.
  std::string text;
  if (!value.unit.empty())
    text += "\n\nunità: " + std::string(value.unit);
  if (!value.range.empty())
    text += "\n\nvalori ammessi: " + std::string(value.range);
  if (!value.becomes.empty())
    text += "\n\ndiventa: " + std::string(value.becomes);
  return text;
}

}  // namespace

// Cells the row placed take precedence; with none, cell_of_position decides, and where it gives
// none only the kilometres remain.
std::string position_summary(const FieldAt& field, std::int64_t metres) {
  std::string text = "km " + records::kilometre_text(metres);
  if (!field.cells.empty())
    text += ", " + cells_text(field.cells);
  else if (const std::optional<std::int64_t> cell = cell_of_position(field, metres))
    text += ", cella " + std::to_string(*cell);
  return text;
}

// Only the first position field counts: if its bytes are not a number the result is none, even
// where a later position field would parse.
std::optional<std::string> row_summary(const FieldAt& row) {
  for (std::size_t i = 0; i < row.values.size() && i < row.row.values.size(); ++i) {
    FieldAt value = row;
    value.value_index = static_cast<int>(i);
    if (!is_position(value))
      continue;
    const std::optional<std::int64_t> metres = diagnostics::number_of(row.values[i].raw);
    return metres ? std::optional<std::string>(position_summary(value, *metres)) : std::nullopt;
  }
  return std::nullopt;
}

std::string field_label(const text::ValueField& field) {
  return diagnostics::field_named(field);
}

std::string row_signature(const text::EntryInfo& row) {
  std::string signature(row.keyword);
  for (const text::ValueField& value : row.values)
    signature += ", " + field_label(value);
  return signature;
}

// value_index must be -1 or below row.values.size(); count is the number of fields the kind
// declares, not of the values read.
std::string hover_markdown(const FieldAt& field) {
  const std::string keyword(field.row.keyword);
  const std::size_t count = field.row.values.size();
  if (field.value_index < 0) {
    std::string text = "**" + keyword + "**: riga di " + std::to_string(count) +
                       (count == 1 ? " campo" : " campi") + "\n\n`" + row_signature(field.row) +
                       "`";
    if (!field.cells.empty())
      text += "\n\nmessa nella " + cells_text(field.cells);
    return text;
  }
  const text::ValueField& value = field.row.values[static_cast<std::size_t>(field.value_index)];
  std::string text = "**" + field_label(value) + "**: campo " +
                     std::to_string(field.value_index + 1) + " di " + std::to_string(count) +
                     " della riga `" + keyword + "`\n\n";
  // A text field shows its bytes converted to UTF-8; a number shows the value number_of parsed,
  // not the bytes as written.
  if (value.is_text) {
    text += "valore: \"" + text::cp1252_to_utf8(field.raw) + "\"";
  } else if (const std::optional<std::int64_t> number = diagnostics::number_of(field.raw)) {
    text += "valore: " + std::to_string(*number);
    if (is_position(field))
      text += " m, " + position_summary(field, *number);
  } else {
    text += "valore: \"" + text::cp1252_to_utf8(field.raw) + "\" non è un numero";
  }
  return text + field_reference(value);
}

}  // namespace scenario::editor
