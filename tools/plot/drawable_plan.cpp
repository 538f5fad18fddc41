/*
 * Checks a decoded plan before it is drawn: every double-valued x or y element must be finite and
 * within kFarthestDrawnPlanPoint metres of the origin, or a FileDecodeError names the column, the
 * metre and the value. The offset given counts each element's size in the line data file, the
 * whole x column before the y column, so it points into the file, not into the arrays.
 */
#include "tools/plot/drawable_plan.h"

#include <cmath>
#include <cstddef>

#include "authoring/binary_inputs.h"
#include "tools/report/json_writer.h"

namespace scenario::tools {
namespace {

using records::PlanArray;

// The bytes of one element in the line data file (doc/line_data_file.md):
// its 16-bit kind code, then its data.
std::size_t element_size(PlanArray::Kind kind) {
  // An unset element is only its 2-byte kind code; an int16 adds 2 bytes and a double adds 8.
  switch (kind) {
    case PlanArray::Kind::kUnset:
      return 2;
    case PlanArray::Kind::kInt16:
      return 4;
    case PlanArray::Kind::kDouble:
      return 10;
  }
  return 2;
}

bool drawable(double value) {
  return std::isfinite(value) && std::fabs(value) <= kFarthestDrawnPlanPoint;
}

}  // namespace

void refuse_undrawable_plan(const std::string& path, const PlanArray& plan) {
  std::size_t offset = 0;
  for (const int column : {PlanArray::kX, PlanArray::kY}) {
    const auto kinds = plan.kinds(column);
    const auto values = plan.values(column);
    for (std::size_t metre = 0; metre < kinds.size(); ++metre) {
      if (kinds[metre] == PlanArray::Kind::kDouble && !drawable(values[metre])) {
        throw authoring::FileDecodeError(
            path, offset,
            std::string(column == PlanArray::kX ? "x" : "y") + " del metro " +
                std::to_string(metre) + " vale " + shortest_decimal(values[metre]) +
                ": la pianta si disegna solo con numeri finiti entro " +
                shortest_decimal(kFarthestDrawnPlanPoint) + " m dall'origine");
      }
      // The offset grows after the check, so a thrown offset marks where the failing element
      // starts.
      offset += element_size(kinds[metre]);
    }
  }
}

}  // namespace scenario::tools
