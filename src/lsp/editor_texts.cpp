/*
 * Finds the scenario's line and run texts for the open text on first request and caches them per
 * SourceText. Each text is taken from the editor when it is open there, and otherwise from the
 * compiled bytes converted from Windows-1252 to UTF-8.
 */
#include "lsp/editor_texts.h"

#include "text/cp1252.h"

namespace scenario::lsp {

EditorTexts::EditorTexts(const editor::Workspace& workspace, const std::string& path,
                         UriOfPath uri_of)
    : workspace_(workspace), scenario_(workspace.scenario_of(path)), uri_of_(std::move(uri_of)) {}

const EditorText* EditorTexts::text(records::SourceText which) const {
  if (!scenario_ || which == records::SourceText::kNone)
    return nullptr;
  const auto found = texts_.find(which);
  if (found != texts_.end())
    return found->second.get();
  // Every value other than kLine is treated as the run text.
  const std::string& path =
      which == records::SourceText::kLine ? scenario_->line_path : scenario_->run_path;
  std::unique_ptr<EditorText> text;
  if (path.empty()) {
    // no such text in this scenario
  } else if (const editor::OpenText* open = workspace_.find(path)) {
    text = std::make_unique<EditorText>(uri_of_(path), open->content);
  } else if (const std::optional<std::string> bytes = workspace_.compiled_bytes(path)) {
    text = std::make_unique<EditorText>(uri_of_(path), text::cp1252_to_utf8(*bytes));
  }
  // An empty result is cached as well, so an absent or unreadable text is looked up only once per
  // EditorTexts.
  return (texts_[which] = std::move(text)).get();
}

}  // namespace scenario::lsp
