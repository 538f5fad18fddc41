#include "diagnostics/station_name_width.h"

#include "diagnostics/meaning_checks.h"
#include "diagnostics/traced_stations.h"
#include "docs/name_widths.h"

namespace scenario::diagnostics {

void add_station_name_width_warnings(const Pass& pass, std::vector<Diagnostic>& out) {
  const std::vector<TracedStation> stations = traced_stations(pass);
  for (std::size_t i = 0; i < stations.size(); ++i) {
    const TracedStation& station = stations[i];
    const bool terminal = i == 0 || i + 1 == stations.size();
    const std::size_t width = terminal ? docs::kSheetTerminalWidth : docs::kSheetPlaceWidth;
    if (station.name.size() <= width)
      continue;
    std::string message =
        std::string(i == 0                     ? "il nome della prima stazione"
                    : i + 1 == stations.size() ? "il nome dell'ultima stazione"
                                               : "il nome della stazione") +
        " ha " + std::to_string(station.name.size()) + " caratteri, ma " +
        (terminal ? std::string(i == 0 ? "la testata \"da:\"" : "la testata \"a:\"")
                  : std::string("la casella \"Localita' di Servizio\"")) +
        " della scheda treno ne contiene " + std::to_string(width) +
        ": documents e package rifiutano la corsa";
    if (station.name.size() > docs::kSlowOrderPlacesWidth)
      message += ", e il modulo dei rallentamenti accorcia il nome a " +
                 std::to_string(docs::kSlowOrderPlacesWidth) + " caratteri";
    out.push_back(meaning_warning(pass, records::SourceText::kRun, *station.name_field,
                                  meaning_id::kStationNameTooWide, message));
  }
}

}  // namespace scenario::diagnostics
