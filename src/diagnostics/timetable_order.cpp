#include "diagnostics/timetable_order.h"

#include "diagnostics/meaning_checks.h"
#include "diagnostics/occupants.h"
#include "diagnostics/run_timeline.h"
#include "diagnostics/time_text.h"
#include "text/shown_text.h"

namespace scenario::diagnostics {

void add_timetable_order_warnings(const Pass& pass, std::vector<Diagnostic>& out) {
  const std::vector<TracedStation> stations = traced_stations(pass);
  const std::vector<TimedStation> timeline = run_timeline(stations);
  for (std::size_t k = 1; k < timeline.size(); ++k) {
    if (timeline[k].step != TimeStep::kBack)
      continue;
    const TracedStation& station = stations[timeline[k].station];
    const TracedStation& before = stations[timeline[k - 1].station];
    const TracedEntry& entry = pass.trace.entries[static_cast<std::size_t>(station.entry)];
    const TracedField& seconds =
        entry.values[static_cast<std::size_t>(station.hours_field - entry.values.data() + 2)];
    const TracedEntry& before_entry = pass.trace.entries[static_cast<std::size_t>(before.entry)];
    const TracedField& before_seconds =
        before_entry
            .values[static_cast<std::size_t>(before.hours_field - before_entry.values.data() + 2)];
    Diagnostic warning = meaning_warning(
        pass, records::SourceText::kRun, fields_from_to(*station.hours_field, seconds),
        meaning_id::kTimeGoesBack,
        "la stazione " + text::quoted_text(station.name) + " ha l'orario " +
            written_time(station.hours, station.minutes, station.seconds) +
            ", prima di quello di " + text::quoted_text(before.name) + " " +
            entry_place(pass, before.entry) + ", " +
            written_time(before.hours, before.minutes, before.seconds) +
            ": gli orari vanno in ordine di corsa (un orario di almeno 12 ore prima passa la "
            "mezzanotte, una volta sola per corsa)");
    warning.related.push_back(related_at(pass, records::SourceText::kRun,
                                         fields_from_to(*before.hours_field, before_seconds),
                                         "l'orario di " + text::quoted_text(before.name)));
    out.push_back(std::move(warning));
  }
}

}  // namespace scenario::diagnostics
