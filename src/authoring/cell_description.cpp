/*
 * Turns the raw numbers of one cell record into Italian text an author can read. describe_cell
 * walks every numeric field in file order through visit_numbers and gives each to one describer.
 * The type field gets the occupant's name, and the five track fields get describe_track_field,
 * whose text depends only on the value. Every other field goes to occupant_field, which reads it
 * by the cell's type and may consult nearby cells (a slow section's extent) or the header table (a
 * slot's text). Packed values are unpacked with integer division and remainder.
 */
#include "authoring/cell_description.h"

#include <array>

#include "authoring/record_fields.h"
#include "authoring/scenario_view.h"
#include "records/kilometre_text.h"
#include "records/track_geometry.h"
#include "text/cp1252.h"

namespace scenario::authoring {
namespace {

using records::CellRecord;

// These must be the names visit_numbers passes; a field listed here never reaches occupant_field.
constexpr std::array<std::string_view, 5> kTrackFields{"approach", "terrain", "speed_limit",
                                                       "gradient", "adhesion"};

// The value is printed as it is; callers scale packed units before calling.
std::string km_per_hour(std::int64_t value) {
  return std::to_string(value) + " km/h";
}

// A speed indicator's rank: left / 5 × 100 + right / 5.
std::string sides_speeds(std::int64_t packed) {
  // Zero reads as no speed. Otherwise each side is stored in units of 5 km/h: 2018 gives left 20 ×
  // 5 = 100 km/h and right 18 × 5 = 90 km/h.
  if (packed == 0)
    return "nessuna velocità";
  return "sinistra " + km_per_hour(packed / 100 * 5) + ", destra " + km_per_hour(packed % 100 * 5);
}

// A signal's aspect: s × 10 + d.
std::string aspect(std::int64_t packed) {
  // For example, 31 gives "s 3, d 1", and an unset 0 gives "s 0, d 0".
  return "s " + std::to_string(packed / 10) + ", d " + std::to_string(packed % 10);
}

// sx 1 and 2 have names; any other value is shown raw.
std::string signal_kind(std::int64_t sx) {
  switch (sx) {
    case 1:
      return "segnale di avviso";
    case 2:
      return "segnale principale";
    default:
      return "segnale (sx " + std::to_string(sx) + ")";
  }
}

// The header slot a stop cell or a sign board names, with its text.
std::string slot_text(const records::HeaderTable& table, std::int64_t slot) {
  // The slot is bounds-checked before indexing. Any value below 0 or at or past table.size() is
  // reported with its number, for example "slot 300, fuori dalla tabella".
  if (slot < 0 || static_cast<std::size_t>(slot) >= table.size())
    return "slot " + std::to_string(slot) + ", fuori dalla tabella";
  return "slot " + std::to_string(slot) + ": " +
         text::cp1252_to_utf8(table[static_cast<std::size_t>(slot)].text);
}

// What the occupant of `cell` makes of one of its values.
FieldText occupant_field(const records::CellArray& cells, const records::HeaderTable& table,
                         std::size_t index, std::string_view field, std::int64_t value) {
  const CellRecord& cell = cells[index];
  // Each flag marks which of value_a…value_d is asked for; a field that matches none falls through
  // to the shared tail.
  const bool a = field == "value_a", b = field == "value_b", c = field == "value_c",
             d = field == "value_d";
  // Each case returns for the fields it knows and breaks otherwise. A break reaches the tail
  // below, where cell 1's stamps and the generic texts apply.
  switch (cell.type) {
    case records::kSignal:
      if (a || b || c) {
        const char* number = a ? "1" : b ? "2" : "3";
        return {std::string("aspetto ") + number + " (s" + number + " × 10 + d" + number + ")",
                aspect(value)};
      }
      if (d) {
        // The last digit holds sx × 3 + dx and the rest is rapp. For example, 17 gives sides 7, so
        // sx 7 / 3 = 2 (main signal), dx 7 % 3 = 1 and rapp 1.
        const std::int64_t sides = value % 10;
        return {"rapp × 10 + sx × 3 + dx", signal_kind(sides / 3) + ", dx " +
                                               std::to_string(sides % 3) + ", rapp " +
                                               std::to_string(value / 10)};
      }
      // For tempo only the meaning is given; the raw number speaks for itself.
      if (field == "tempo")
        return {"tempo del segnale (solo principali; da 101)", ""};
      break;
    case records::kSlowStart:
    case records::kSlowEnd:
      if (a) {
        std::string shown = km_per_hour(value);
        // Only the start cell reports a length: slow_section finds the section's start and end.
        // For a start in cell 10 and an end in cell 13, that is 600 − 450 = 150 m, ending at km
        // 0+600.
        if (cell.type == records::kSlowStart) {
          const SlowSection section = slow_section(cells, index);
          shown += " per " + std::to_string(section.end - section.start) + " m, fino a km " +
                   records::kilometre_text(section.end);
        }
        return {"velocità del rallentamento", shown};
      }
      if (b)
        return {"d_v del rallentamento", ""};
      if (c)
        return {"f_tt del rallentamento", ""};
      break;
    case records::kWarningPoint:
      if (a)
        return {"velocità del rallentamento annunciato", km_per_hour(value)};
      if (b)
        return {"d_v del rallentamento annunciato", ""};
      break;
    case records::kPreWarning:
      if (a)
        return {"cella di preavviso (1 la più vicina al punto di avviso)", ""};
      break;
    case records::kSpeedIndicator:
      // A rank is packed as in sides_speeds.
      if (a || b || c) {
        const char* rank = a ? "A" : b ? "B" : "C";
        return {std::string("velocità del rango ") + rank + " (sinistra / 5 × 100 + destra / 5)",
                sides_speeds(value)};
      }
      // Stripes are packed one digit per side: 21 gives left 2 and right 1.
      if (d)
        return {"strisce: sinistra × 10 + destra", "sinistra " + std::to_string(value / 10) +
                                                       ", destra " + std::to_string(value % 10)};
      break;
    case records::kStationStop:
      // slot_text shows the station's name; slot_named_by hands other callers the same slot.
      if (a)
        return {"slot della stazione nella tabella", slot_text(table, value)};
      break;
    case records::kAbatementWithSpeed:
      if (a)
        return {"velocità dell'abbattimento", km_per_hour(value)};
      break;
    case records::kSignBoard:
      if (a)
        return {"slot del testo del cartello nella tabella", slot_text(table, value)};
      break;
    default:
      break;
  }
  // Cell 1 carries the stamps whatever stands there.
  if (index == 1 && a)
    return {"timbro di formato (5121)", ""};
  if (index == 1 && b)
    return {"codice d'identificazione", ""};
  // A tempo on any occupant other than a signal only gets this general meaning.
  if (field == "tempo")
    return {"tempo (solo nei segnali)", ""};
  // The fallback names the field so that any value still gets a label.
  return {"valore dell'occupante (" + std::string(field) + ")", ""};
}

}  // namespace

// A linear scan over the five names.
bool is_track_field(std::string_view field) {
  for (std::string_view track : kTrackFields) {
    if (track == field)
      return true;
  }
  return false;
}

FieldText describe_track_field(std::string_view field, std::int64_t value) {
  // The limit is stored in units of 5 km/h: 24 gives 120 km/h.
  if (field == "speed_limit")
    return {"limite di velocità della linea (km/h ÷ 5)", km_per_hour(value * 5)};
  if (field == "gradient") {
    // Zero means the gradient is unset. Otherwise it is value − 100 per mille, with "+" added from
    // 100 up: 100 gives "+0 ‰", and 95 gives "-5 ‰", the minus coming from to_string.
    if (value == 0)
      return {"pendenza (‰ + 100)", "non impostata"};
    return {"pendenza (‰ + 100)",
            std::string(value >= 100 ? "+" : "") + std::to_string(value - 100) + " ‰"};
  }
  if (field == "adhesion")
    return {"aderenza", ""};
  // A nonzero terrain is shown only as its raw number.
  if (field == "terrain")
    return {"tipo del tratto di montagna o galleria", value == 0 ? "nessun tratto" : ""};
  if (field == "approach") {
    if (value == 0)
      return {"marcatore di approccio", "nessuno"};
    // (sx × 3 + dx) × 10 + k, k = 1 for the cell nearest the signal or
    // station announced.
    const std::int64_t sides = value / 10;
    return {"marcatore di approccio ((sx × 3 + dx) × 10 + k)",
            "marcatore " + std::to_string(value % 10) + " (1 il più vicino), sx " +
                std::to_string(sides / 3) + ", dx " + std::to_string(sides % 3)};
  }
  // A name outside the track fields gets empty text; describe_cell checks is_track_field before
  // calling.
  return {};
}

std::optional<std::size_t> slot_named_by(const records::CellRecord& cell) {
  // Only station stops and sign boards name a slot, and a negative value_a names none.
  if ((cell.type != records::kStationStop && cell.type != records::kSignBoard) || cell.value_a < 0)
    return std::nullopt;
  return static_cast<std::size_t>(cell.value_a);
}

std::vector<DescribedField> describe_cell(const records::CellArray& cells,
                                          const records::HeaderTable& table, std::size_t index) {
  std::vector<DescribedField> fields;
  // The callback appends each field in the order visit_numbers yields them, so the result keeps
  // the file's field order.
  visit_numbers(cells[index], [&](std::string_view name, std::int64_t value) {
    DescribedField field{name, value, {}};
    // The occupant's name comes from records::cell_type_name, with nothing shown as a meaning
    // beyond it.
    if (name == "type")
      field.text = {"occupante della cella", records::cell_type_name(cells[index].type)};
    else if (is_track_field(name))
      field.text = describe_track_field(name, value);
    else
      field.text = occupant_field(cells, table, index, name, value);
    fields.push_back(std::move(field));
  });
  return fields;
}

}  // namespace scenario::authoring
