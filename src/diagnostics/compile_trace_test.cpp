// Run passes made one after another over one line pass, which lends them
// its trace and has it given back between them, trace what a run pass
// over a line pass of their own traces, and the line pass given back at
// the end holds what it held.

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
         std::string(field.raw);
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

TEST(CompileTrace, RunPassesOverALentLineTraceWhatAPassOverAFreshLineTraces) {
  const std::string builtin_run = text::render_lines(run::builtin_run_text());
  std::vector<check_cases::TextPair> pairs = check_cases::faulty_pairs();
  // A run text that ends inside an entry: the compile's failure is traced.
  pairs.push_back({"run cut short", check_cases::line_with({}, {}),
                   "[generale]\r\nvelocita, 0, 100\r\nsegnale, 2000, 1"});
  const auto line_pass = [](const std::string& text) {
    Pass line;
    line.line_text = text;
    run_line_pass(line, "L", "1", 1);
    return line;
  };
  for (const check_cases::TextPair& pair : pairs) {
    SCOPED_TRACE(pair.name);
    Pass lent = line_pass(pair.line);
    const std::vector<std::string> line_traced = traced(lent);
    Pass again;
    // A run that compiles to its end, one that may stop at a fault, and
    // back.
    for (const std::string* run : {&builtin_run, &pair.run, &builtin_run, &pair.run}) {
      again.run_text = *run;
      run_run_pass(again, lent);
      Pass own_line = line_pass(pair.line);
      Pass fresh;
      fresh.run_text = *run;
      run_run_pass(fresh, own_line);
      EXPECT_EQ(traced(again), traced(fresh));
      if (pair.name == "run cut short" && run == &pair.run) {
        EXPECT_TRUE(fresh.trace.failure.has_value());
      }
    }
    give_back_line(again, lent);
    EXPECT_EQ(traced(lent), line_traced);
    EXPECT_EQ(lent.line_text.bytes(), pair.line);
  }
}

}  // namespace
}  // namespace scenario::diagnostics
