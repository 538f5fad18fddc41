/*
 * Plants a known set of faults into the two generated texts so that the check can be measured
 * against faults it must find. Both texts are split into rows, and the rows of each keyword are
 * chosen evenly by spread. Each chosen row is then edited in place: it is duplicated, has its
 * value replaced, has a row appended, or has its keyword misspelt. Finally the rows are joined
 * back with CRLF. Every edit stays inside one element of the row vector, so the indices that
 * spread returned stay valid across all the loops. The caller's PlantedFaults is reset and then
 * counts each planted fault.
 */
#include "bench/faulty_scenario.h"

#include <string>
#include <string_view>
#include <vector>

namespace scenario::bench {
namespace {

// Of a kind, one fault per so many rows at least.
constexpr std::size_t kEach = 1;

// Splits on CRLF only; each returned row excludes its terminator.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line + "\r\n";
  return text;
}

// Rows starting with `keyword`, spread evenly: `count` of them.
std::vector<std::size_t> spread(const std::vector<std::string>& lines, std::string_view keyword,
                                std::size_t count, std::size_t offset) {
  std::vector<std::size_t> rows;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].starts_with(keyword))
      rows.push_back(i);
  }
  std::vector<std::size_t> chosen;
  if (rows.empty() || count == 0)
    return chosen;
  // The stride between picked rows never falls below kEach. With 1000 matching rows, count 20 and
  // offset 3, the step is 50 and the picked rows are 3, 53, 103 and so on, up to 20 of them.
  const std::size_t step = std::max(kEach, rows.size() / count);
  for (std::size_t k = offset % step; k < rows.size() && chosen.size() < count; k += step)
    chosen.push_back(rows[k]);
  return chosen;
}

void misspell(std::string& line, std::string_view keyword, std::string_view typo) {
  line.replace(0, keyword.size(), typo);
}

}  // namespace

GeneratedTexts with_planted_faults(GeneratedTexts texts, PlantedFaults& planted,
                                   FaultedText where) {
  std::vector<std::string> run = lines_of(texts.run_text);
  std::vector<std::string> line = lines_of(texts.line_text);
  // Counters restart here, so they count only this call's faults.
  planted = {};
  // With kBoth, each of the three flags below holds its own share of the faults: 20 signals, 15
  // speeds, 15 sign boards and 25 plus 25 misspelt rows, as far as enough matching rows exist.
  const bool in_run = where != FaultedText::kLine;
  const bool in_line = where != FaultedText::kRun;
  const bool run_only = where == FaultedText::kRun;

  // Errors: a signal given twice (16), a speed that is no number (25).
  for (std::size_t row : spread(run, "segnale", !in_run ? 0 : run_only ? 40 : 20, 3)) {
    // The copy joins the same element after a CRLF, so it only becomes a separate row once the
    // text is joined and split again.
    run[row] += "\r\n" + run[row];
    ++planted.errors;
  }
  for (std::size_t row : spread(run, "velocita", !in_run ? 0 : run_only ? 30 : 15, 5)) {
    const std::size_t comma = run[row].rfind(',');
    // Everything after the last comma is replaced, so the speed field holds something that is not
    // a number.
    run[row] = run[row].substr(0, comma + 1) + "    l00";
    ++planted.errors;
  }
  // A sign board on the cell of a speed indicator (6).
  for (std::size_t row : spread(line, "indicatori_vmax", in_line ? 15 : 0, 1)) {
    const std::size_t first = line[row].find(',');
    const std::size_t second = line[row].find(',', first + 1);
    // The new sign-board row takes the field between the first and second comma of the indicator
    // row, so it lands on the cell the indicator already holds.
    line[row] += "\r\ncartello_indicatore," + line[row].substr(first + 1, second - first - 1) +
                 ",   (DOPPIO)";
    ++planted.errors;
  }
  // Keywords misspelt: rows the compile does not read.
  for (std::size_t row : spread(run, "aderenza", !in_run ? 0 : run_only ? 30 : 25, 11)) {
    misspell(run[row], "aderenza", "aderneza");
    ++planted.misspelt_rows;
  }
  for (std::size_t row : spread(line, "pendenza", where == FaultedText::kBoth ? 25 : 0, 7)) {
    misspell(line[row], "pendenza", "pendnza");
    ++planted.misspelt_rows;
  }
  texts.run_text = joined(run);
  texts.line_text = joined(line);
  return texts;
}

}  // namespace scenario::bench
