#pragma once

#include <string>

#include "editor/workspace.h"
#include "lsp/json_rpc.h"
#include "lsp/position_encoding.h"

namespace scenario::lsp {

// An open text a request is about, with what every feature needs to answer
// it. Each feature is a file of its own (hover.cpp, completion.cpp, ...):
// it asks the workspace in the project's terms and writes the protocol's
// answer.
struct OpenDocument {
  const editor::Workspace& workspace;
  const std::string& path;
  const std::string& content;  // UTF-8, as the editor holds it
  PositionEncoding encoding;
};

// textDocument/hover: the field under the cursor (null where none is).
Json hover(const OpenDocument& document, Position position);
// textDocument/completion: the rows that may start at the cursor, as
// snippets with their fields as placeholders, and the section headers.
Json completion(const OpenDocument& document, Position position);
// textDocument/signatureHelp: the fields of the row under the cursor, the
// one it stands in active (null outside a row).
Json signature_help(const OpenDocument& document, Position position);
// textDocument/documentSymbol: the sections and their rows.
Json document_symbols(const OpenDocument& document);
// textDocument/inlayHint: at the end of each row with a position, its
// kilometres and cell. The whole text's hints, whatever range is asked.
Json inlay_hints(const OpenDocument& document);
// textDocument/formatting: the rows aligned in columns, blanks alone
// changed (editor::aligned_rows), one edit for each line that changes; none
// where the text would read differently.
Json formatting(const OpenDocument& document);
// textDocument/foldingRange: one range for each section.
Json folding_ranges(const OpenDocument& document);

}  // namespace scenario::lsp
