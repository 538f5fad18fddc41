#include "diagnostics/run_timeline.h"

namespace scenario::diagnostics {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kHalfDay = kSecondsPerDay / 2;

}  // namespace

std::vector<TimedStation> run_timeline(const std::vector<TracedStation>& stations) {
  std::vector<TimedStation> timeline;
  std::int64_t day = 0;  // 1 after the pass through midnight
  for (std::size_t i = 0; i < stations.size(); ++i) {
    if (!stations[i].gives_time())
      continue;
    TimedStation timed{i, stations[i].time() + day * kSecondsPerDay, TimeStep::kFirst};
    if (!timeline.empty()) {
      const std::int64_t before = timeline.back().time;
      timed.step = TimeStep::kForward;
      if (timed.time < before) {
        if (day == 0 && before - timed.time >= kHalfDay) {
          day = 1;
          timed.time += kSecondsPerDay;
          timed.step = TimeStep::kThroughMidnight;
        } else {
          timed.step = TimeStep::kBack;
        }
      }
    }
    timeline.push_back(timed);
  }
  return timeline;
}

}  // namespace scenario::diagnostics
