/*
 * Answers hover by tracing the text and finding the field under the cursor. It returns that
 * field's markdown and its character range, or null when the text has no trace or the cursor is on
 * no field.
 */
#include "editor/field_at.h"
#include "editor/hover_text.h"
#include "lsp/diagnostic_conversion.h"
#include "lsp/features.h"

namespace scenario::lsp {

Json hover(const OpenDocument& document, Position position) {
  const std::optional<editor::Workspace::Traced> traced = document.workspace.traced(document.path);
  if (!traced)
    return nullptr;
  const LineIndex lines(document.content);
  const std::size_t offset = lines.offset_of(position, document.encoding);
  // The position is taken again from the resolved offset, so the line used below is a real line of
  // the text.
  const Position at = lines.position_of(offset, document.encoding);
  const auto line = static_cast<std::size_t>(at.line);
  const std::size_t character = lines.characters_before(offset);
  const std::optional<editor::FieldAt> field =
      editor::field_at(traced->pass->trace, traced->text, static_cast<int>(line) + 1,
                       static_cast<int>(character) + 1);
  if (!field)
    return nullptr;
  // The field's inclusive 1-based columns become the 0-based half-open range [first_column - 1,
  // last_column).
  return Json{{"contents", {{"kind", "markdown"}, {"value", editor::hover_markdown(*field)}}},
              {"range", range_of_characters(
                            lines, line, static_cast<std::size_t>(field->span.first_column - 1),
                            static_cast<std::size_t>(field->span.last_column), document.encoding)}};
}

}  // namespace scenario::lsp
