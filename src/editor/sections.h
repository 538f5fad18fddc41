#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace scenario::editor {

// A section of a text: a header line ("[curve]") and the lines up to the
// next header or the end of the text (0-based lines).
struct Section {
  std::string header;  // as written, blanks around it left out
  std::size_t first_line = 0;
  std::size_t last_line = 0;
};

// The sections of a text (lines ended by CR LF, LF or CR): every line whose
// first character after blanks is "[" and that holds a "]" starts one.
std::vector<Section> sections_of(std::string_view text);

// The section headers the built-in texts use, in their order: those of the
// line text, or of the run text.
std::vector<std::string> builtin_section_headers(bool line_text);

}  // namespace scenario::editor
