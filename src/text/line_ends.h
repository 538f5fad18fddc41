#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace scenario::text {

// The one rule of line ends for everything read from an author or written
// by the installer: CR LF, LF alone and CR alone each end a line (a text
// saved on Windows, Unix or an old Mac reads the same).
inline bool is_line_end(char c) {
  return c == '\r' || c == '\n';
}

// How many bytes the line end at `at` of `text` takes: 2 for CR LF, 1 for
// CR or LF alone, 0 where no line ends.
inline std::size_t line_end_length(std::string_view text, std::size_t at) {
  if (at >= text.size() || !is_line_end(text[at]))
    return 0;
  return text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
}

// The line and column, both from 1, of byte `at` of `text`; the column
// counts UTF-8 characters (a byte that continues a sequence adds none).
struct TextPlace {
  int line = 1;
  int column = 1;
};
TextPlace place_of_byte(std::string_view text, std::size_t at);

// The lines of `text`, without their line ends; a line end at the very end
// opens no further line.
std::vector<std::string_view> lines_of(std::string_view text);

}  // namespace scenario::text
