/*
 * Formats a text by aligning its rows in columns, then checks that the aligned text traces to the
 * same fields. It answers with one whole-line replacement for each line that differs, and with no
 * edits when the text cannot be traced, nothing changes, or the check fails.
 */
#include "editor/row_alignment.h"
#include "lsp/diagnostic_conversion.h"
#include "lsp/features.h"

namespace scenario::lsp {

Json formatting(const OpenDocument& document) {
  Json edits = Json::array();
  const std::optional<editor::Workspace::Traced> before = document.workspace.traced(document.path);
  // Alignment needs the trace of the current text, so a text that cannot be traced is left as it
  // is.
  if (!before)
    return edits;
  const std::string formatted =
      editor::aligned_rows(document.content, before->pass->trace, before->text);
  if (formatted == document.content)
    return edits;
  // Blanks alone change, and the reader skips them; checked all the same.
  const std::optional<editor::Workspace::Traced> after =
      document.workspace.traced(document.path, &formatted);
  // If the aligned text cannot be traced or reads different fields, no edit is offered.
  if (!after || !editor::same_fields_read(before->pass->trace, after->pass->trace))
    return edits;
  const LineIndex old_lines(document.content);
  const LineIndex new_lines(formatted);
  for (std::size_t line = 0; line < old_lines.line_count(); ++line) {
    const std::string_view old_line = old_lines.line(line);
    const std::string_view new_line = new_lines.line(line);
    if (old_line == new_line)
      continue;
    const std::size_t end = old_line.size();  // bytes: at least its characters
    // The range runs from character 0 to the old line's end, and newText is the aligned line.
    edits.push_back({{"range", range_of_characters(old_lines, line, 0, end, document.encoding)},
                     {"newText", std::string(new_line)}});
  }
  return edits;
}

}  // namespace scenario::lsp
