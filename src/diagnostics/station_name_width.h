#pragma once

#include <vector>

#include "diagnostics/diagnostic.h"
#include "diagnostics/pass.h"

namespace scenario::diagnostics {

// A station name wider than its cell in the driver documents
// (docs/name_widths.h): the timetable row's place, the heading of the
// first and the last station; `documents` and `package` refuse such a run,
// and the slow order shortens the name.
void add_station_name_width_warnings(const Pass& pass, std::vector<Diagnostic>& out);

}  // namespace scenario::diagnostics
