#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "diagnostics/compile_trace.h"
#include "records/compile_state.h"
#include "text/field_observer.h"

namespace scenario::editor {

// A field of a row as the compile read it: the row's kind, which of its
// fields it is, its bytes and place, and what the row placed.
struct FieldAt {
  text::EntryInfo row;
  // -1: the keyword field; else the index of the value field in row.values.
  int value_index = -1;
  std::string raw;  // Windows-1252 bytes as read
  text::FieldSpan span;
  // The cells the row put an occupant in (a signal, a board, a station's
  // boards, a slow order's points), as the compile placed them.
  std::vector<std::int64_t> cells;
  // All the value fields the row read, in order.
  std::vector<diagnostics::TracedField> values;
  // The bytes of the text the fields' bytes are views into, held as long as
  // the field is: it outlives the compile it comes from.
  std::shared_ptr<const std::string> text_bytes;
};

// The field of `text` whose columns hold the 1-based `line` and `column`
// (or that ends just before it), in what `trace` recorded; none where no
// row's field stands there.
std::optional<FieldAt> field_at(const diagnostics::CompileTrace& trace, records::SourceText text,
                                int line, int column);

// Every row `trace` recorded in `text`, in the text's order, each as its
// keyword field.
std::vector<FieldAt> rows_of(const diagnostics::CompileTrace& trace, records::SourceText text);

// What a row is called in an outline: its keyword, its text fields (a
// station's name, a board's text) and its first position as kilometres:
// "stazione DOLVENA C.LE km 96+600".
std::string row_title(const FieldAt& row);

// A value field that gives a position along the line in metres (a
// "posizione", "inizio" or "fine" in m), which people read as kilometres.
bool is_position(const FieldAt& field);

// The cell a position field of the row goes to when the row places
// nothing itself: the first cell of a stretch (gradient, terrain stretch,
// speed, adhesion, abatement point) or an item's cell (signal, board,
// slow order); none where the row's kind says no cell.
std::optional<std::int64_t> cell_of_position(const FieldAt& field, std::int64_t metres);

}  // namespace scenario::editor
