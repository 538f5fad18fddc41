// A check that reuses a kept line half gives what a check from nothing
// gives: on every faulty pair of the check's tests, with the line half
// kept from a check of another run text over the same line text; and a
// line half is not reused for another line text, identity, flag or most.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagnostics/check_test_cases.h"
#include "diagnostics/checker.h"
#include "run/builtin_run_text.h"
#include "text/line_list.h"

namespace scenario::diagnostics {
namespace {

using namespace check_cases;

void expect_same(const CheckOutcome& fresh, const CheckOutcome& reused) {
  EXPECT_EQ(reused.found.errors, fresh.found.errors);
  EXPECT_EQ(reused.found.tool_errors, fresh.found.tool_errors);
  EXPECT_EQ(reused.found.warnings, fresh.found.warnings);
  EXPECT_EQ(reused.found.notes, fresh.found.notes);
  EXPECT_EQ(reused.folded, fresh.folded);
  EXPECT_EQ(reused.left_out, fresh.left_out);
  EXPECT_EQ(reused.most_diagnostics, fresh.most_diagnostics);
  EXPECT_EQ(reused.stopped, fresh.stopped);
  ASSERT_EQ(reused.diagnostics.size(), fresh.diagnostics.size());
  for (std::size_t i = 0; i < fresh.diagnostics.size(); ++i)
    EXPECT_EQ(reused.diagnostics[i], fresh.diagnostics[i]) << "diagnostic " << i;
  EXPECT_TRUE(reused == fresh);
}

// The pairs of the check's tests, and pairs that reach what only a line
// half holds: a line that gives no track (the stand-in line, the warnings
// from the line's own pass), a run that is not read over it, and faults in
// both texts over several passes.
std::vector<TextPair> pairs() {
  std::vector<TextPair> all = faulty_pairs();
  const std::string trackless = joined({"[generale]", "[curve]", "pendnza, 0, 2", "[fine]"});
  all.push_back({"line without track", trackless, run_with({signal("2000"), signal("2020")})});
  all.push_back({"line without track, run not read", trackless,
                 joined({"numero vetture, 4", "velocita, 0, 100", "[fine]"})});
  all.push_back({"faults in both texts",
                 line_with({"ripetizione segnali 4 codici, 1075, 9000"},
                           {"cartello_indicatore, 2000, (A)", "cartello_indicatore, 2010, (B)",
                            "pendnza, 3000, 12", "pendenza, 4000, 5,"}),
                 run_with({signal("2000"), signal("2020"), "velocita, 3000, 62",
                           station("5000", "500", "A"), station("5300", "500", "B")})});
  return all;
}

CheckedScenario scenario_of(const std::string& line, const std::string& run) {
  return {line, run, "L", "1"};
}

TEST(LineHalfReuse, ARunCheckedOverAKeptLineHalfGivesWhatACheckFromNothingGives) {
  const std::vector<std::string> other_runs{text::render_lines(run::builtin_run_text()), "",
                                            run_with({signal("6000"), signal("6010")})};
  for (const TextPair& pair : pairs()) {
    for (const std::string& other : other_runs) {
      for (const std::size_t most : {std::size_t{100}, std::size_t{3}}) {
        SCOPED_TRACE(pair.name + ", most " + std::to_string(most) + ", kept over a run of " +
                     std::to_string(other.size()) + " bytes");
        LineHalfCache cache;
        check_scenario(scenario_of(pair.line, other), most, cache);
        EXPECT_FALSE(cache.reused());
        // Back and forth: the kept half is read, never changed, by the
        // checks that reuse it.
        for (const std::string* run : {&pair.run, &other, &pair.run}) {
          const CheckOutcome reused = check_scenario(scenario_of(pair.line, *run), most, cache);
          EXPECT_TRUE(cache.reused());
          expect_same(check_scenario(scenario_of(pair.line, *run), most), reused);
        }
      }
    }
  }
}

// Every pair in turn through one cache: the line half is reused exactly
// when the line text is the one before, byte for byte.
TEST(LineHalfReuse, AnotherLineTextIsCheckedAnew) {
  LineHalfCache cache;
  std::string previous_line;
  for (const TextPair& pair : pairs()) {
    SCOPED_TRACE(pair.name);
    const CheckOutcome checked = check_scenario(scenario_of(pair.line, pair.run), 100, cache);
    EXPECT_EQ(cache.reused(), pair.line == previous_line);
    expect_same(check_scenario(scenario_of(pair.line, pair.run), 100), checked);
    previous_line = pair.line;
  }
  // One byte more, at the end, is another line text.
  const TextPair pair = trailing_comma_on_ten_rows();
  check_scenario(scenario_of(pair.line, pair.run), 100, cache);
  const CheckOutcome longer = check_scenario(scenario_of(pair.line + " ", pair.run), 100, cache);
  EXPECT_FALSE(cache.reused());
  expect_same(check_scenario(scenario_of(pair.line + " ", pair.run), 100), longer);
}

TEST(LineHalfReuse, AnotherIdentityFlagOrMostIsCheckedAnew) {
  const TextPair pair = pairs().back();
  const CheckedScenario kept = scenario_of(pair.line, pair.run);
  struct Variation {
    const char* what;
    CheckedScenario scenario;
    std::size_t most;
  };
  const Variation variations[] = {
      {"the line id", {pair.line, pair.run, "M", "1"}, 100},
      {"the train number", {pair.line, pair.run, "L", "2"}, 100},
      {"the line id and the train number run together", {pair.line, pair.run, "L1", ""}, 100},
      {"without line data", {pair.line, pair.run, "L", "1", 0}, 100},
      {"fewer diagnostics asked for", kept, 2},
  };
  for (const Variation& v : variations) {
    SCOPED_TRACE(v.what);
    LineHalfCache cache;
    check_scenario(kept, 100, cache);
    const CheckOutcome checked = check_scenario(v.scenario, v.most, cache);
    EXPECT_FALSE(cache.reused());
    expect_same(check_scenario(v.scenario, v.most), checked);
    // And the half it made is kept for the next.
    check_scenario(v.scenario, v.most, cache);
    EXPECT_TRUE(cache.reused());
  }
}

}  // namespace
}  // namespace scenario::diagnostics
