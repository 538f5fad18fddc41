#pragma once

#include <string>

#include "records/plan_array.h"

namespace scenario::tools {

// The farthest from the origin, in metres, that a plan point may lie for
// the plan view to draw it: the compiler's plan of its longest line stays
// within a thousandth of it, and the drawing's arithmetic (the box around
// the line, its scale) stays finite for anything within it.
inline constexpr double kFarthestDrawnPlanPoint = 1e9;

// Refuses a plan that the plan view cannot draw: one holding a value that
// is not a finite number (NaN, an infinity) or lies beyond
// kFarthestDrawnPlanPoint. Throws authoring::FileDecodeError naming `path`, the byte
// of the line data file where the first such element begins, its metre,
// column and value. A plan that passes gives a picture whose every number
// is finite.
void refuse_undrawable_plan(const std::string& path, const records::PlanArray& plan);

}  // namespace scenario::tools
