/*
 * Maps byte offsets to places and splits texts into lines, both by the line-end rule of
 * line_ends.h, so CR LF counts as one end.
 */
#include "text/line_ends.h"

namespace scenario::text {

TextPlace place_of_byte(std::string_view text, std::size_t at) {
  TextPlace place;
  std::size_t line_begin = 0;
  for (std::size_t i = 0; i < at && i < text.size();) {
    if (const std::size_t end = line_end_length(text, i); end > 0) {
      i += end;
      ++place.line;
      line_begin = i;
    } else {
      ++i;
    }
  }
  for (std::size_t i = line_begin; i < at && i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
      ++place.column;
  }
  return place;
}

std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && !is_line_end(text[end]))
      ++end;
    lines.push_back(text.substr(start, end - start));
    if (end == text.size())
      break;
    start = end + line_end_length(text, end);
  }
  return lines;
}

}  // namespace scenario::text
