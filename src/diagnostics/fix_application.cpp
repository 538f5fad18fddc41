/*
 * Converts edits given as line and column ranges into byte offsets and splices their new text into
 * one of two source texts. offset_of finds where a line starts by walking line ends, apply_edits
 * gathers the edits for the chosen text, sorts them by start and copies the text around them in
 * one pass, and apply_fix runs that for the line text and the run text and writes back only when
 * both succeed.
 */
#include "diagnostics/fix_application.h"

#include <algorithm>
#include <vector>

namespace scenario::diagnostics {

std::optional<std::size_t> offset_of(std::string_view text, int line, int column) {
  if (line < 1 || column < 1)
    return std::nullopt;
  std::size_t begin = 0;
  for (int at = 1; at < line; ++at) {
    while (begin < text.size() && text[begin] != '\r' && text[begin] != '\n')
      ++begin;
    if (begin == text.size())
      return std::nullopt;
    begin += text[begin] == '\r' && begin + 1 < text.size() && text[begin + 1] == '\n' ? 2 : 1;
  }
  std::size_t end = begin;
  while (end < text.size() && text[end] != '\r' && text[end] != '\n')
    ++end;
  // A column one past the last character gives the line end; for a line "abc" starting at 0,
  // column 4 gives offset 3, column 5 gives none.
  const std::size_t offset = begin + static_cast<std::size_t>(column - 1);
  if (offset > end)
    return std::nullopt;
  return offset;
}

std::optional<std::string> apply_edits(std::string_view text, records::SourceText which,
                                       std::span<const TextEdit> edits) {
  struct Replacement {
    std::size_t begin;
    std::size_t end;
    const std::string* new_text;
  };
  std::vector<Replacement> replacements;
  for (const TextEdit& edit : edits) {
    if (edit.text != which)
      continue;
    const std::optional<std::size_t> begin = offset_of(text, edit.line, edit.column);
    // The edit's last column is inclusive, so one more is asked for to get an exclusive end: an
    // edit to column 3 of "abc" ends at offset 3, covering the "c".
    const std::optional<std::size_t> end = offset_of(text, edit.end_line, edit.end_column + 1);
    if (!begin || !end || *end < *begin)
      return std::nullopt;
    replacements.push_back({*begin, *end, &edit.new_text});
  }
  // The copy below walks the text left to right, so edits must come in order of start for the
  // overlap check to hold.
  std::sort(replacements.begin(), replacements.end(),
            [](const Replacement& a, const Replacement& b) { return a.begin < b.begin; });
  std::string result;
  std::size_t copied = 0;
  for (const Replacement& replacement : replacements) {
    if (replacement.begin < copied)
      return std::nullopt;  // overlaps the edit before it
    result.append(text.substr(copied, replacement.begin - copied));
    result += *replacement.new_text;
    // The bytes from begin to end are dropped; copying resumes after them.
    copied = replacement.end;
  }
  result.append(text.substr(copied));
  return result;
}

bool apply_fix(const Fix& fix, std::string& line_text, std::string& run_text) {
  std::optional<std::string> line = apply_edits(line_text, records::SourceText::kLine, fix.edits);
  std::optional<std::string> run = apply_edits(run_text, records::SourceText::kRun, fix.edits);
  // Both results are made before either text is assigned, so a failure in one leaves both texts
  // untouched.
  if (!line || !run)
    return false;
  line_text = std::move(*line);
  run_text = std::move(*run);
  return true;
}

}  // namespace scenario::diagnostics
