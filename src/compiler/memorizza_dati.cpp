/*
 * Runs the two halves of one compile, the line text and then the run text, each under a trap. The
 * trap records a caught text::CompileFailure as kErrorUnexpectedFailure against the text being
 * read. The run half runs only when the line half ended without a hard stop, and it starts from
 * the board slot that the line half left as next. The observer may be null, and every call to it
 * is guarded.
 */
#include "compiler/memorizza_dati.h"

#include <optional>
#include <string_view>

#include "compiler/error_codes.h"
#include "line/line_compiler.h"
#include "run/run_compiler.h"
#include "text/compile_failure.h"

namespace scenario::compiler {
namespace {

std::optional<std::string_view> content_of(const std::optional<DescriptionText>& text) {
  if (!text)
    return std::nullopt;
  // The view points into the bytes held by `texts`, which the caller keeps for both compiles.
  return std::string_view(text->content);
}

// The bytes of a text, none when it is not there.
text::SharedText bytes_of(const std::optional<DescriptionText>& text) {
  return text ? text->content : text::SharedText();
}

// The failure trap around one half: an unexpected failure is recorded as
// code 25 against the text being read.
template <typename Half>
bool under_the_trap(records::ScenarioRecords& records, records::SourceText reading,
                    CompileObserver* observer, Half half) {
  // Only CompileFailure is caught; any other exception passes through.
  try {
    half();
    return true;
  } catch (const text::CompileFailure& failure) {
    if (observer != nullptr)
      observer->trapped(failure);
    records.state.fail(kErrorUnexpectedFailure, reading, failure.line());
    records.state.detail = failure.what();
    return false;
  }
}

}  // namespace

LineHalf compile_line_half(records::ScenarioRecords& records, const DescriptionTexts& texts,
                           CompileObserver* observer) {
  // If the trap fires, outcome keeps its default value.
  LineHalf outcome;
  under_the_trap(records, records::SourceText::kLine, observer, [&] {
    // The identity goes into the header before the line text is read, so it is there even when the
    // compile fails.
    records.header[records::kLineSlot].text = records.line_id;
    records.header[records::kRunSlot].text = records.train_number;
    if (observer != nullptr)
      observer->text_begins(records::SourceText::kLine, bytes_of(texts.line));
    const line::LineHandOver hand_over =
        line::compile_line(records, content_of(texts.line), observer);
    outcome = {!hand_over.hard_stop, hand_over.next_board_slot};
  });
  return outcome;
}

void compile_run_half(records::ScenarioRecords& records, const DescriptionTexts& texts,
                      const LineHalf& line, CompileObserver* observer) {
  under_the_trap(records, records::SourceText::kRun, observer, [&] {
    if (observer != nullptr)
      observer->text_begins(records::SourceText::kRun, bytes_of(texts.run));
    run::compile_run(records, content_of(texts.run), line.next_board_slot, observer);
  });
}

void memorizza_dati(records::ScenarioRecords& records, const DescriptionTexts& texts,
                    CompileObserver* observer) {
  const LineHalf line = compile_line_half(records, texts, observer);
  if (line.run_follows)
    compile_run_half(records, texts, line, observer);
}

}  // namespace scenario::compiler
