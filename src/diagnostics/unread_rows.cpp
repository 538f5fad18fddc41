#include "diagnostics/unread_rows.h"

#include <algorithm>
#include <map>
#include <string>

#include "diagnostics/keyword_suggestion.h"
#include "line/line_compiler.h"
#include "run/run_compiler.h"
#include "text/keyword_match.h"
#include "text/keyword_reader.h"
#include "text/shown_text.h"

namespace scenario::diagnostics {
namespace {

using records::SourceText;

// Where the built-in line text puts each kind of entry after "[generale]".
struct SectionOfKind {
  std::string_view keyword;
  std::string_view header;
};
constexpr SectionOfKind kSections[] = {
    {"curva", "[curve]"},
    {"pendenza", "[pendenze]"},
    {"montagna", "[montagne]"},
    {"indicatori_vmax", "[cartelli]"},
    {"cartello_indicatore", "[indicazioni]"},
};

bool contains_keyword_of(std::string_view field, const std::vector<text::EntryInfo>& kinds) {
  return std::any_of(kinds.begin(), kinds.end(), [&](const text::EntryInfo& kind) {
    return text::contains_any_case(field, kind.keyword);
  });
}

std::string_view header_for(std::string_view field) {
  for (const SectionOfKind& section : kSections) {
    if (text::contains_any_case(field, section.keyword))
      return section.header;
  }
  return "[curve]";
}

bool blank(std::string_view text) {
  return text::trimmed(text).empty();
}

std::string values_lost(std::size_t count) {
  return count == 1 ? "il suo valore va perduto"
                    : "i suoi " + std::to_string(count) + " valori vanno perduti";
}

// What one line of a text holds, as the compile read it.
struct ReadLine {
  const TracedKeyword* first = nullptr;  // its first keyword field
  std::size_t more_fields = 0;           // not blank, after the first
  bool starts_entry = false;             // a keyword field of it starts an entry
  bool holds_values = false;             // values of an entry stand on it
};

class UnreadRows {
 public:
  UnreadRows(const Pass& pass, std::vector<Diagnostic>& out, std::vector<CoveredLines>& covered)
      : pass_(pass), out_(out), covered_(covered) {}

  void add_all() {
    rows_after_general(SourceText::kLine);
    rows_after_general(SourceText::kRun);
    rows_before_general(SourceText::kLine, pass_.trace.line_preamble);
    rows_before_general(SourceText::kRun, pass_.trace.run_preamble);
    run_text_unread();
  }

 private:
  Diagnostic& error(SourceText text, const TracedField& field, std::string_view id,
                    std::string message, int first_line, int last_line) {
    Diagnostic diagnostic = at_field(pass_, text, field);
    diagnostic.severity = Severity::kError;
    diagnostic.id = std::string(id);
    diagnostic.message = std::move(message);
    out_.push_back(std::move(diagnostic));
    covered_.push_back({text, first_line, last_line});
    return out_.back();
  }

  // A fix that writes `header` in place of `field`, or on a line of its own
  // before line `line` when there is no such field.
  Fix header_fix(SourceText text, std::string_view header, const TracedField* field,
                 int line) const {
    TextEdit edit;
    edit.text = text;
    if (field != nullptr) {
      edit.line = edit.end_line = field->span.line;
      edit.column = field->span.first_column;
      edit.end_column = field->span.last_column;
      edit.new_text = std::string(header);
    } else {
      const std::string_view bytes = pass_.text_of(text);
      edit.line = edit.end_line = line;
      edit.column = 1;
      edit.end_column = 0;
      edit.new_text = std::string(header) + (text::contains(bytes, "\r\n") ? "\r\n" : "\n");
    }
    return {"scrivi " + text::quoted_text(header), {edit}};
  }

  bool first_on_its_line(SourceText text, const TracedField& field) const {
    const std::string_view line = line_of(pass_.text_of(text), field.span);
    const std::size_t before = static_cast<std::size_t>(std::max(field.span.first_column, 1) - 1);
    return blank(line.substr(0, std::min(before, line.size())));
  }

  // Each line's keyword fields and values, by line number; a line with no
  // keyword field has none as its first.
  std::vector<ReadLine> read_lines(SourceText text) const;
  void rows_after_general(SourceText text);
  void rows_before_general(SourceText text, const std::vector<TracedField>& preamble);
  void run_text_unread();

  const Pass& pass_;
  std::vector<Diagnostic>& out_;
  std::vector<CoveredLines>& covered_;
};

std::vector<ReadLine> UnreadRows::read_lines(SourceText text) const {
  // Indexed by line number: a text of a hundred thousand rows is walked
  // once, with no tree of its lines to build.
  // Made as long as the text has lines at once (a field's line is at most
  // one past its last line end).
  const std::string_view bytes = pass_.text_of(text);
  std::vector<ReadLine> lines(
      static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 2);
  const auto at = [&](int number) -> ReadLine& {
    const auto index = static_cast<std::size_t>(std::max(number, 0));
    if (index >= lines.size())
      lines.resize(std::max(index + 1, 2 * lines.size()));
    return lines[index];
  };
  for (const TracedKeyword& keyword : pass_.trace.keywords) {
    if (keyword.text != text)
      continue;
    ReadLine& line = at(keyword.field.span.line);
    if (line.first == nullptr)
      line.first = &keyword;
    else if (!blank(keyword.field.raw))
      ++line.more_fields;
    line.starts_entry = line.starts_entry || keyword.first_entry >= 0;
  }
  for (const TracedEntry& entry : pass_.trace.entries) {
    if (entry.text != text)
      continue;
    for (const TracedField& value : entry.values)
      at(value.span.line).holds_values = true;
  }
  return lines;
}

void UnreadRows::rows_after_general(SourceText text) {
  const auto general = line::general_entry_kinds();
  const auto line_kinds = line::line_entry_kinds();
  const auto run_kinds = run::run_row_kinds();
  const bool run = text == SourceText::kRun;
  bool in_general = !run;
  // The rows left in "[generale]" by a missing header: first, last, count.
  const TracedKeyword* stranded = nullptr;
  int stranded_last = 0;
  int stranded_count = 0;
  // A field before them meant as a header that does not end "[generale]".
  const TracedKeyword* header_attempt = nullptr;
  const std::vector<ReadLine> lines = read_lines(text);
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const ReadLine& line = lines[index];
    const int number = static_cast<int>(index);
    if (line.first == nullptr)
      continue;
    const TracedKeyword& keyword = *line.first;
    const std::string_view field = text::trimmed(keyword.field.raw);
    if (!run && in_general && keyword.use == text::KeywordUse::kExamined &&
        text::is_section_header(field))
      in_general = false;
    if (!run && in_general && stranded == nullptr && line.more_fields == 0 &&
        (text::contains(field, "[") || text::contains(field, "]")))
      header_attempt = &keyword;
    if (keyword.use != text::KeywordUse::kExamined || line.starts_entry || line.holds_values ||
        line.more_fields == 0 || field.empty() || !first_on_its_line(text, keyword.field))
      continue;
    // Without line data the curves are no entries, and say so elsewhere.
    if (!run && pass_.records.write_line_data == 0 && text::contains_any_case(field, "curva"))
      continue;
    if (!run && in_general && contains_keyword_of(field, line_kinds)) {
      if (stranded == nullptr)
        stranded = &keyword;
      stranded_last = number;
      ++stranded_count;
      continue;
    }
    std::string why = text::quoted_text(field);
    if (!run && !in_general && contains_keyword_of(field, general))
      why += " vale solo nella sezione \"[generale]\"";
    else if (run && (contains_keyword_of(field, line_kinds) || contains_keyword_of(field, general)))
      why += " è una voce del testo della linea";
    else if (!run && contains_keyword_of(field, run_kinds))
      why += " è una voce del testo della corsa";
    else if (!run && in_general && contains_keyword_of(field, general))
      why +=
          " non contiene alcuna parola chiave: quelle di \"[generale]\" vanno scritte in "
          "minuscolo";
    else
      why += " non contiene alcuna parola chiave";
    error(text, keyword.field, tool_error_id::kUnreadRow,
          "la riga non è letta e " + values_lost(line.more_fields) + ": " + why, number, number);
  }
  if (stranded == nullptr)
    return;
  const int first = stranded->field.span.line;
  const std::string rows = stranded_count == 1 ? "la riga " + std::to_string(first) + " sta"
                                               : "le righe da " + std::to_string(first) + " a " +
                                                     std::to_string(stranded_last) + " stanno";
  const std::string lost =
      stranded_count == 1 ? "la sua voce non è letta"
                          : "le loro " + std::to_string(stranded_count) + " voci non sono lette";
  std::string missing =
      "manca l'intestazione \"" + std::string(header_for(stranded->field.raw)) + "\"";
  if (header_attempt != nullptr) {
    missing += " (" + text::quoted_text(text::trimmed(header_attempt->field.raw)) + " della riga " +
               std::to_string(header_attempt->field.span.line) +
               " non chiude \"[generale]\", che finisce a un campo con \"[\" e \"]\" senza \"-\" "
               "davanti)";
  }
  const std::string_view header = header_for(stranded->field.raw);
  error(text, stranded->field, tool_error_id::kRowsInGeneralSection,
        rows + " ancora nella sezione \"[generale]\", che legge solo le sue voci: " + missing +
            ", e " + lost,
        first, stranded_last)
      .fixes.push_back(
          header_fix(text, header, header_attempt ? &header_attempt->field : nullptr, first));
}

void UnreadRows::rows_before_general(SourceText text, const std::vector<TracedField>& preamble) {
  const auto general_field = std::find_if(
      preamble.begin(), preamble.end(),
      [](const TracedField& field) { return text::contains_any_case(field.raw, "[generale]"); });
  if (general_field == preamble.end())
    return;  // no "[generale]": said of the whole text, or a code of its own
  std::map<int, std::vector<const TracedField*>> lines;
  for (auto field = preamble.begin(); field != general_field; ++field)
    lines[field->span.line].push_back(&*field);
  for (const auto& [number, fields] : lines) {
    if (number == general_field->span.line || fields.size() < 2 ||
        !first_on_its_line(text, *fields.front()) || blank(fields.front()->raw))
      continue;
    error(text, *fields.front(), tool_error_id::kRowBeforeGeneralSection,
          "la riga sta prima di \"[generale]\", da dove comincia la lettura: non è letta", number,
          number);
  }
}

void UnreadRows::run_text_unread() {
  const std::string_view run = pass_.run_text;
  if (blank(run) || text::contains_any_case(run, "[generale]"))
    return;
  int lines = 0;
  int last_line = 0;
  std::optional<TracedField> misspelt;
  for (std::size_t begin = 0; begin < run.size();) {
    std::size_t end = begin;
    while (end < run.size() && run[end] != '\r' && run[end] != '\n')
      ++end;
    ++last_line;
    const std::string_view line = run.substr(begin, end - begin);
    if (!blank(line))
      ++lines;
    const std::size_t first = line.find_first_not_of(" \t");
    const std::size_t comma = line.find(',');
    if (!misspelt && first != std::string_view::npos && line[first] == '[') {
      const std::string_view field = text::trimmed(line.substr(0, comma));
      if (nearest_keyword(field, {"[generale]"})) {
        const std::size_t at = begin + first;
        misspelt = TracedField{span_at(run, at, at + field.size()), field};
      }
    }
    begin = end;
    if (begin < run.size() && run[begin] == '\r')
      ++begin;
    if (begin < run.size() && run[begin] == '\n')
      ++begin;
  }
  const std::string lost = ": nessuna delle sue " + std::to_string(lines) +
                           " righe è letta, e la corsa resta senza stazioni, segnali né limiti di "
                           "velocità";
  if (misspelt) {
    error(SourceText::kRun, *misspelt, tool_error_id::kRunTextUnread,
          text::quoted_text(misspelt->raw) +
              " non è \"[generale]\", l'intestazione da cui comincia la lettura del testo della "
              "corsa" +
              lost,
          1, last_line)
        .fixes.push_back(header_fix(SourceText::kRun, "[generale]", &*misspelt, 1));
    return;
  }
  error(SourceText::kRun, TracedField{span_at(run, 0, 0), ""}, tool_error_id::kRunTextUnread,
        "il testo della corsa non ha l'intestazione \"[generale]\", da cui comincia la lettura" +
            lost,
        1, last_line)
      .fixes.push_back(header_fix(SourceText::kRun, "[generale]", nullptr, 1));
}

}  // namespace

void add_unread_rows(const Pass& pass, std::vector<Diagnostic>& out,
                     std::vector<CoveredLines>& covered) {
  UnreadRows(pass, out, covered).add_all();
}

}  // namespace scenario::diagnostics
