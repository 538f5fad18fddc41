#include "diagnostics/checker.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "compiler/error_codes.h"
#include "diagnostics/error_explanations.h"
#include "diagnostics/meaning_checks.h"
#include "diagnostics/pass.h"
#include "diagnostics/repeated_diagnostics.h"
#include "diagnostics/severity_policy.h"
#include "diagnostics/unread_rows.h"
#include "diagnostics/warnings.h"
#include "text/line_ends.h"

namespace scenario::diagnostics {

// What a check has found so far and how far it went: the line half's, then
// the run half's on top of a copy of it.
struct CheckProgress {
  // A diagnostic found once at its place is not found again by a later pass.
  using Place = std::tuple<records::SourceText, int, int, std::int32_t, std::string>;

  std::vector<Diagnostic> found;
  std::set<Place> seen;
  int passes = 0;
  // The check ended at kMostPasses or the most diagnostics before the texts
  // did.
  bool stopped = false;
  // The line text gave no track and a stand-in line took its place.
  bool stand_in = false;
  bool length_left_out = false;
};

// What checking the line text alone found, and what it depends on (compared
// byte for byte: the texts themselves, not a digest of them).
struct CheckedLineHalf {
  // Shared with the passes that compiled it.
  text::SharedText line_text;
  std::string line_id;
  std::string train_number;
  std::int32_t write_line_data = 1;
  std::size_t most_diagnostics = 0;
  // The line text's last pass, or the stand-in line's when it gave no track;
  // its run text empty, as the line half reads none.
  Pass line;
  // The line text's last pass when it gave no track, for the warnings about
  // the line text itself.
  std::optional<Pass> trackless_line;
  CheckProgress progress;

  bool made_for(const CheckedScenario& scenario, std::size_t most) const {
    return line_text.bytes() == scenario.line_text.bytes() && line_id == scenario.line_id &&
           train_number == scenario.train_number && write_line_data == scenario.write_line_data &&
           most_diagnostics == most;
  }
};

namespace {

using records::SourceText;

// Every pass leaves out at least one entry; a text of that many faults is
// checked no further.
constexpr int kMostPasses = 100;

// A line text that only gives the run a track to be checked on, when the
// author's line text gives none.
constexpr std::string_view kStandInLine = "[generale]\r\nlunghezza percorso,    1000000\r\n";

// Blanks the bytes [begin, end) of `text`, keeping its line ends, so that
// every later field keeps its line and columns.
void blank(std::string& text, std::size_t begin, std::size_t end) {
  for (std::size_t i = begin; i < end && i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n')
      text[i] = ' ';
  }
}

// Leaves an entry out: its keyword field and the rest of its line, which is
// what the author wrote as the entry (values taken from the next line are
// not its own).
template <typename NextText>
void leave_out_entry(const Pass& pass, int index, NextText& next_text) {
  const TracedEntry& entry = pass.trace.entries[static_cast<std::size_t>(index)];
  const TracedField& keyword = pass.trace.keywords[static_cast<std::size_t>(entry.keyword)].field;
  std::string& text = next_text(entry.text);
  std::size_t end = keyword.span.begin;
  while (end < text.size() && text[end] != '\r' && text[end] != '\n')
    ++end;
  blank(text, keyword.span.begin, end);
}

bool is_length_entry(const Pass& pass, int index) {
  return index >= 0 &&
         pass.trace.entries[static_cast<std::size_t>(index)].kind.keyword == "lunghezza percorso";
}

CheckProgress::Place place_of(const Diagnostic& diagnostic) {
  return {diagnostic.text, diagnostic.line, diagnostic.column, diagnostic.code.value_or(-1),
          diagnostic.id};
}

int text_order(SourceText text) {
  switch (text) {
    case SourceText::kLine:
      return 0;
    case SourceText::kRun:
      return 1;
    case SourceText::kNone:
      break;
  }
  return 2;
}

// The check in its two halves: the line text alone into a CheckedLineHalf,
// then the run text over such a half, which it only reads.
class Checker {
 public:
  Checker(const CheckedScenario& scenario, std::size_t most_diagnostics, CheckProgress progress)
      : scenario_(scenario), most_diagnostics_(most_diagnostics), p_(std::move(progress)) {}

  // The line text alone, again and again with each entry at fault left out,
  // until it compiles without a stop.
  std::shared_ptr<CheckedLineHalf> check_line();
  // Then the run text over the line, the same way, the finishing pass and
  // the warnings. `line` is `half.line` or a copy of it, lent to the run
  // passes (they hold its text and trace while they last).
  CheckOutcome check_run(const CheckedLineHalf& half, Pass& line);

 private:
  void add(Diagnostic diagnostic) {
    if (p_.seen.insert(place_of(diagnostic)).second)
      p_.found.push_back(std::move(diagnostic));
  }
  void add_all(std::vector<Diagnostic> diagnostics) {
    for (Diagnostic& diagnostic : diagnostics)
      add(std::move(diagnostic));
  }
  bool too_many() const { return p_.found.size() > most_diagnostics_; }
  // Tells the codes `pass` recorded while compiling `text`; true when an
  // entry was left out for the next pass.
  bool compile_codes(Pass& pass, SourceText text);
  void final_codes(const Pass& pass);
  void stand_in_for_the_line(Pass& line);
  void run_warnings(const CheckedLineHalf& half);
  CheckOutcome outcome();

  const CheckedScenario& scenario_;
  std::size_t most_diagnostics_;
  CheckProgress p_;
  Pass run_;  // the run text compiled over the line, and the finishing pass
  std::vector<CoveredLines> covered_;  // lines a tool error tells of as a whole
};

bool Checker::compile_codes(Pass& pass, SourceText text) {
  // The texts of the next pass, copied only when something is left out.
  std::optional<std::string> line_text;
  std::optional<std::string> run_text;
  const auto next_text = [&](SourceText which) -> std::string& {
    std::optional<std::string>& next = which == SourceText::kRun ? run_text : line_text;
    if (!next)
      next = std::string(pass.text_of(which));
    return *next;
  };
  bool left_out = false;
  for (const TracedCode& code : pass.trace.codes) {
    const std::int32_t number = code.state.error_code;
    if (code.compiling != text || number == compiler::kErrorKilometricReference)
      continue;  // the end of the run and the finishing pass: the last pass says them
    if (p_.stand_in && number == compiler::kErrorBeyondTrack)
      continue;  // the length of the stand-in track is made up
    if (number == compiler::kErrorNoLineLength && p_.length_left_out)
      continue;  // the length was said to be wrong already
    const ExplainedCode explained = explain_code(pass, code);
    add(explained.diagnostic);
    if (explained.blamed_entry >= 0) {
      p_.length_left_out = p_.length_left_out || is_length_entry(pass, explained.blamed_entry);
      leave_out_entry(pass, explained.blamed_entry, next_text);
      left_out = true;
    } else if (explained.blamed_field) {
      blank(next_text(code.compiling), explained.blamed_field->span.begin,
            explained.blamed_field->span.end);
      left_out = true;
    }
  }
  if (line_text)
    pass.line_text = std::move(*line_text);
  if (run_text)
    pass.run_text = std::move(*run_text);
  return left_out;
}

void Checker::final_codes(const Pass& pass) {
  for (const TracedCode& code : pass.trace.codes) {
    const std::int32_t number = code.state.error_code;
    const bool at_the_end =
        code.compiling == SourceText::kNone || number == compiler::kErrorKilometricReference;
    if (!at_the_end || p_.stand_in)
      continue;
    add(explain_code(pass, code).diagnostic);
  }
}

void Checker::stand_in_for_the_line(Pass& line) {
  p_.stand_in = true;
  Diagnostic note = at_text_start(line, SourceText::kRun);
  note.severity = Severity::kNote;
  note.id = std::string(warning_id::kRunCheckedWithoutTrack);
  note.message =
      "il testo della linea non dà un binario: il testo della corsa è controllato su un binario "
      "di 1000000 m senza cartelli, senza le prove di posizione né la passata finale";
  add(std::move(note));
  line.line_text = kStandInLine;
  run_line_pass(line, scenario_.line_id, scenario_.train_number, 0);
}

std::shared_ptr<CheckedLineHalf> Checker::check_line() {
  auto half = std::make_shared<CheckedLineHalf>();
  half->line_text = scenario_.line_text;  // shared with its passes
  half->line_id = scenario_.line_id;
  half->train_number = scenario_.train_number;
  half->write_line_data = scenario_.write_line_data;
  half->most_diagnostics = most_diagnostics_;
  Pass& line = half->line;
  line.line_text = half->line_text;
  bool finished = false;
  for (; p_.passes < kMostPasses && !too_many(); ++p_.passes) {
    run_line_pass(line, scenario_.line_id, scenario_.train_number, scenario_.write_line_data);
    std::vector<Diagnostic> reading;
    add_reading_warnings(line, reading);
    add_all(std::move(reading));
    if (!compile_codes(line, SourceText::kLine)) {
      finished = true;
      break;
    }
  }
  p_.stopped = p_.stopped || !finished;
  if (line.outcome == finish::Outcome::kNoTrack) {
    // Moved, not copied: the trace of a long text is most of what the check
    // holds.
    half->trackless_line = std::move(line);
    line = Pass{};
    stand_in_for_the_line(line);
  }
  // The run passes never read the line's plan: a kept half holds none.
  line.records.plan.reset();
  half->progress = std::move(p_);
  return half;
}

CheckOutcome Checker::check_run(const CheckedLineHalf& half, Pass& line) {
  // The texts as the author wrote them, shared with the first pass.
  Pass original;
  original.line_text = half.line_text;
  original.run_text = scenario_.run_text;
  run_.run_text = original.run_text;
  bool finished = false;
  for (; p_.passes < kMostPasses && !too_many(); ++p_.passes) {
    run_run_pass(run_, line);
    std::vector<Diagnostic> reading;
    add_reading_warnings(run_, reading);
    for (Diagnostic& diagnostic : reading) {
      if (diagnostic.text == SourceText::kRun)
        add(std::move(diagnostic));
    }
    if (compile_codes(run_, SourceText::kRun))
      continue;
    final_codes(run_);
    finished = true;
    run_warnings(half);
    break;
  }
  p_.stopped = p_.stopped || !finished;
  // The encoding is the texts' own, whatever they compile to.
  add_encoding_warning(original, SourceText::kLine, scenario_.line_text, p_.found);
  add_encoding_warning(original, SourceText::kRun, scenario_.run_text, p_.found);
  return outcome();
}

void Checker::run_warnings(const CheckedLineHalf& half) {
  if (!half.trackless_line) {
    add_warnings(run_, false, p_.found);
    add_unread_rows(run_, p_.found, covered_);
    add_meaning_warnings(run_, p_.found);
    return;
  }
  // Each text's warnings from the pass that read it.
  std::vector<Diagnostic> line_warnings;
  add_warnings(*half.trackless_line, true, line_warnings);
  add_unread_rows(*half.trackless_line, line_warnings, covered_);
  std::vector<Diagnostic> run_warnings;
  add_warnings(run_, true, run_warnings);
  add_unread_rows(run_, run_warnings, covered_);
  add_meaning_warnings(run_, run_warnings);
  for (auto* warnings : {&line_warnings, &run_warnings}) {
    const SourceText text = warnings == &line_warnings ? SourceText::kLine : SourceText::kRun;
    for (Diagnostic& diagnostic : *warnings) {
      if (diagnostic.text == text)
        add(std::move(diagnostic));
    }
  }
}

CheckOutcome Checker::outcome() {
  // The lines as the author wrote them, not as a pass left them. Each
  // text's lines found once, when a diagnostic first points into it: a text
  // of many diagnostics is walked once, not once for each of them, and a
  // text of none not at all.
  std::optional<std::vector<std::string_view>> line_lines;
  std::optional<std::vector<std::string_view>> run_lines;
  const auto source_line = [&](SourceText which, int line_number) {
    std::optional<std::vector<std::string_view>>& found =
        which == SourceText::kRun ? run_lines : line_lines;
    if (!found)
      found = text::lines_of(which == SourceText::kRun ? scenario_.run_text : scenario_.line_text);
    const std::vector<std::string_view>& lines = *found;
    const auto index = static_cast<std::size_t>(line_number - 1);
    return index < lines.size() ? std::string(lines[index]) : std::string();
  };
  for (Diagnostic& diagnostic : p_.found) {
    for (RelatedPlace& place : diagnostic.related) {
      if (place.text != SourceText::kNone && place.line > 0)
        place.source_line = source_line(place.text, place.line);
    }
    if (diagnostic.text == SourceText::kNone || diagnostic.line <= 0)
      continue;
    diagnostic.source_line = source_line(diagnostic.text, diagnostic.line);
  }
  apply_severity_policy(p_.found, covered_);
  // Errors before warnings and notes at the same place.
  std::stable_sort(p_.found.begin(), p_.found.end(), [](const Diagnostic& a, const Diagnostic& b) {
    return std::make_tuple(text_order(a.text), a.line, a.column, a.severity) <
           std::make_tuple(text_order(b.text), b.line, b.column, b.severity);
  });
  CheckOutcome result;
  for (const Diagnostic& diagnostic : p_.found) {
    switch (diagnostic.severity) {
      case Severity::kError:
        ++result.found.errors;
        result.found.tool_errors += is_tool_error(diagnostic) ? 1 : 0;
        break;
      case Severity::kWarning:
        ++result.found.warnings;
        break;
      case Severity::kNote:
        ++result.found.notes;
        break;
    }
  }
  result.stopped = p_.stopped;
  result.most_diagnostics = most_diagnostics_;
  result.folded = fold_repeated(p_.found);
  if (p_.found.size() > most_diagnostics_) {
    result.left_out = p_.found.size() - most_diagnostics_;
    p_.found.resize(most_diagnostics_);
  }
  result.diagnostics = std::move(p_.found);
  return result;
}

// The line half, made anew.
std::shared_ptr<CheckedLineHalf> check_line_half(const CheckedScenario& scenario,
                                                 std::size_t most_diagnostics) {
  return Checker(scenario, most_diagnostics, CheckProgress{}).check_line();
}

// The run half over `half`, from a copy of what the line half found, its
// passes borrowing `line`: the half's last pass or a copy of it.
CheckOutcome check_run_half(const CheckedScenario& scenario, const CheckedLineHalf& half,
                            Pass& line) {
  return Checker(scenario, half.most_diagnostics, half.progress).check_run(half, line);
}

}  // namespace

CheckOutcome check_scenario(const CheckedScenario& scenario, std::size_t most_diagnostics) {
  // Checked once: the run passes borrow the line half's own last pass.
  const std::shared_ptr<CheckedLineHalf> half = check_line_half(scenario, most_diagnostics);
  return check_run_half(scenario, *half, half->line);
}

CheckOutcome check_scenario(const CheckedScenario& scenario, std::size_t most_diagnostics,
                            LineHalfCache& cache) {
  cache.reused_ = cache.half_ && cache.half_->made_for(scenario, most_diagnostics);
  if (!cache.reused_) {
    // The old half let go before the new one is made: a long line's passes
    // are not held twice.
    cache.half_.reset();
    cache.half_ = check_line_half(scenario, most_diagnostics);
  }
  // The kept half is only read: the run passes borrow a copy of its last
  // pass.
  Pass line = cache.half_->line;
  return check_run_half(scenario, *cache.half_, line);
}

std::optional<Diagnostic> explain_recorded_code(const CheckedScenario& scenario) {
  Pass pass;
  pass.line_text = scenario.line_text;
  pass.run_text = scenario.run_text;
  run_pass(pass, scenario.line_id, scenario.train_number, scenario.write_line_data);
  if (pass.trace.codes.empty())
    return std::nullopt;
  return explain_code(pass, pass.trace.codes.back()).diagnostic;
}

}  // namespace scenario::diagnostics
