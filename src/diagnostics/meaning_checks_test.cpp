// The arithmetic behind the timetable warnings: the run's clock through
// midnight, and the least running time over cells of known limits.

#include <gtest/gtest.h>

#include <algorithm>

#include "diagnostics/check_test_cases.h"
#include "diagnostics/checker.h"
#include "diagnostics/least_running_time.h"
#include "diagnostics/run_timeline.h"
#include "diagnostics/severity_policy.h"
#include "diagnostics/time_text.h"

namespace scenario::diagnostics {
namespace {

TracedStation at(std::int64_t hours, std::int64_t minutes) {
  TracedStation station;
  station.hours = hours;
  station.minutes = minutes;
  return station;
}

TEST(RunTimeline, PassesMidnightOnceAndOnlyFromTwelveHoursOrMore) {
  struct Case {
    const char* what;
    std::vector<TracedStation> stations;
    std::vector<TimeStep> steps;
    std::vector<std::int64_t> times;
  };
  const std::vector<Case> cases = {
      {"in order, a station without a time left out",
       {at(7, 40), at(0, 0), at(8, 15)},
       {TimeStep::kFirst, TimeStep::kForward},
       {27600, 29700}},
      {"through midnight",
       {at(23, 50), at(0, 20)},
       {TimeStep::kFirst, TimeStep::kThroughMidnight},
       {85800, 87600}},
      {"back by less than 12 hours",
       {at(8, 15), at(7, 47)},
       {TimeStep::kFirst, TimeStep::kBack},
       {29700, 28020}},
      {"a second pass through midnight goes back",
       {at(23, 0), at(11, 0), at(0, 30)},
       {TimeStep::kFirst, TimeStep::kThroughMidnight, TimeStep::kBack},
       {82800, 126000, 88200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<TimedStation> timeline = run_timeline(c.stations);
    ASSERT_EQ(timeline.size(), c.steps.size());
    for (std::size_t i = 0; i < timeline.size(); ++i) {
      EXPECT_EQ(timeline[i].step, c.steps[i]) << i;
      EXPECT_EQ(timeline[i].time, c.times[i]) << i;
    }
  }
}

TEST(LeastRunningTime, TakesTheLowestLimitOfEachCell) {
  // 20 cells (1000 m) at 100 km/h.
  records::CellArray cells(20);
  for (records::CellRecord& cell : cells)
    cell.speed_limit = 20;
  EXPECT_DOUBLE_EQ(least_running_time(cells, 0, 500), 18.0);
  // A slow section of 30 km/h whose start cell is 5 and end cell 7: from
  // 200 to 300 m.
  cells[5].type = records::kSlowStart;
  cells[5].value_a = 30;
  cells[7].type = records::kSlowEnd;
  EXPECT_DOUBLE_EQ(least_running_time(cells, 0, 500), 400 * 3.6 / 100 + 100 * 3.6 / 30);
  // A stretch that starts inside the slow section is still slowed by it.
  EXPECT_DOUBLE_EQ(least_running_time(cells, 250, 350), 50 * 3.6 / 30 + 50 * 3.6 / 100);
  // A board showing 60 km/h at most in cell 9 (from 400 m on), 50 and 60
  // on its two sides.
  cells[9].type = records::kSpeedIndicator;
  cells[9].value_a = 1012;
  EXPECT_DOUBLE_EQ(least_running_time(cells, 400, 600), 200 * 3.6 / 60);
  // A cell without a limit costs no time; nothing before the track.
  records::CellArray open(20);
  EXPECT_DOUBLE_EQ(least_running_time(open, 0, 900), 0.0);
  EXPECT_DOUBLE_EQ(least_running_time(cells, -500, 0), 0.0);
}

// The tools refuse a text for a row it loses even when the row is not among
// the hundred diagnostics shown.
TEST(SeverityPolicy, AToolErrorBeyondThoseShownStillCounts) {
  const check_cases::TextPair texts = check_cases::more_than_a_hundred_unread_rows();
  const CheckOutcome outcome = check_scenario({texts.line, texts.run, "L", "1"}, 100);
  EXPECT_GT(outcome.left_out, 0u);
  EXPECT_TRUE(std::none_of(outcome.diagnostics.begin(), outcome.diagnostics.end(), is_tool_error));
  EXPECT_EQ(tool_error_count(outcome), 1u);
}

TEST(TimeText, TimesDurationsAndKilometresAsMessagesWriteThem) {
  EXPECT_EQ(written_time(7, 75, 0), "7:75:00");
  EXPECT_EQ(time_of_day(7 * 3600 + 75 * 60), "08:15:00");
  EXPECT_EQ(time_of_day(24 * 3600 + 600), "00:10:00 del giorno dopo");
  EXPECT_EQ(time_of_day(-60), "23:59:00 del giorno prima");
  EXPECT_EQ(duration_text(330), "5 min 30 s");
  EXPECT_EQ(duration_text(3720), "1 h 2 min");
  EXPECT_EQ(duration_text(0), "0 s");
  EXPECT_EQ(kilometres_text(11000), "11,0 km");
  EXPECT_EQ(kilometres_text(2750), "2,8 km");
}

}  // namespace
}  // namespace scenario::diagnostics
