/*
 * Splits a text into sections at its header lines, treating CR LF, LF and a lone CR as line ends,
 * and gives each section its first and last 0-based line. builtin_section_headers applies the same
 * header test to the built-in line or run text, so the headers it lists are the ones sections_of
 * would recognise there.
 */
#include "editor/sections.h"

#include "line/builtin_line.h"
#include "run/builtin_run_text.h"
#include "text/line_list.h"

namespace scenario::editor {
namespace {

std::string_view without_blanks(std::string_view line) {
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
    line.remove_prefix(1);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
    line.remove_suffix(1);
  return line;
}

bool is_header(std::string_view line) {
  const std::string_view bare = without_blanks(line);
  // The "]" may be anywhere after the "[", so text after the brackets still leaves the line a
  // header.
  return bare.starts_with('[') && bare.find(']') != std::string_view::npos;
}

}  // namespace

std::vector<Section> sections_of(std::string_view text) {
  std::vector<Section> sections;
  std::size_t line = 0;
  std::size_t begin = 0;
  // i goes up to text.size() inclusive, so a last line with no line end is still examined.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\n' && text[i] != '\r')
      continue;
    const std::string_view content = text.substr(begin, i - begin);
    if (is_header(content)) {
      if (!sections.empty())
        sections.back().last_line = line - 1;
      sections.push_back({std::string(without_blanks(content)), line, line});
    }
    // Steps over the LF of a CR LF, so the pair counts as one line end.
    if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n')
      ++i;
    begin = i + 1;
    // At the end (i == size) no further line is counted.
    if (i < text.size())
      ++line;
  }
  if (!sections.empty()) {
    // A text that ends with a line end has no line after it.
    const bool ends_with_line_end = !text.empty() && (text.back() == '\n' || text.back() == '\r');
    sections.back().last_line = ends_with_line_end && line > 0 ? line - 1 : line;
    // The guard keeps last_line from falling below first_line.
    if (sections.back().last_line < sections.back().first_line)
      sections.back().last_line = sections.back().first_line;
  }
  return sections;
}

std::vector<std::string> builtin_section_headers(bool line_text) {
  const text::LineList lines = line_text ? line::builtin_line() : run::builtin_run_text();
  std::vector<std::string> headers;
  for (const std::string& line : lines.slots()) {
    if (is_header(line))
      headers.emplace_back(without_blanks(line));
  }
  return headers;
}

}  // namespace scenario::editor
