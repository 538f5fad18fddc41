/*
 * Builds the Italian phrases that name what occupies a track cell, and which row of which text
 * placed it, for diagnostic messages. `occupant` looks the cell up in the pass's trace, either as
 * it stands now or as it stood before a given entry began. When the trace holds no placement, it
 * falls back to the type in the cell record. A placement with a non-negative entry names that
 * entry's row. A placement without one is a point of the finishing pass, and `owner_entry` follows
 * its `for_cell` link to the row it serves. `occupant_place` turns the same lookup into a related
 * place that points at that row's position field.
 */
#include "diagnostics/occupants.h"

#include "records/kilometre_text.h"
#include "records/track_geometry.h"
#include "text/keyword_match.h"

namespace scenario::diagnostics {
namespace {

// An occupant by its type, with its article ("il segnale") and after "da"
// ("dal segnale").
struct OccupantWords {
  const char* plain;
  const char* after_da;
};

// Gives both phrases for a type. Any type not listed, `kFree` included, gets the "occupante
// sconosciuto" wording.
OccupantWords words_of(std::uint8_t type) {
  switch (type) {
    case records::kSignal:
      return {"il segnale", "dal segnale"};
    case records::kSlowEnd:
      return {"la fine del rallentamento", "dalla fine del rallentamento"};
    case records::kSlowStart:
      return {"l'inizio del rallentamento", "dall'inizio del rallentamento"};
    case records::kWarningPoint:
      return {"il punto di avviso del rallentamento", "dal punto di avviso del rallentamento"};
    case records::kPreWarning:
      return {"una cella di preavviso del rallentamento",
              "da una cella di preavviso del rallentamento"};
    case records::kSpeedIndicator:
      return {"il cartello indicatore di velocità", "dal cartello indicatore di velocità"};
    case records::kStationStop:
      return {"la cella di fermata della stazione", "dalla cella di fermata della stazione"};
    case records::kAbatementWithSpeed:
    case records::kAbatementWithoutSpeed:
      return {"il punto di abbattimento", "dal punto di abbattimento"};
    case records::kSignBoard:
      return {"il cartello con testo", "dal cartello con testo"};
    default:
      return {"un occupante sconosciuto", "da un occupante sconosciuto"};
  }
}

std::string text_named(records::SourceText text) {
  return text == records::SourceText::kRun ? "del testo della corsa" : "del testo della linea";
}

// A `before_entry` of 0 or more asks the trace for the occupant as it was before that entry began;
// -1 asks for the present one.
std::string occupant(const Pass& pass, std::int64_t cell, int before_entry, bool after_da) {
  const TracedPlacement* placement = before_entry >= 0
                                         ? pass.trace.occupant_before(cell, before_entry)
                                         : pass.trace.occupant(cell);
  // With no traced placement, the cell record's own type is named and no row is given. A cell
  // outside 0..last_cell is read as `kFree`; without a track, last_cell is -1, so every cell is.
  if (placement == nullptr) {
    std::uint8_t type = records::kFree;
    if (cell >= 0 && cell <= pass.last_cell())
      type = pass.records.cells[static_cast<std::size_t>(cell)].type;
    const OccupantWords words = words_of(type);
    return after_da ? words.after_da : words.plain;
  }
  // A placement with an entry was made by a row of a text, so that row's place is appended, as in
  // "il segnale della riga 63 del testo della corsa".
  if (placement->entry >= 0) {
    const OccupantWords words = words_of(placement->type);
    return std::string(after_da ? words.after_da : words.plain) + " " +
           entry_place(pass, placement->entry);
  }
  // A point of the finishing pass: for which item it was placed.
  std::string named = after_da ? "da un punto di abbattimento della passata finale"
                               : "un punto di abbattimento della passata finale";
  // The owner is searched from the cell the point was placed for. When that search gives -1, the
  // phrase ends without naming a slow section.
  const int owner = owner_entry(pass, placement->for_cell);
  if (owner >= 0)
    named += " per il rallentamento " + entry_place(pass, owner);
  return named;
}

}  // namespace

// An entry out of range gives an empty string, so callers can concatenate the result without
// checking. The line given is that of the entry's keyword field, not of its values.
std::string entry_place(const Pass& pass, int entry) {
  if (entry < 0 || static_cast<std::size_t>(entry) >= pass.trace.entries.size())
    return "";
  const TracedEntry& traced = pass.trace.entries[static_cast<std::size_t>(entry)];
  const int line = pass.trace.keywords[static_cast<std::size_t>(traced.keyword)].field.span.line;
  return "della riga " + std::to_string(line) + " " + text_named(traced.text);
}

std::string occupied_by(const Pass& pass, std::int64_t cell, int before_entry) {
  return occupant(pass, cell, before_entry, true);
}

std::string occupant_of(const Pass& pass, std::int64_t cell, int before_entry) {
  return occupant(pass, cell, before_entry, false);
}

// Uses the same lookup as `occupant`. It gives nothing when the cell has no traced placement, or
// when no row can be found for a point of the finishing pass.
std::optional<RelatedPlace> occupant_place(const Pass& pass, std::int64_t cell, int before_entry) {
  const TracedPlacement* placement = before_entry >= 0
                                         ? pass.trace.occupant_before(cell, before_entry)
                                         : pass.trace.occupant(cell);
  if (placement == nullptr)
    return std::nullopt;
  const int owner =
      placement->entry >= 0 ? placement->entry : owner_entry(pass, placement->for_cell);
  if (owner < 0)
    return std::nullopt;
  const TracedEntry& traced = pass.trace.entries[static_cast<std::size_t>(owner)];
  const TracedField& position = position_field(pass, owner);
  const std::string at = " a " + std::string(text::trimmed(position.raw)) + " m";
  std::string message;
  // For a row's own occupant, the message names the occupant's type at the row's position. For a
  // finishing-pass point, the position is that of the slow section it serves.
  if (placement->entry >= 0) {
    message = std::string(words_of(placement->type).plain) + at + " occupa " + cell_named(cell);
  } else {
    // `substr(3)` drops the leading "la " of `cell_named`, so the text after "nella" reads "cella
    // N (km ...)".
    message = "la passata finale ha posto nella " + cell_named(cell).substr(3) +
              " un punto di abbattimento per il rallentamento" + at;
  }
  return related_at(pass, traced.text, position, std::move(message));
}

std::string cell_named(std::int64_t cell) {
  return "la cella " + std::to_string(cell) + " (km " +
         records::kilometre_text(records::cell_start_metre(cell)) + ")";
}

// Follows `for_cell` links until it reaches a placement that has an entry. A placement with no
// `for_cell`, or one pointing back at its own cell, ends the search with -1.
int owner_entry(const Pass& pass, std::int64_t cell) {
  const TracedPlacement* placement = pass.trace.occupant(cell);
  if (placement == nullptr)
    return -1;
  if (placement->entry >= 0)
    return placement->entry;
  if (placement->for_cell >= 0 && placement->for_cell != cell)
    return owner_entry(pass, placement->for_cell);
  return -1;
}

}  // namespace scenario::diagnostics
