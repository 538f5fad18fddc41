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
void leave_out_entry(Pass& pass, int index, std::string& line_text, std::string& run_text) {
  const TracedEntry& entry = pass.trace.entries[static_cast<std::size_t>(index)];
  const TracedField& keyword = pass.trace.keywords[static_cast<std::size_t>(entry.keyword)].field;
  std::string& text = entry.text == SourceText::kRun ? run_text : line_text;
  std::size_t end = keyword.span.begin;
  while (end < text.size() && text[end] != '\r' && text[end] != '\n')
    ++end;
  blank(text, keyword.span.begin, end);
}

bool is_length_entry(const Pass& pass, int index) {
  return index >= 0 &&
         pass.trace.entries[static_cast<std::size_t>(index)].kind.keyword == "lunghezza percorso";
}

using Place = std::tuple<SourceText, int, int, std::int32_t, std::string>;
Place place_of(const Diagnostic& diagnostic) {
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

class Checker {
 public:
  Checker(const CheckedScenario& scenario, std::size_t most_diagnostics)
      : scenario_(scenario), most_diagnostics_(most_diagnostics) {
    line_.line_text = scenario.line_text;
    line_.run_text = scenario.run_text;
  }

  CheckOutcome check();

 private:
  void add(Diagnostic diagnostic) {
    if (seen_.insert(place_of(diagnostic)).second)
      found_.push_back(std::move(diagnostic));
  }
  void add_all(std::vector<Diagnostic> diagnostics) {
    for (Diagnostic& diagnostic : diagnostics)
      add(std::move(diagnostic));
  }
  bool too_many() const { return found_.size() > most_diagnostics_; }
  // Tells the codes `pass` recorded while compiling `text`; true when an
  // entry was left out for the next pass.
  bool compile_codes(Pass& pass, SourceText text);
  void final_codes(const Pass& pass);
  void stand_in_for_the_line();
  void check_line();
  void check_run();
  CheckOutcome outcome();

  const CheckedScenario& scenario_;
  std::size_t most_diagnostics_;
  Pass line_;  // the line text compiled alone
  Pass run_;   // the run text compiled over it, and the finishing pass
  // The line text's last pass when it gave no track and a stand-in line
  // took its place, for the warnings about the line text itself.
  std::optional<Pass> trackless_line_;
  bool stand_in_ = false;
  bool length_left_out_ = false;
  int passes_ = 0;
  // The check ended at kMostPasses or most_diagnostics_ before the texts did.
  bool stopped_ = false;
  std::vector<Diagnostic> found_;
  std::set<Place> seen_;
  std::vector<CoveredLines> covered_;  // lines a tool error tells of as a whole
};

bool Checker::compile_codes(Pass& pass, SourceText text) {
  std::string line_text = pass.line_text;
  std::string run_text = pass.run_text;
  bool left_out = false;
  for (const TracedCode& code : pass.trace.codes) {
    const std::int32_t number = code.state.error_code;
    if (code.compiling != text || number == compiler::kErrorKilometricReference)
      continue;  // the end of the run and the finishing pass: the last pass says them
    if (stand_in_ && number == compiler::kErrorBeyondTrack)
      continue;  // the length of the stand-in track is made up
    if (number == compiler::kErrorNoLineLength && length_left_out_)
      continue;  // the length was said to be wrong already
    const ExplainedCode explained = explain_code(pass, code);
    add(explained.diagnostic);
    if (explained.blamed_entry >= 0) {
      length_left_out_ = length_left_out_ || is_length_entry(pass, explained.blamed_entry);
      leave_out_entry(pass, explained.blamed_entry, line_text, run_text);
      left_out = true;
    } else if (explained.blamed_field) {
      std::string& blamed = code.compiling == SourceText::kRun ? run_text : line_text;
      blank(blamed, explained.blamed_field->span.begin, explained.blamed_field->span.end);
      left_out = true;
    }
  }
  pass.line_text = std::move(line_text);
  pass.run_text = std::move(run_text);
  return left_out;
}

void Checker::final_codes(const Pass& pass) {
  for (const TracedCode& code : pass.trace.codes) {
    const std::int32_t number = code.state.error_code;
    const bool at_the_end =
        code.compiling == SourceText::kNone || number == compiler::kErrorKilometricReference;
    if (!at_the_end || stand_in_)
      continue;
    add(explain_code(pass, code).diagnostic);
  }
}

void Checker::stand_in_for_the_line() {
  stand_in_ = true;
  Diagnostic note = at_text_start(line_, SourceText::kRun);
  note.severity = Severity::kNote;
  note.id = std::string(warning_id::kRunCheckedWithoutTrack);
  note.message =
      "il testo della linea non dà un binario: il testo della corsa è controllato su un binario "
      "di 1000000 m senza cartelli, senza le prove di posizione né la passata finale";
  add(std::move(note));
  line_.line_text = std::string(kStandInLine);
  run_line_pass(line_, scenario_.line_id, scenario_.train_number, 0);
}

// The line text alone, again and again with each entry at fault left out,
// until it compiles without a stop.
void Checker::check_line() {
  bool finished = false;
  for (; passes_ < kMostPasses && !too_many(); ++passes_) {
    run_line_pass(line_, scenario_.line_id, scenario_.train_number, scenario_.write_line_data);
    std::vector<Diagnostic> reading;
    add_reading_warnings(line_, reading);
    add_all(std::move(reading));
    if (!compile_codes(line_, SourceText::kLine)) {
      finished = true;
      break;
    }
  }
  stopped_ = stopped_ || !finished;
  if (line_.outcome == finish::Outcome::kNoTrack) {
    // Moved, not copied: the trace of a long text is most of what the check
    // holds.
    trackless_line_ = std::move(line_);
    line_ = Pass{};
    line_.run_text = trackless_line_->run_text;
    stand_in_for_the_line();
  }
}

// Then the run text over the line, the same way, and the finishing pass.
void Checker::check_run() {
  bool finished = false;
  for (; passes_ < kMostPasses && !too_many(); ++passes_) {
    run_run_pass(run_, line_);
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
    if (!trackless_line_) {
      add_warnings(run_, false, found_);
      add_unread_rows(run_, found_, covered_);
      add_meaning_warnings(run_, found_);
      break;
    }
    // Each text's warnings from the pass that read it.
    std::vector<Diagnostic> line_warnings;
    add_warnings(*trackless_line_, true, line_warnings);
    add_unread_rows(*trackless_line_, line_warnings, covered_);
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
    break;
  }
  stopped_ = stopped_ || !finished;
}

CheckOutcome Checker::check() {
  run_.run_text = scenario_.run_text;
  check_line();
  line_.run_text = run_.run_text;
  check_run();
  // The encoding is the texts' own, whatever they compile to.
  Pass original;
  original.line_text = scenario_.line_text;
  original.run_text = scenario_.run_text;
  add_encoding_warning(original, SourceText::kLine, scenario_.line_text, found_);
  add_encoding_warning(original, SourceText::kRun, scenario_.run_text, found_);
  return outcome();
}

CheckOutcome Checker::outcome() {
  // The lines as the author wrote them, not as a pass left them.
  Pass original;
  original.line_text = scenario_.line_text;
  original.run_text = scenario_.run_text;
  // Each text's lines found once: a text of many diagnostics is walked once,
  // not once for each of them.
  const std::vector<std::string_view> line_lines = text::lines_of(original.line_text);
  const std::vector<std::string_view> run_lines = text::lines_of(original.run_text);
  const auto source_line = [&](SourceText which, int line_number) {
    const std::vector<std::string_view>& lines = which == SourceText::kRun ? run_lines : line_lines;
    const auto index = static_cast<std::size_t>(line_number - 1);
    return index < lines.size() ? std::string(lines[index]) : std::string();
  };
  for (Diagnostic& diagnostic : found_) {
    for (RelatedPlace& place : diagnostic.related) {
      if (place.text != SourceText::kNone && place.line > 0)
        place.source_line = source_line(place.text, place.line);
    }
    if (diagnostic.text == SourceText::kNone || diagnostic.line <= 0)
      continue;
    diagnostic.source_line = source_line(diagnostic.text, diagnostic.line);
  }
  apply_severity_policy(found_, covered_);
  // Errors before warnings and notes at the same place.
  std::stable_sort(found_.begin(), found_.end(), [](const Diagnostic& a, const Diagnostic& b) {
    return std::make_tuple(text_order(a.text), a.line, a.column, a.severity) <
           std::make_tuple(text_order(b.text), b.line, b.column, b.severity);
  });
  CheckOutcome result;
  for (const Diagnostic& diagnostic : found_) {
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
  result.stopped = stopped_;
  result.most_diagnostics = most_diagnostics_;
  result.folded = fold_repeated(found_);
  if (found_.size() > most_diagnostics_) {
    result.left_out = found_.size() - most_diagnostics_;
    found_.resize(most_diagnostics_);
  }
  result.diagnostics = std::move(found_);
  return result;
}

}  // namespace

CheckOutcome check_scenario(const CheckedScenario& scenario, std::size_t most_diagnostics) {
  return Checker(scenario, most_diagnostics).check();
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
