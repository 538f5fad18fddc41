#include "records/plan_course.h"

namespace scenario::records {

PlanCourse::PlanCourse(std::int32_t last_metre) : last_metre_(last_metre) {
  if (last_metre < 1)
    throw std::invalid_argument("plan course without metres 0 and 1");
}

void PlanCourse::lay(Stretch stretch, std::int64_t end) {
  if (!started_)
    throw std::logic_error("plan stretch laid before metres 0 and 1");
  if (end <= cursor_)
    return;
  if (end > std::int64_t{last_metre_} + 1)
    throw std::logic_error("plan stretch beyond the last metre");
  stretch.end = static_cast<std::int32_t>(end);
  // A stretch that goes on as the one before lengthens it, so that one
  // plan has one form whatever entries laid it (and compares equal).
  if (!stretches_.empty() && stretches_.back().curved == stretch.curved &&
      stretches_.back().curvature == stretch.curvature) {
    stretches_.back().end = stretch.end;
  } else {
    stretches_.push_back(stretch);
  }
  cursor_ = stretch.end;
}

PlanArray PlanCourse::array() const {
  PlanArray plan(last_metre_);
  if (!started_)
    return plan;
  plan.set_int16(0, PlanArray::kX, 0);
  plan.set_int16(0, PlanArray::kY, 0);
  plan.set_int16(1, PlanArray::kX, 0);
  plan.set_int16(1, PlanArray::kY, 1);
  Walk walk(*this);
  walk.until(cursor_, [&](std::int32_t metre, double x, double y) {
    plan.set_double(metre, PlanArray::kX, x);
    plan.set_double(metre, PlanArray::kY, y);
  });
  return plan;
}

}  // namespace scenario::records
