#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "diagnostics/diagnostic.h"

namespace scenario::diagnostics {

// A warning or note that tells a habit of writing (a comma ending every
// row, empty fields, rows with a value too many, speeds off the 5 km/h
// steps, entries disabled or comments read as entries) is shown on this
// many rows of a text in full; the rest of its kind are told by one note,
// so that the habit does not drown the other diagnostics. Warnings that
// each tell a mistake of their own (a misspelt keyword, an item out of
// order) are all shown.
inline constexpr std::size_t kShownOfAKind = 3;

// Whether diagnostics of this id are folded.
bool tells_a_habit(std::string_view id);

// Folds the warnings and notes of a habit in `sorted` (sorted by place)
// beyond the first kShownOfAKind of each kind and text into one note of id
// "repeated_diagnostics" at the place of the first one folded, which names
// how many there are and on which lines, and offers, when each of the kind
// has a fix, one fix that applies the first fix of every one of them.
// Errors are never folded. Returns how many diagnostics were folded.
std::size_t fold_repeated(std::vector<Diagnostic>& sorted);

}  // namespace scenario::diagnostics
