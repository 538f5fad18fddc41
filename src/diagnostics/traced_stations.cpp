#include "diagnostics/traced_stations.h"

#include "text/keyword_match.h"

namespace scenario::diagnostics {
namespace {

constexpr std::size_t kStationValues = 17;
constexpr std::size_t kKindField = 1;
constexpr std::size_t kDwellField = 12;
constexpr std::size_t kHoursField = 13;
constexpr std::size_t kNameField = 16;

}  // namespace

std::vector<TracedStation> traced_stations(const Pass& pass) {
  std::vector<TracedStation> stations;
  const auto& entries = pass.trace.entries;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const TracedEntry& entry = entries[i];
    if (!entry.ended || entry.text != records::SourceText::kRun ||
        entry.kind.keyword != "stazione" || entry.values.size() != kStationValues)
      continue;
    std::int64_t numbers[kNameField] = {};
    bool all_numbers = true;
    for (std::size_t k = 0; k < kNameField; ++k) {
      const std::optional<std::int64_t> value = number_of(entry.values[k].raw);
      all_numbers = all_numbers && value.has_value();
      numbers[k] = value.value_or(0);
    }
    if (!all_numbers)
      continue;
    TracedStation station;
    station.entry = static_cast<int>(i);
    station.position = numbers[0];
    station.kind = numbers[kKindField];
    station.dwell = numbers[kDwellField];
    station.hours = numbers[kHoursField];
    station.minutes = numbers[kHoursField + 1];
    station.seconds = numbers[kHoursField + 2];
    station.name = std::string(text::trimmed(entry.values[kNameField].raw));
    station.position_field = &entry.values[0];
    station.hours_field = &entry.values[kHoursField];
    station.name_field = &entry.values[kNameField];
    stations.push_back(std::move(station));
  }
  return stations;
}

}  // namespace scenario::diagnostics
