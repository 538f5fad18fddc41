#pragma once

#include <vector>

#include "diagnostics/diagnostic.h"
#include "diagnostics/pass.h"

namespace scenario::diagnostics {

// Times that do not exist: hours of 24 and over, minutes or seconds of 60
// and over, or a negative part, in a station's departure or in "orologio".
// The compile adds them up all the same (minute 75 of 7 is 8:15), and the
// documents refuse them.
void add_time_value_warnings(const Pass& pass, std::vector<Diagnostic>& out);

}  // namespace scenario::diagnostics
