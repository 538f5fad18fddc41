/*
 * Gathers, from a scenario's header table and cells, the facts that the printed documents need:
 * the train number, the braked-mass percentage, the stations in slot order, the line speed changes
 * and the slow orders. Stations come only from slots whose role is station. Each name is trimmed,
 * then checked so that every byte of it can be printed. A run with no stations is refused with
 * DocumentRefusal. Speeds and slow sections are read through authoring::scenario_view, so the
 * documents read the cells the same way the picture does.
 */
#include "tools/documents/run_facts.h"

#include <cstdio>

#include "authoring/scenario_view.h"
#include "records/kilometre_text.h"
#include "records/slot_roles.h"
#include "text/cp1252.h"
#include "tools/documents/document_refusal.h"

namespace scenario::tools {
namespace {

// Cuts trailing blanks and tabs. A name that is empty or all blanks gives npos here and is erased
// from 0, so it becomes empty.
std::string without_trailing_blanks(std::string name) {
  const std::size_t last = name.find_last_not_of(" \t");
  name.erase(last == std::string::npos ? 0 : last + 1);
  return name;
}

// A byte prints only if it is not a control byte (below 0x20, or 0x7F) and Windows-1252 defines
// it.
bool shows(unsigned char byte) {
  return byte >= 0x20 && byte != 0x7F && text::cp1252_defines(byte);
}

// Refuses at the first byte that cannot be shown. The message names the run, the station's
// kilometre, the name converted to UTF-8 and the byte in hex.
void check_name(const RunStation& station, std::string_view run_text) {
  for (const char c : station.name) {
    const auto byte = static_cast<unsigned char>(c);
    if (shows(byte))
      continue;
    // Eight bytes hold "0x", two hex digits and the terminator.
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", byte);
    throw DocumentRefusal(std::string(run_text) + ": stazione a km " +
                          records::kilometre_text(station.position) + " (\"" +
                          text::cp1252_to_utf8(station.name) + "\"): il nome contiene il byte " +
                          hex + ", che i documenti non possono mostrare");
  }
}

}  // namespace

RunFacts run_facts(const records::ScenarioRecords& records, std::string_view run_text) {
  RunFacts facts;
  facts.train_number = records.header[records::kRunSlot].text;
  facts.braked_mass_percent = records.header[records::kTrainValuesSlot].long_a;
  // The bound is inclusive, so kFirstBoardTextSlot is looked at too. Like every slot in range, it
  // is kept only if slot_role calls it a station.
  for (std::size_t slot = records::kFirstStationSlot; slot <= records::kFirstBoardTextSlot;
       ++slot) {
    if (records::slot_role(records.header, slot) != records::SlotRole::kStation)
      continue;
    const records::TableRecord& record = records.header[slot];
    RunStation station{record.long_c,
                       record.kind,
                       record.long_a,
                       record.long_b,
                       record.byte_c,
                       record.long_d,
                       without_trailing_blanks(record.text)};
    // The check runs after trimming, so trailing tabs are dropped rather than refused.
    check_name(station, run_text);
    facts.stations.push_back(std::move(station));
  }
  // The documents read the first and last stations (front() and back()), so an empty list cannot
  // go on.
  if (facts.stations.empty()) {
    throw DocumentRefusal(std::string(run_text) +
                          ": la corsa non ha stazioni, e i documenti le nominano");
  }
  // The picture's reading of the cells: the same pairing of slow-section
  // starts and ends, the same runs of speed limits.
  const authoring::ScenarioView view =
      authoring::scenario_view(records.header, records.cells, std::nullopt);
  for (const authoring::Step& step : view.speed_limits)
    facts.line_speeds.push_back({step.start, step.value});
  // The length is end minus start: a section from 2000 to 2600 gives length 600.
  for (const authoring::SlowSection& section : view.slow_sections)
    facts.slow_orders.push_back({section.start, section.end - section.start, section.speed});
  return facts;
}

}  // namespace scenario::tools
