#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "diagnostics/diagnostic.h"

namespace scenario::diagnostics {

// The byte offset of (line, column) in `text`, lines counted as the field
// reader counts them (a line ends at CR LF, LF or CR); a column one past
// the line's last character is its line end. None for a place the text
// does not have.
std::optional<std::size_t> offset_of(std::string_view text, int line, int column);

// `text` (the one `which` names) with the edits of `edits` that concern it
// applied; edits of the other text are passed over. None when an edit's
// range is not in the text or two edits overlap.
std::optional<std::string> apply_edits(std::string_view text, records::SourceText which,
                                       std::span<const TextEdit> edits);

// Applies every edit of `fix` to the two texts; false, and both texts left
// as they were, when an edit does not fit.
bool apply_fix(const Fix& fix, std::string& line_text, std::string& run_text);

}  // namespace scenario::diagnostics
