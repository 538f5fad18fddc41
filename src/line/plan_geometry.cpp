#include "line/plan_geometry.h"

#include <algorithm>
#include <optional>

#include "line/curvature_classes.h"
#include "text/keyword_match.h"

namespace scenario::line {
namespace {

using records::PlanCourse;

// The plan stops with kErrorPlan once its cursor passes this metre.
constexpr std::int32_t kLastPlanMetre = 1000000;

std::optional<double> curvature_of(const std::string& keyword) {
  for (const auto& curvature_class : kCurvatureClasses) {
    if (text::contains_any_case(keyword, curvature_class.digit))
      return curvature_class.per_metre;
  }
  return std::nullopt;
}

}  // namespace

EntryOutcome compile_curve(LineCompilation& line) {
  const std::int32_t start = line.reader.read_int32();
  const std::int32_t length = line.reader.read_int32();
  if (test_on_track(line, start) != EntryOutcome::kGoOn)
    return EntryOutcome::kEndOfText;
  std::optional<double> c = curvature_of(line.keyword);
  if (!c)
    return line.stop(compiler::kErrorPlan);
  if (text::contains_any_case(line.keyword, "s"))
    c = -*c;

  PlanCourse& plan = *line.records.plan;
  const std::int64_t end = std::int64_t{start} + length;
  if (std::max<std::int64_t>(start, end) > plan.last_metre()) {
    return line.stop_at(compiler::kErrorCurveBeyondPlan, start);
  }
  // Straight on up to the start, then turned up to the end, each metre after
  // the cursor; the plan stops once its cursor passes kLastPlanMetre, where
  // a walk metre by metre would stop.
  plan.lay_straight(std::min<std::int64_t>(std::int64_t{start} + 1, kLastPlanMetre + 1));
  if (plan.cursor() > kLastPlanMetre)
    return line.stop(compiler::kErrorPlan);
  plan.lay_curve(*c, std::min<std::int64_t>(end + 1, kLastPlanMetre + 1));
  if (plan.cursor() > kLastPlanMetre)
    return line.stop(compiler::kErrorPlan);
  return EntryOutcome::kGoOn;
}

void finish_plan(LineCompilation& line) {
  PlanCourse& plan = *line.records.plan;
  plan.lay_straight(plan.last_metre() - 1);
}

}  // namespace scenario::line
