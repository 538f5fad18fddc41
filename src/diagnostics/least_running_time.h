#pragma once

#include <cstdint>
#include <vector>

#include "records/scenario_records.h"

namespace scenario::diagnostics {

// The least time a train needs from `from` to `to` metres (from < to) at
// the speed limits in force, in seconds: each 50 m cell run through at the
// lowest of its line speed limit, the speed of the slow section over it
// and the highest speed of the last speed-indicator board before it.
// Acceleration and braking are left out, and a cell without a limit counts
// as run through in no time, so that a train can never do better.
//
// The limits of the items are found once, in the order of the track, so
// that each stretch asked for is summed from its own start: a run of a
// hundred stations over a thousand kilometres does not walk the track from
// its start for each of them.
class LeastRunningTimes {
 public:
  // `cells` must outlive this.
  explicit LeastRunningTimes(const records::CellArray& cells);

  double between(std::int64_t from, std::int64_t to) const;

 private:
  // The limits of the items in force once a cell's own item is taken.
  struct ItemLimits {
    int slow;
    int board;
  };

  const records::CellArray& cells_;
  std::vector<ItemLimits> after_;
};

// The same for one stretch.
double least_running_time(const records::CellArray& cells, std::int64_t from, std::int64_t to);

}  // namespace scenario::diagnostics
