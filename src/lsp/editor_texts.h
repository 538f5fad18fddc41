#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "editor/workspace.h"
#include "lsp/position_encoding.h"
#include "records/compile_state.h"

namespace scenario::lsp {

// A text a diagnostic's places and fixes may be in, as the editor names and
// holds it: its URI and its characters (UTF-8), indexed by line.
struct EditorText {
  EditorText(std::string uri_in, std::string content_in)
      : uri(std::move(uri_in)), content(std::move(content_in)), lines(content) {}
  EditorText(const EditorText&) = delete;
  EditorText& operator=(const EditorText&) = delete;

  std::string uri;
  std::string content;
  LineIndex lines;  // over `content`
};

// The two texts of the scenario an open text belongs to, found when first
// asked for: an open one as the editor holds it, the other as the check
// reads it from disk (its characters are the compiled Windows-1252 ones,
// one for one, so the check's columns count them).
class EditorTexts {
 public:
  // The URI by which the editor knows the file at a path.
  using UriOfPath = std::function<std::string(const std::string& path)>;

  EditorTexts(const editor::Workspace& workspace, const std::string& path, UriOfPath uri_of);

  // The line or the run text; none for kNone, or for a text the scenario
  // does not have or that cannot be read.
  const EditorText* text(records::SourceText which) const;

 private:
  const editor::Workspace& workspace_;
  std::optional<editor::Workspace::Scenario> scenario_;
  UriOfPath uri_of_;
  mutable std::map<records::SourceText, std::unique_ptr<EditorText>> texts_;
};

}  // namespace scenario::lsp
