/*
 * Runs the compiler and the finishing pass over a pass's line and run texts with a trace attached,
 * and turns traced fields into diagnostics, related places and edits that carry a line and
 * columns. `run_pass` does both halves at once. `run_line_pass` and `run_run_pass` split them so
 * that one line compile serves many run compiles: the run pass borrows the line pass's text and
 * trace and marks where the line's part ends. `give_back_line` rewinds the trace to that mark and
 * moves both back. `run_run_pass` calls it first, so a reused pass always starts from the line's
 * own trace.
 */
#include "diagnostics/pass.h"

#include "text/keyword_match.h"

namespace scenario::diagnostics {
namespace {

// What the compiler reads: the pass's own texts, shared.
compiler::DescriptionTexts description_texts(const Pass& pass) {
  // The two texts go to the compiler paired with the names "linea" and "corsa", sharing the pass's
  // bytes.
  return {compiler::DescriptionText{"linea", pass.line_text},
          compiler::DescriptionText{"corsa", pass.run_text}};
}

}  // namespace

// Without cells there is no line length. Otherwise it is read from `long_b` of the header's
// train-values slot.
std::optional<std::int32_t> Pass::line_length() const {
  if (records.cells.empty())
    return std::nullopt;
  return records.header[records::kTrainValuesSlot].long_b;
}

// The records and the trace are reset first, so nothing from an earlier compile carries over into
// this one.
void run_pass(Pass& pass, std::string_view line_id, std::string_view train_number,
              std::int32_t write_line_data) {
  pass.records = records::ScenarioRecords{};
  pass.records.line_id = line_id;
  pass.records.train_number = train_number;
  pass.trace = CompileTrace{};
  const compiler::DescriptionTexts texts = description_texts(pass);
  std::int32_t j = write_line_data;
  pass.outcome = finish::compile_and_complete(pass.records, texts, j, &pass.trace);
}

text::FieldSpan span_at(std::string_view text, std::size_t begin, std::size_t end) {
  text::FieldSpan span;
  span.line = 1;
  std::size_t line_begin = 0;
  // Only bytes before `begin` are scanned, and never past the end of the text. A CR LF pair is
  // stepped over once, so it counts as one line end.
  for (std::size_t i = 0; i < begin && i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
      ++i;
    if (text[i] == '\r' || text[i] == '\n') {
      ++span.line;
      line_begin = i + 1;
    }
  }
  span.line_begin = text::text_offset(line_begin);
  span.begin = text::text_offset(begin);
  span.end = text::text_offset(end);
  // Columns are 1-based and last_column is inclusive: the bytes [begin, end) give columns
  // begin-line_begin+1 through end-line_begin.
  span.first_column = static_cast<int>(begin - line_begin) + 1;
  span.last_column = static_cast<int>(end - line_begin);
  return span;
}

void run_line_pass(Pass& line, std::string_view line_id, std::string_view train_number,
                   std::int32_t write_line_data) {
  line.records = records::ScenarioRecords{};
  line.records.line_id = line_id;
  line.records.train_number = train_number;
  line.records.write_line_data = write_line_data;
  line.trace = CompileTrace{};
  // The observer is set only while the line half compiles, so traces go into `line.trace`. It is
  // cleared afterwards; `run_run_pass` copies this state and sets its own observer.
  line.records.state.observer = &line.trace;
  const compiler::DescriptionTexts texts = description_texts(line);
  line.line_half = compiler::compile_line_half(line.records, texts, &line.trace);
  line.records.state.observer = nullptr;
  // The line half alone ends in either `kNoTrack` or `kComplete`; no stamp conflict is decided
  // here.
  line.outcome =
      line.records.cells.empty() ? finish::Outcome::kNoTrack : finish::Outcome::kComplete;
}

void give_back_line(Pass& pass, Pass& line) {
  // There is nothing to give back unless this pass still holds a borrowed line.
  if (!pass.borrowed_line)
    return;
  // Rewinding to the mark drops everything the run half added to the trace, so `line` gets back
  // only the line half's part.
  pass.trace.back_to(*pass.borrowed_line);
  pass.borrowed_line.reset();
  line.trace = std::move(pass.trace);
  line.line_text = std::move(pass.line_text);
  pass.trace = CompileTrace{};
  pass.line_text = text::SharedText();
}

void run_run_pass(Pass& pass, Pass& line) {
  // Any earlier borrow is returned first, so the trace taken on the next line is the line's alone.
  give_back_line(pass, line);
  pass.line_text = std::move(line.line_text);
  pass.trace = std::move(line.trace);
  // The mark records where the line's part of the trace ends; `give_back_line` rewinds to it.
  pass.borrowed_line = pass.trace.mark();
  pass.line_half = line.line_half;
  pass.records.line_id = line.records.line_id;
  pass.records.train_number = line.records.train_number;
  pass.records.write_line_data = line.records.write_line_data;
  pass.records.header = line.records.header;
  // The header, cells and state are copied, so the run half edits its own records and leaves the
  // line's untouched. The plan is dropped.
  pass.records.cells = line.records.cells;
  pass.records.plan.reset();
  pass.records.state = line.records.state;
  pass.records.state.observer = &pass.trace;
  const compiler::DescriptionTexts texts = description_texts(pass);
  // The run half compiles only when the line half says a run follows. Otherwise the finishing pass
  // works on the line's records alone.
  if (line.line_half.run_follows)
    compiler::compile_run_half(pass.records, texts, line.line_half, &pass.trace);
  pass.outcome = finish::Outcome::kNoTrack;
  // With cells, the finishing pass decides between `kComplete` and `kStampConflict`. Without
  // cells, the outcome stays `kNoTrack`.
  if (!pass.records.cells.empty()) {
    pass.outcome = finish::complete_records(pass.records, &pass.trace)
                       ? finish::Outcome::kComplete
                       : finish::Outcome::kStampConflict;
  }
  pass.records.state.observer = nullptr;
}

std::string_view line_of(std::string_view text, const text::FieldSpan& span) {
  // `line_begin` is clamped to the size of the text, so a span past the end gives an empty line.
  const std::size_t begin = std::min<std::size_t>(span.line_begin, text.size());
  std::size_t end = begin;
  while (end < text.size() && text[end] != '\r' && text[end] != '\n')
    ++end;
  return text.substr(begin, end - begin);
}

Diagnostic at_field(const Pass& pass, records::SourceText text, const TracedField& field) {
  Diagnostic diagnostic;
  diagnostic.text = text;
  diagnostic.line = field.span.line;
  diagnostic.column = field.span.first_column;
  diagnostic.end_column = field.span.last_column;
  diagnostic.source_line = std::string(line_of(pass.text_of(text), field.span));
  return diagnostic;
}

Diagnostic at_text_start(const Pass& pass, records::SourceText text) {
  TracedField start;
  start.span.line = 1;
  start.span.first_column = 1;
  start.span.last_column = 0;
  Diagnostic diagnostic = at_field(pass, text, start);
  return diagnostic;
}

RelatedPlace related_at(const Pass& pass, records::SourceText text, const TracedField& field,
                        std::string message) {
  RelatedPlace place;
  place.text = text;
  place.line = field.span.line;
  place.column = field.span.first_column;
  place.end_column = field.span.last_column;
  place.source_line = std::string(line_of(pass.text_of(text), field.span));
  place.message = std::move(message);
  return place;
}

TextEdit replacing(records::SourceText text, const TracedField& field, std::string new_text) {
  TextEdit edit;
  edit.text = text;
  edit.line = field.span.line;
  edit.column = field.span.first_column;
  edit.end_line = field.span.line;
  edit.end_column = field.span.last_column;
  edit.new_text = std::move(new_text);
  return edit;
}

const TracedField& position_field(const Pass& pass, int entry) {
  const TracedEntry& traced = pass.trace.entries[static_cast<std::size_t>(entry)];
  // The first value is the item's position. An entry that read no values points at its keyword
  // field instead.
  if (!traced.values.empty())
    return traced.values.front();
  return pass.trace.keywords[static_cast<std::size_t>(traced.keyword)].field;
}

// Example: " -120 " reads as -120, and "-0" as 0. A lone "-", a non-digit, or more than 12 digits
// gives none; the digit limit keeps the value well inside int64.
std::optional<std::int64_t> number_of(std::string_view raw) {
  raw = text::trimmed(raw);
  if (raw.empty())
    return 0;
  const bool negative = raw[0] == '-';
  if (negative)
    raw.remove_prefix(1);
  if (raw.empty() || raw.size() > 12)
    return std::nullopt;
  std::int64_t value = 0;
  for (char c : raw) {
    if (c < '0' || c > '9')
      return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

}  // namespace scenario::diagnostics
