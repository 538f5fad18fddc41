#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "editor/text_names.h"
#include "text/field_observer.h"

namespace scenario::editor {

// The kinds of rows the compile reads at line `line` (0-based) of a text
// (UTF-8) of this role: in a line text its general entries inside the
// "[generale]" section and its other entries after it, in a run text its
// rows after "[generale]". Before "[generale]" nothing is read: none.
std::vector<text::EntryInfo> rows_admitted(TextRole role, std::string_view text, std::size_t line);

// The kind of row a line starts with, by its keyword field (the text before
// the first comma): the one of `kinds` whose keyword it holds in any letter
// case, a letter beyond ASCII standing for any letter ("velocità" is a
// "velocita"); none where no kind's keyword is there.
std::optional<text::EntryInfo> row_of_keyword(const std::vector<text::EntryInfo>& kinds,
                                              std::string_view keyword_field);

}  // namespace scenario::editor
