#pragma once

#include <cstddef>

namespace scenario::docs {

// How many characters of a station name the cells of the driver documents
// hold: the train sheet and the slow order the tool writes for an author's
// run, and the check that warns of a name wider than them.

// The "Localita' di Servizio" cell of a timetable row.
inline constexpr std::size_t kSheetPlaceWidth = 28;
// The names of the first and the last station after "da: " and "a: ", up
// to the right box of the identity band.
inline constexpr std::size_t kSheetTerminalWidth = 22;
// The "FRA LE STAZIONI" cell of the slow order, which shortens what is wider.
inline constexpr std::size_t kSlowOrderPlacesWidth = 28;

}  // namespace scenario::docs
