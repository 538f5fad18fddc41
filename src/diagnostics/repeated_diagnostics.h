#pragma once

#include <cstddef>
#include <vector>

#include "diagnostics/diagnostic.h"

namespace scenario::diagnostics {

// A warning or note of one kind shown on this many rows of a text in full;
// the rest of its kind are told by one note, so that a habit repeated on
// every row (a comma ending each) does not drown the other diagnostics.
inline constexpr std::size_t kShownOfAKind = 3;

// Folds the warnings and notes of `sorted` (sorted by place) beyond the
// first kShownOfAKind of each kind and text into one note of id
// "repeated_diagnostics" at the place of the first one folded, which names
// how many there are and on which lines, and offers, when each of the kind
// has a fix, one fix that applies the first fix of every one of them.
// Errors are never folded. Returns how many diagnostics were folded.
std::size_t fold_repeated(std::vector<Diagnostic>& sorted);

}  // namespace scenario::diagnostics
