#pragma once

#include <vector>

#include "diagnostics/diagnostic.h"
#include "diagnostics/pass.h"

namespace scenario::diagnostics {

// The "velocita" and "aderenza" rows of the run text: each gives its value
// from its position on, so they are meant at 0 first and then in
// increasing order. Warns of a first row not at 0 (its value holds from 0
// all the same), a row at a negative position (its value takes the place
// of the previous row's from where that one had reached) and a row at or
// before the previous one (the previous value then holds for one cell).
void add_row_order_warnings(const Pass& pass, std::vector<Diagnostic>& out);

}  // namespace scenario::diagnostics
