#include "diagnostics/time_values.h"

#include <string>

#include "diagnostics/meaning_checks.h"
#include "diagnostics/time_text.h"
#include "diagnostics/traced_stations.h"
#include "text/shown_text.h"

namespace scenario::diagnostics {
namespace {

using records::SourceText;

// What is wrong with a time, or nothing when it exists.
std::string fault_of(std::int64_t hours, std::int64_t minutes, std::int64_t seconds) {
  if (hours < 0 || hours > 23)
    return "le ore vanno da 0 a 23";
  if (minutes < 0 || minutes > 59)
    return "i minuti vanno da 0 a 59";
  if (seconds < 0 || seconds > 59)
    return "i secondi vanno da 0 a 59";
  return {};
}

}  // namespace

void add_time_value_warnings(const Pass& pass, std::vector<Diagnostic>& out) {
  for (const TracedStation& station : traced_stations(pass)) {
    const std::string fault = fault_of(station.hours, station.minutes, station.seconds);
    if (fault.empty())
      continue;
    const TracedEntry& entry = pass.trace.entries[static_cast<std::size_t>(station.entry)];
    const TracedField& last =
        entry.values[static_cast<std::size_t>(station.hours_field - entry.values.data() + 2)];
    out.push_back(meaning_warning(
        pass, SourceText::kRun, fields_from_to(*station.hours_field, last),
        meaning_id::kTimeDoesNotExist,
        "l'orario " + written_time(station.hours, station.minutes, station.seconds) +
            " della stazione " + text::quoted_text(station.name) + " non esiste (" + fault +
            "): la corsa lo tiene come " + time_of_day(station.time()) +
            ", e documents e package rifiutano la corsa"));
  }
  for (const TracedEntry& entry : pass.trace.entries) {
    if (!entry.ended || entry.text != SourceText::kRun || entry.kind.keyword != "orologio" ||
        entry.values.size() != 3)
      continue;
    const auto hours = number_of(entry.values[0].raw);
    const auto minutes = number_of(entry.values[1].raw);
    const auto seconds = number_of(entry.values[2].raw);
    if (!hours || !minutes || !seconds)
      continue;
    const std::string fault = fault_of(*hours, *minutes, *seconds);
    if (fault.empty())
      continue;
    out.push_back(meaning_warning(pass, SourceText::kRun,
                                  fields_from_to(entry.values[0], entry.values[2]),
                                  meaning_id::kClockDoesNotExist,
                                  "l'orologio " + written_time(*hours, *minutes, *seconds) +
                                      " non segna un'ora che esiste (" + fault + ")"));
  }
}

}  // namespace scenario::diagnostics
