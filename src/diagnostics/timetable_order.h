#pragma once

#include <vector>

#include "diagnostics/diagnostic.h"
#include "diagnostics/pass.h"

namespace scenario::diagnostics {

// Station times that go back along the run (one pass through midnight
// aside): the stations are in the order the train reaches them, so a time
// earlier than the one before it is a slip of the hours or of the row.
void add_timetable_order_warnings(const Pass& pass, std::vector<Diagnostic>& out);

}  // namespace scenario::diagnostics
