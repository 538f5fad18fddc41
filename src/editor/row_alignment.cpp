/*
 * Rewrites a text so runs of rows line up in columns, using a compile trace to know which lines
 * hold one whole row and of what kind. aligned_rows splits the text into lines with their endings
 * kept, selects entries whose keyword starts at column 1 with every value on the same line, and
 * splits each such line at commas through row_line. Lines holding more than one entry are dropped,
 * then runs of consecutive lines with the same keyword are padded to shared widths.
 * same_fields_read then compares the traces of the text before and after to confirm the compiler
 * read the same fields.
 */
#include "editor/row_alignment.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "text/utf8.h"

namespace scenario::editor {
namespace {

struct Line {
  std::string_view content;  // without its line end
  std::string_view end;      // its line end
};

// Splits at "\n", "\r" and "\r\n", keeping each ending so rejoining gives the text back: "a\r\nb"
// gives "a" with "\r\n" and then "b" with no ending. The step i += end_length - 1 skips the "\n"
// of a "\r\n".
std::vector<Line> lines_of(std::string_view text) {
  std::vector<Line> lines;
  std::size_t begin = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size()) {
      if (begin < text.size() || lines.empty() || !lines.back().end.empty())
        lines.push_back({text.substr(begin), {}});
      break;
    }
    if (text[i] != '\n' && text[i] != '\r')
      continue;
    const std::size_t end_length =
        text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
    lines.push_back({text.substr(begin, i - begin), text.substr(i, end_length)});
    i += end_length - 1;
    begin = i + 1;
  }
  return lines;
}

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view left_trimmed(std::string_view field) {
  while (!field.empty() && is_blank(field.front()))
    field.remove_prefix(1);
  return field;
}

std::string_view trimmed(std::string_view field) {
  field = left_trimmed(field);
  while (!field.empty() && is_blank(field.back()))
    field.remove_suffix(1);
  return field;
}

// Counts bytes that are not UTF-8 continuation bytes (10xxxxxx), so "velocità", with its two-byte
// "à", counts 8 and pads like "velocita".
std::size_t characters(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text)
    count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

// One line holding one whole row: its kind and its fields split at commas.
struct RowLine {
  // Points into the trace's entry, so a RowLine is valid only while that trace lives.
  const text::EntryInfo* kind = nullptr;
  std::string_view keyword;              // as written, trailing blanks kept
  std::vector<std::string_view> values;  // leading blanks left out; numbers trimmed
};

// Commas are split everywhere, even inside a text field, so the parts must number exactly the
// kind's fields plus one (18 for a 17-field row), and the values read must number the kind's
// fields too; anything else gives none.
std::optional<RowLine> row_line(std::string_view content, const diagnostics::TracedEntry& entry) {
  RowLine row{&entry.kind, {}, {}};
  std::vector<std::string_view> parts;
  std::size_t begin = 0;
  for (std::size_t i = 0; i <= content.size(); ++i) {
    if (i == content.size() || content[i] == ',') {
      parts.push_back(content.substr(begin, i - begin));
      begin = i + 1;
    }
  }
  if (parts.size() != entry.kind.values.size() + 1 ||
      entry.values.size() != entry.kind.values.size())
    return std::nullopt;
  row.keyword = parts[0];
  for (std::size_t v = 0; v < entry.kind.values.size(); ++v) {
    const bool is_text = entry.kind.values[v].is_text;
    // Padding puts one blank before a text field and keeps its trailing blanks, so a text field is
    // accepted only last in its row.
    if (is_text && v + 1 != entry.kind.values.size())
      return std::nullopt;  // blanks after a text field are part of it
    const std::string_view value = is_text ? left_trimmed(parts[v + 1]) : trimmed(parts[v + 1]);
    // A number with a blank inside is two fields to the reader.
    if (!is_text && std::any_of(value.begin(), value.end(), is_blank))
      return std::nullopt;
    row.values.push_back(value);
  }
  return row;
}

}  // namespace

std::string aligned_rows(std::string_view text, const diagnostics::CompileTrace& trace,
                         records::SourceText which) {
  const std::vector<Line> lines = lines_of(text);
  // The row each line holds whole, by line (0-based).
  std::map<std::size_t, RowLine> rows;
  std::map<std::size_t, int> entries_on_line;
  for (const diagnostics::TracedEntry& entry : trace.entries) {
    if (entry.text != which || entry.keyword < 0)
      continue;
    const text::FieldSpan& keyword =
        trace.keywords[static_cast<std::size_t>(entry.keyword)].field.span;
    // Spans are 1-based; lines here are 0-based.
    const auto line = static_cast<std::size_t>(keyword.line - 1);
    // Counted before the one-line and column checks, so a line with a second entry is dropped even
    // when that entry is itself skipped.
    ++entries_on_line[line];
    const bool one_line =
        std::all_of(entry.values.begin(), entry.values.end(),
                    [&](const diagnostics::TracedField& v) { return v.span.line == keyword.line; });
    // Column 1 means nothing stands before the keyword, so the whole line is the row.
    if (!one_line || keyword.first_column != 1 || line >= lines.size())
      continue;
    if (std::optional<RowLine> row = row_line(lines[line].content, entry))
      rows.emplace(line, std::move(*row));
  }
  for (const auto& [line, count] : entries_on_line) {
    if (count > 1)
      rows.erase(line);
  }

  std::vector<std::string> out;
  for (const Line& line : lines)
    out.emplace_back(line.content);
  for (auto it = rows.begin(); it != rows.end();) {
    // A run of consecutive lines with rows of one kind.
    auto last = it;
    // A run continues while line numbers are consecutive and the keyword is the same; row_line
    // made every row's value count equal its kind's, so widths sized from the first row fit all of
    // them.
    while (std::next(last) != rows.end() && std::next(last)->first == last->first + 1 &&
           std::next(last)->second.kind->keyword == it->second.kind->keyword)
      ++last;
    const auto end = std::next(last);
    std::size_t keyword_width = 0;
    std::vector<std::size_t> widths(it->second.values.size(), 0);
    for (auto row = it; row != end; ++row) {
      keyword_width = std::max(keyword_width, characters(row->second.keyword));
      for (std::size_t v = 0; v < widths.size(); ++v)
        widths[v] = std::max(widths[v], characters(row->second.values[v]));
    }
    for (auto row = it; row != end; ++row) {
      const RowLine& r = row->second;
      std::string aligned(r.keyword);
      aligned += ',';
      // The padding follows the comma: the keyword stays as written, then its comma, then blanks
      // up to the widest keyword. Each number gets 1 + width - own width blanks: with 0, 900 and
      // 3300 (width 4), "0" gets 4 blanks, as in "velocita,    0".
      aligned.append(keyword_width - characters(r.keyword), ' ');
      for (std::size_t v = 0; v < r.values.size(); ++v) {
        if (v > 0)
          aligned += ',';
        const bool is_text = r.kind->values[v].is_text;
        aligned.append(is_text ? 1 : 1 + widths[v] - characters(r.values[v]), ' ');
        aligned += r.values[v];
      }
      out[row->first] = std::move(aligned);
    }
    it = end;
  }

  // Lines outside every run keep their content, and each line gets its original ending back.
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    result += out[i];
    result += lines[i].end;
  }
  return result;
}

// Keywords, entries and codes are compared by index. Field bytes are compared trimmed at both
// ends, and codes only by error code and error position.
bool same_fields_read(const diagnostics::CompileTrace& before,
                      const diagnostics::CompileTrace& after) {
  const auto field_bytes = [](const diagnostics::TracedField& field) {
    return std::string(trimmed(field.raw));
  };
  if (before.keywords.size() != after.keywords.size() ||
      before.entries.size() != after.entries.size() || before.codes.size() != after.codes.size())
    return false;
  for (std::size_t i = 0; i < before.keywords.size(); ++i) {
    if (field_bytes(before.keywords[i].field) != field_bytes(after.keywords[i].field))
      return false;
  }
  for (std::size_t i = 0; i < before.entries.size(); ++i) {
    const auto& a = before.entries[i].values;
    const auto& b = after.entries[i].values;
    if (a.size() != b.size())
      return false;
    for (std::size_t v = 0; v < a.size(); ++v) {
      if (field_bytes(a[v]) != field_bytes(b[v]))
        return false;
    }
  }
  for (std::size_t i = 0; i < before.codes.size(); ++i) {
    if (before.codes[i].state.error_code != after.codes[i].state.error_code ||
        before.codes[i].state.error_position != after.codes[i].state.error_position)
      return false;
  }
  return true;
}

}  // namespace scenario::editor
