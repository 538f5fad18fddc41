#pragma once

#include <cstdint>
#include <vector>

#include "diagnostics/traced_stations.h"

namespace scenario::diagnostics {

// How a station's time follows the time of the station before it that
// gives one.
enum class TimeStep : std::uint8_t {
  kFirst,            // the first station that gives a time
  kForward,          // later the same day
  kThroughMidnight,  // earlier by the clock, 12 hours or more: the next day
  kBack,             // earlier, and not the run's one pass through midnight
};

// A station that gives a time, on the run's clock.
struct TimedStation {
  std::size_t station = 0;  // index into the stations given
  std::int64_t time = 0;    // seconds from the midnight the run starts after
  TimeStep step = TimeStep::kFirst;
};

// The stations that give a time, in the order of the run, with their times
// on one clock. A run passes midnight at most once, where a time is 12
// hours or more earlier than the one before it (23:50 then 00:20); any
// other time earlier than the one before it goes back.
std::vector<TimedStation> run_timeline(const std::vector<TracedStation>& stations);

}  // namespace scenario::diagnostics
