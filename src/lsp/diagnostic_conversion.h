#pragma once

#include "diagnostics/diagnostic.h"
#include "lsp/editor_texts.h"
#include "lsp/json_rpc.h"
#include "lsp/position_encoding.h"

namespace scenario::lsp {

// The protocol's range of the characters [first, end) (0-based, Unicode
// characters) of line `line` (0-based).
Json range_of_characters(const LineIndex& lines, std::size_t line, std::size_t first,
                         std::size_t end, PositionEncoding encoding);

// The protocol's range of a place of the check (1-based line, first and
// last column, an empty place having last = first - 1) in a text whose
// characters are those of the compiled Windows-1252 text one for one.
Json range_of_place(const LineIndex& lines, int line, int column, int end_column,
                    PositionEncoding encoding);

// A finding of the check as the protocol's Diagnostic, placed in the text
// `lines` indexes (the editor's text, whose characters are those of the
// compiled Windows-1252 text one for one): its range, severity (error,
// warning; a note is a hint), `code` (the error code, else the finding's
// id), its id in `data`, the message, the places that explain it as
// `relatedInformation` (each in its text of `texts`; a place about the
// scenario as a whole at the start of the finding's own text), and an
// entry disabled by a dash tagged as unnecessary.
Json lsp_diagnostic(const diagnostics::Diagnostic& diagnostic, const LineIndex& lines,
                    PositionEncoding encoding, const EditorTexts& texts);

}  // namespace scenario::lsp
