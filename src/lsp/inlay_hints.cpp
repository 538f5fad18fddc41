/*
 * Places one hint per traced row that has a summary. The hint sits at the end of the line holding
 * the row's last field, or the row's own line when it has no values.
 */
#include "editor/field_at.h"
#include "editor/hover_text.h"
#include "lsp/diagnostic_conversion.h"
#include "lsp/features.h"

namespace scenario::lsp {

Json inlay_hints(const OpenDocument& document) {
  Json hints = Json::array();
  const std::optional<editor::Workspace::Traced> traced = document.workspace.traced(document.path);
  if (!traced)
    return hints;
  const LineIndex lines(document.content);
  for (const editor::FieldAt& row : editor::rows_of(traced->pass->trace, traced->text)) {
    const std::optional<std::string> summary = editor::row_summary(row);
    // Rows for which row_summary gives nothing get no hint.
    if (!summary)
      continue;
    // At the end of the row's last line, after its last field.
    const text::FieldSpan& last = row.values.empty() ? row.span : row.values.back().span;
    const auto line = static_cast<std::size_t>(last.line - 1);
    // The line's byte length is used as the character position of its end, a count that is never
    // below its number of characters.
    const std::size_t end = lines.line(line).size();
    hints.push_back(
        {{"position", range_of_characters(lines, line, end, end, document.encoding)["end"]},
         {"label", *summary},
         {"paddingLeft", true}});
  }
  return hints;
}

}  // namespace scenario::lsp
