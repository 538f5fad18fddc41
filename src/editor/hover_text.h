#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "editor/field_at.h"

namespace scenario::editor {

// What hovering a field shows (Markdown, Italian): on a keyword the row's
// kind and its fields in order; on a value the field's name, its place in
// the row, its value as compiled (a position also as kilometres and the
// cell it goes to), then what the entry table tells of it: its unit, the
// values the compile accepts and what it becomes.
std::string hover_markdown(const FieldAt& field);

// A position as people read it: "km 76+000, cella 1521" (the cells the row
// placed, else the cell its kind puts the position in, else none).
std::string position_summary(const FieldAt& field, std::int64_t metres);

// What the end of a row shows in the editor: the summary of its first
// position field; none for a row without one.
std::optional<std::string> row_summary(const FieldAt& row);

// How the editor names a value field, its unit with it, in hover, signature
// help and completion alike: "posizione in m", "tipo di stazione".
std::string field_label(const text::ValueField& field);

// The row's fields in order, as signature help and completion show them:
// "stazione, posizione in m, tipo, ...".
std::string row_signature(const text::EntryInfo& row);

}  // namespace scenario::editor
