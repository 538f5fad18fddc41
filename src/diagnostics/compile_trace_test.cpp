// A run pass made again over a line's trace, taken back to it, traces what
// a run pass over a fresh copy of that trace traces.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagnostics/check_test_cases.h"
#include "diagnostics/pass.h"
#include "run/builtin_run_text.h"
#include "text/line_list.h"

namespace scenario::diagnostics {
namespace {

std::string field_text(const TracedField& field) {
  return std::to_string(field.span.line) + ":" + std::to_string(field.span.first_column) + "-" +
         std::to_string(field.span.last_column) + "@" + std::to_string(field.span.begin) + "=" +
         field.raw;
}

// Everything a trace holds that the check reads, one item a line.
std::vector<std::string> traced(const Pass& pass) {
  const CompileTrace& trace = pass.trace;
  std::vector<std::string> items;
  for (const TracedKeyword& keyword : trace.keywords) {
    items.push_back("keyword " + std::to_string(static_cast<int>(keyword.text)) + " " +
                    field_text(keyword.field) + " " +
                    std::to_string(static_cast<int>(keyword.use)) + " " +
                    std::to_string(keyword.first_entry));
  }
  for (const TracedEntry& entry : trace.entries) {
    std::string item = "entry " + std::to_string(static_cast<int>(entry.text)) + " " +
                       std::string(entry.kind.keyword) + " " + std::to_string(entry.keyword) +
                       (entry.ended ? " ended" : " open");
    for (const TracedField& value : entry.values)
      item += " " + field_text(value);
    items.push_back(item);
  }
  for (const TracedPlacement& placement : trace.placements) {
    items.push_back("placement " + std::to_string(placement.cell) + " " +
                    std::to_string(placement.type) + " " + std::to_string(placement.entry) + " " +
                    std::to_string(placement.for_cell));
  }
  for (const TracedCode& code : trace.codes) {
    items.push_back("code " + std::to_string(code.state.error_code) + " " +
                    std::to_string(static_cast<int>(code.compiling)) + " " +
                    std::to_string(code.entry));
  }
  if (trace.failure)
    items.push_back("failure " + std::to_string(trace.failure->line) + " " + trace.failure->what);
  for (const auto* preamble : {&trace.line_preamble, &trace.run_preamble}) {
    for (const TracedField& field : *preamble)
      items.push_back("preamble " + field_text(field));
  }
  for (std::int32_t cell = 0; cell <= pass.last_cell(); ++cell) {
    if (const TracedPlacement* occupant = trace.occupant(cell)) {
      items.push_back("occupant " + std::to_string(cell) + " " +
                      std::to_string(occupant - trace.placements.data()));
    }
  }
  return items;
}

TEST(CompileTrace, ARunPassMadeAgainOverTheLineTracesWhatAFreshOneTraces) {
  const std::string builtin_run = text::render_lines(run::builtin_run_text());
  std::vector<check_cases::TextPair> pairs = check_cases::faulty_pairs();
  // A run text that ends inside an entry: the compile's failure is traced.
  pairs.push_back({"run cut short", check_cases::line_with({}, {}),
                   "[generale]\r\nvelocita, 0, 100\r\nsegnale, 2000, 1"});
  for (const check_cases::TextPair& pair : pairs) {
    SCOPED_TRACE(pair.name);
    Pass line;
    line.line_text = pair.line;
    run_line_pass(line, "L", "1", 1);
    // A run that compiles to its end, one that stops at a fault, and back.
    Pass again;
    again.run_text = builtin_run;
    run_run_pass(again, line);
    for (const std::string* run : {&pair.run, &builtin_run, &pair.run}) {
      again.run_text = *run;
      rerun_run_pass(again, line);
      Pass fresh;
      fresh.run_text = *run;
      run_run_pass(fresh, line);
      EXPECT_EQ(traced(again), traced(fresh));
      if (pair.name == "run cut short" && run == &pair.run)
        EXPECT_TRUE(fresh.trace.failure.has_value());
    }
  }
}

}  // namespace
}  // namespace scenario::diagnostics
