#include "diagnostics/least_running_time.h"

#include <algorithm>
#include <limits>

namespace scenario::diagnostics {
namespace {

constexpr std::int64_t kCellLength = 50;
constexpr int kSpeedUnit = 5;
constexpr double kSecondsPerHourOverMetresPerKilometre = 3.6;
constexpr int kNoLimit = std::numeric_limits<int>::max();

// The highest speed a board shows, any rank and side, in km/h; its packed
// value per rank is left speed / 5 × 100 + right speed / 5.
int highest_board_speed(const records::CellRecord& board) {
  int highest = 0;
  for (const std::int16_t packed : {board.value_a, board.value_b, board.value_c}) {
    highest = std::max({highest, packed / 100 * kSpeedUnit, packed % 100 * kSpeedUnit});
  }
  return highest > 0 ? highest : kNoLimit;
}

}  // namespace

LeastRunningTimes::LeastRunningTimes(const records::CellArray& cells) : cells_(cells) {
  // The limits of the items, which stand at (cell - 1) × 50 m, taken in the
  // order of the track: a slow section from its start to its end cell, a
  // board until the next one.
  after_.reserve(cells.size());
  ItemLimits limits{kNoLimit, kNoLimit};
  for (const records::CellRecord& record : cells) {
    if (record.type == records::kSlowStart)
      limits.slow = record.value_a > 0 ? record.value_a : kNoLimit;
    else if (record.type == records::kSlowEnd)
      limits.slow = kNoLimit;
    else if (record.type == records::kSpeedIndicator)
      limits.board = highest_board_speed(record);
    after_.push_back(limits);
  }
}

double LeastRunningTimes::between(std::int64_t from, std::int64_t to) const {
  const auto count = static_cast<std::int64_t>(cells_.size());
  if (count == 0 || to <= from)
    return 0;
  double seconds = 0;
  const std::int64_t last = std::min(count - 1, (to + kCellLength - 1) / kCellLength + 1);
  // The first cell whose stretch reaches past `from`: the ones before it
  // add nothing.
  const std::int64_t first = from < 0 ? 1 : from / kCellLength + 1;
  for (std::int64_t cell = first; cell <= last; ++cell) {
    // The stretch of this cell's items: from (cell - 1) × 50 m; the line
    // limit of cell k holds from k × 50 m. Both are taken over the 50 m
    // from (cell - 1) × 50 m, with the line limit of the cell before.
    const std::int64_t begin = std::max(from, (cell - 1) * kCellLength);
    const std::int64_t end = std::min(to, cell * kCellLength);
    if (end <= begin)
      continue;
    const ItemLimits& items = after_[static_cast<std::size_t>(cell)];
    const int line_limit = cells_[static_cast<std::size_t>(cell - 1)].speed_limit * kSpeedUnit;
    const int limit = std::min({line_limit > 0 ? line_limit : kNoLimit, items.slow, items.board});
    if (limit == kNoLimit)
      continue;
    seconds += static_cast<double>(end - begin) * kSecondsPerHourOverMetresPerKilometre / limit;
  }
  return seconds;
}

double least_running_time(const records::CellArray& cells, std::int64_t from, std::int64_t to) {
  return LeastRunningTimes(cells).between(from, to);
}

}  // namespace scenario::diagnostics
