#pragma once

#include <cstdint>

#include "records/scenario_records.h"

namespace scenario::diagnostics {

// The least time a train needs from `from` to `to` metres (from < to) at
// the speed limits in force, in seconds: each 50 m cell run through at the
// lowest of its line speed limit, the speed of the slow section over it
// and the highest speed of the last speed-indicator board before it.
// Acceleration and braking are left out, and a cell without a limit counts
// as run through in no time, so that a train can never do better.
double least_running_time(const records::CellArray& cells, std::int64_t from, std::int64_t to);

}  // namespace scenario::diagnostics
