/*
 * Builds the signature help for a comma-separated row. The commas before the cursor choose the
 * active value. The row comes from the last compile's trace for this line, or else from the typed
 * keyword. Each parameter is given as a start and end inside the signature label.
 */
#include <algorithm>

#include "editor/field_at.h"
#include "editor/hover_text.h"
#include "editor/rows_admitted.h"
#include "lsp/features.h"

namespace scenario::lsp {

Json signature_help(const OpenDocument& document, Position position) {
  const LineIndex lines(document.content);
  const std::size_t offset = lines.offset_of(position, document.encoding);
  // The line is taken from the clamped offset, so a position beyond the last line resolves to the
  // last line.
  const auto line = static_cast<std::size_t>(lines.position_of(offset, document.encoding).line);
  const std::size_t line_start = lines.offset_of_character(line, 0);
  const std::string_view text_line = lines.line(line);
  const std::string_view before = text_line.substr(0, offset - line_start);
  // Each comma before the cursor moves one field on; the first field is the keyword, so one comma
  // means the first value.
  const auto active = static_cast<std::size_t>(std::count(before.begin(), before.end(), ','));
  if (active == 0)
    return nullptr;  // still in the keyword field

  // The row the compile read on this line, else the one its keyword names.
  std::optional<text::EntryInfo> row;
  if (const std::optional<editor::Workspace::Traced> traced =
          document.workspace.traced(document.path)) {
    // Trace spans are 1-based, hence the minus one; when several reads fall on this line, the last
    // one wins.
    for (const editor::FieldAt& read : editor::rows_of(traced->pass->trace, traced->text)) {
      if (static_cast<std::size_t>(read.span.line - 1) == line)
        row = read.row;
    }
  }
  if (!row) {
    row = editor::row_of_keyword(
        editor::rows_admitted(editor::role_of(document.path), document.content, line),
        text_line.substr(0, text_line.find(',')));
  }
  if (!row)
    return nullptr;

  const std::string label = editor::row_signature(*row);
  Json parameters = Json::array();
  // Byte offsets into the label: the first value starts two bytes after the keyword, and each
  // later one two bytes after the previous ends. Keyword "vel" with values of 3 and 4 bytes gives
  // [5,8] and [10,14].
  std::size_t from = row->keyword.size() + 2;
  for (const text::ValueField& value : row->values) {
    const std::size_t length = editor::field_label(value).size();
    parameters.push_back({{"label", {from, from + length}}});
    from += length + 2;
  }
  // Parameter offsets count UTF-16 units where the label has characters
  // beyond ASCII ("velocità"): count them so.
  if (document.encoding == PositionEncoding::kUtf16) {
    const LineIndex label_index(label);
    for (Json& parameter : parameters) {
      // Each byte bound is replaced by the UTF-16 unit count of the label before it.
      for (Json& bound : parameter["label"])
        bound =
            label_index.position_of(bound.get<std::size_t>(), PositionEncoding::kUtf16).character;
    }
  }
  return Json{
      {"signatures", Json::array({{{"label", label}, {"parameters", parameters}}})},
      {"activeSignature", 0},
      {"activeParameter", std::min(active - 1, row->values.empty() ? 0 : row->values.size() - 1)}};
}

}  // namespace scenario::lsp
