#include "diagnostics/timetable_feasibility.h"

#include <cmath>

#include "diagnostics/least_running_time.h"
#include "diagnostics/meaning_checks.h"
#include "diagnostics/run_timeline.h"
#include "diagnostics/time_text.h"
#include "text/shown_text.h"

namespace scenario::diagnostics {
namespace {

// The running time is a sum of many cells' times: what it gains by the
// rounding of each is not a second more.
constexpr double kSumSlack = 1e-6;

}  // namespace

void add_timetable_feasibility_warnings(const Pass& pass, std::vector<Diagnostic>& out) {
  const std::vector<TracedStation> stations = traced_stations(pass);
  const std::vector<TimedStation> timeline = run_timeline(stations);
  const LeastRunningTimes least_times(pass.records.cells);
  for (std::size_t k = 1; k < timeline.size(); ++k) {
    if (timeline[k].step == TimeStep::kBack || timeline[k - 1].step == TimeStep::kBack)
      continue;
    const TracedStation& first = stations[timeline[k - 1].station];
    const TracedStation& second = stations[timeline[k].station];
    if (second.position <= first.position)
      continue;
    const bool arrival = timeline[k].station + 1 == stations.size();
    const std::int64_t dwell = arrival ? 0 : std::max<std::int64_t>(second.dwell, 0);
    const std::int64_t given = timeline[k].time - timeline[k - 1].time;
    const auto needed = static_cast<std::int64_t>(
        std::ceil(least_times.between(first.position, second.position) - kSumSlack) +
        static_cast<double>(dwell));
    if (given >= needed)
      continue;
    const TracedEntry& entry = pass.trace.entries[static_cast<std::size_t>(second.entry)];
    const TracedField& seconds =
        entry.values[static_cast<std::size_t>(second.hours_field - entry.values.data() + 2)];
    std::string message =
        "da " + text::shown_text(first.name) + " a " + text::shown_text(second.name) + " " +
        kilometres_text(second.position - first.position) + " in " + duration_text(given) +
        ": alle velocità consentite servono almeno " + duration_text(needed);
    if (dwell > 0)
      message +=
          ", con la sosta di " + duration_text(dwell) + " a " + text::shown_text(second.name);
    const TracedEntry& first_entry = pass.trace.entries[static_cast<std::size_t>(first.entry)];
    const TracedField& first_seconds =
        first_entry
            .values[static_cast<std::size_t>(first.hours_field - first_entry.values.data() + 2)];
    Diagnostic warning = meaning_warning(pass, records::SourceText::kRun,
                                         fields_from_to(*second.hours_field, seconds),
                                         meaning_id::kTimetableTooFast, message);
    warning.related.push_back(related_at(pass, records::SourceText::kRun,
                                         fields_from_to(*first.hours_field, first_seconds),
                                         "la partenza da " + text::shown_text(first.name)));
    out.push_back(std::move(warning));
  }
}

}  // namespace scenario::diagnostics
