#pragma once

#include <string>

#include "editor/field_at.h"

namespace scenario::editor {

// What hovering a field shows (Markdown, Italian): on a keyword the row's
// kind and its fields in order; on a value the field's name, its place in
// the row and its value as compiled (a position also as kilometres and
// the cell it goes to).
std::string hover_markdown(const FieldAt& field);

// The row's fields in order, as signature help and completion show them:
// "stazione, posizione in m, tipo, ...".
std::string row_signature(const text::EntryInfo& row);

}  // namespace scenario::editor
