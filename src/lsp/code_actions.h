#pragma once

#include <vector>

#include "diagnostics/diagnostic.h"
#include "lsp/editor_texts.h"
#include "lsp/json_rpc.h"
#include "lsp/position_encoding.h"

namespace scenario::lsp {

// The protocol's kind of the actions offered: quick fixes alone.
inline constexpr const char* kQuickFix = "quickfix";

// textDocument/codeAction on the open text `own` (its findings `found`, as
// published): for every finding whose range meets the bytes [begin, end] of
// the text, each of its fixes as a quick fix (the first preferred), with
// the edits in their texts (Windows-1252 columns become the editor's
// positions, the new text UTF-8); then, for each kind of those findings
// that the text holds more than once, one action applying the first fix of
// every finding of that kind in the text (an edit that would overlap one
// taken already is left out).
Json code_actions(const std::vector<diagnostics::Diagnostic>& found, records::SourceText own,
                  std::size_t begin, std::size_t end, PositionEncoding encoding,
                  const EditorTexts& texts);

}  // namespace scenario::lsp
