// The authors' check on hostile texts: a line text and a run text split out
// of one input (as the compile fuzzer takes them), read as Windows-1252 or
// first converted from UTF-8. Whatever the texts hold, the check ends, gives
// at most its hundred diagnostics, each at a place that is in its text with
// its source line as it stands there and a message in valid UTF-8, gives
// the same through a line half kept from a check of another run text, and
// does not change what the compile records.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/author_compile.h"
#include "authoring/author_scenario.h"
#include "diagnostics/checker.h"
#include "diagnostics/fix_application.h"
#include "finish/memorizza_percorso.h"
#include "fuzz/compile_input.h"
#include "fuzz/fuzz_check.h"
#include "identity/builtin_identity.h"
#include "platform/file_error.h"
#include "text/line_ends.h"
#include "text/utf8.h"

namespace {

using namespace scenario;
using fuzz::require;

// Line `number` (1-based) of a text split into `lines` by the rule of line
// ends the field reader follows; empty past the last line.
std::string_view line_of(const std::vector<std::string_view>& lines, int number) {
  return number >= 1 && static_cast<std::size_t>(number) <= lines.size()
             ? lines[static_cast<std::size_t>(number - 1)]
             : std::string_view();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::CompileInput input = fuzz::parse_compile_input({reinterpret_cast<const char*>(data), size});
  // Bit 2 of the options byte: the texts were saved as UTF-8.
  if (size > 0 && (data[0] & 4) != 0) {
    authoring::Result<std::string> line = authoring::from_utf8_text("linea", input.line_text);
    authoring::Result<std::string> run = authoring::from_utf8_text("corsa", input.run_text);
    for (const authoring::Result<std::string>* text : {&line, &run}) {
      if (!text->ok()) {
        require(!text->refusal().reason.empty(), "a refused UTF-8 text says why");
        return 0;
      }
    }
    input.line_text = std::move(line).value();
    input.run_text = std::move(run).value();
  }
  const diagnostics::CheckedScenario scenario{input.line_text, input.run_text, identity::kLineId,
                                              identity::kTrainNumber, input.write_line_data};
  const diagnostics::CheckOutcome outcome =
      diagnostics::check_scenario(scenario, authoring::kMostDiagnostics);
  require(outcome.diagnostics.size() <= authoring::kMostDiagnostics, "at most 100 diagnostics");

  // The line half kept from a check of another run text over the same line
  // gives what the check from nothing gave.
  diagnostics::LineHalfCache cache;
  diagnostics::CheckedScenario other = scenario;
  other.run_text = std::string_view(input.run_text).substr(0, input.run_text.size() / 2);
  diagnostics::check_scenario(other, authoring::kMostDiagnostics, cache);
  require(diagnostics::check_scenario(scenario, authoring::kMostDiagnostics, cache) == outcome &&
              cache.reused(),
          "a kept line half gives what a check from nothing gives");

  // Each text split once, not once for every diagnostic.
  const std::vector<std::string_view> line_lines = text::lines_of(input.line_text);
  const std::vector<std::string_view> run_lines = text::lines_of(input.run_text);
  const auto lines = [&](records::SourceText text) -> const std::vector<std::string_view>& {
    return text == records::SourceText::kLine ? line_lines : run_lines;
  };
  bool error_found = false;
  for (const diagnostics::Diagnostic& d : outcome.diagnostics) {
    require(text::is_utf8(d.message), "a message in valid UTF-8: " + d.message);
    require(!d.id.empty(), "every diagnostic has an identifier");
    error_found = error_found || d.severity == diagnostics::Severity::kError;
    if (d.text == records::SourceText::kNone || d.line == 0)
      continue;
    require(d.column >= 1 && d.end_column >= d.column - 1, "a column range");
    require(d.source_line == line_of(lines(d.text), d.line), "the source line of the place");
    require(static_cast<std::size_t>(d.end_column) <= d.source_line.size(),
            "the field within its line");
    for (const diagnostics::RelatedPlace& place : d.related) {
      require(text::is_utf8(place.message), "a related message in valid UTF-8");
      require(place.source_line == line_of(lines(place.text), place.line),
              "the source line of a related place");
    }
    for (const diagnostics::Fix& fix : d.fixes) {
      std::string line_text = input.line_text;
      std::string run_text = input.run_text;
      require(diagnostics::apply_fix(fix, line_text, run_text), "every fix applies: " + fix.title);
    }
  }

  // The compile records what it records with or without the check.
  records::ScenarioRecords records;
  fuzz::compile_as_installer({compiler::DescriptionText{"linea", input.line_text},
                              compiler::DescriptionText{"corsa", input.run_text}},
                             input.write_line_data, records);
  require(records.state.error_code == 0 || error_found || outcome.left_out > 0,
          "an error the compile records is among the diagnostics");
  return 0;
}
