#pragma once

#include <vector>

#include "diagnostics/diagnostic.h"
#include "diagnostics/pass.h"

namespace scenario::diagnostics {

// A timetable no train can keep: between two stations that give times, in
// the order of the run, the time given (from the departure at the first to
// the departure at the second, or its arrival when it is the last station
// of the run) is less than the least running time over the stretch at the
// limits in force (least_running_time) plus the dwell at the second. Said
// at the second station's time, with the stretch and both times.
void add_timetable_feasibility_warnings(const Pass& pass, std::vector<Diagnostic>& out);

}  // namespace scenario::diagnostics
