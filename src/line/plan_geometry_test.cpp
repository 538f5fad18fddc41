/*
 * Each test compiles a short line text with compile_text and short_line and then reads its plan
 * array at chosen metres, or compares the whole plans of two compiled texts. Together they check
 * how compile_curve and finish_plan shape the plan: the straight run along Y, right and left turns
 * mirrored in X, the curvature picked from the keyword's digit, curves that start behind the
 * cursor, a keyword with no digit, a curve reaching past the plan's end, and the stop past metre
 * 1000000.
 */
#include "line/plan_geometry.h"

#include <gtest/gtest.h>

#include "compiler/error_codes.h"
#include "line_text_fixture.h"

namespace scenario::line {
namespace {

using namespace compiler;

using records::PlanArray;

// Reads the plan array's X value at a metre; y below does the same for the Y column.
double x(const CompiledLine& line, std::int32_t metre) {
  return line.records.plan->array().value(metre, PlanArray::kX);
}
double y(const CompiledLine& line, std::int32_t metre) {
  return line.records.plan->array().value(metre, PlanArray::kY);
}

TEST(PlanGeometry, TheLineRunsAlongYAndCurvesTurnItRightOrLeft) {
  const CompiledLine straight = compile_text(short_line(""));
  // With no curve, X stays 0 and Y equals the metre.
  EXPECT_EQ(x(straight, 9998), 0.0);
  EXPECT_EQ(y(straight, 9998), 9998.0);
  // finish_plan lays straight only up to last_metre() - 1, which leaves metre 9999 unset here.
  EXPECT_EQ(straight.records.plan->array().kind(9999, PlanArray::kX), PlanArray::Kind::kUnset);

  const CompiledLine right = compile_text(short_line("curvad5,  100,  500\r\n"));
  // An "s" in the keyword, in any case, negates the curvature, so the left curve mirrors the right
  // one in X while Y stays the same.
  const CompiledLine left = compile_text(short_line("curvaS5,  100,  500\r\n"));
  // Metre 100 is the start, and the straight run reaches it, so it is still on the axis; the turn
  // begins at metre 101.
  EXPECT_EQ(x(right, 100), 0.0);
  EXPECT_EQ(x(right, 101), 0.002);  // 0 + (0 + 0.002 × 1)
  EXPECT_GT(x(right, 9998), 1000.0);
  EXPECT_EQ(x(left, 9998), -x(right, 9998));
  EXPECT_EQ(y(left, 9998), y(right, 9998));
}

TEST(PlanGeometry, TheFirstDigitLookedForGivesTheCurvature) {
  const CompiledLine one = compile_text(short_line("curvad1,  100,  500\r\n"));
  // curvature_of returns the first class in kCurvatureClasses whose digit the keyword contains,
  // and the test expects "d61" to give exactly the plan of "d1".
  const CompiledLine sixty_one = compile_text(short_line("curvad61,  100,  500\r\n"));
  EXPECT_EQ(*sixty_one.records.plan, *one.records.plan);
}

TEST(PlanGeometry, ACurveBehindTheCursorIsAppliedOnlyFromTheCursorOn) {
  const CompiledLine overlapping =
      compile_text(short_line("curvad4,  100,  100\r\ncurvad4,  150,  100\r\n"));
  const CompiledLine joined = compile_text(short_line("curvad4,  100,  150\r\n"));
  EXPECT_EQ(overlapping.state().error_code, 0);
  EXPECT_EQ(*overlapping.records.plan, *joined.records.plan);
  // A negative length leaves only the straight run up to the start.
  const CompiledLine negative = compile_text(short_line("curvad4,  100,  -50\r\n"));
  // The end is 100 + (-50) = 50, which is behind the cursor after the straight run to the start,
  // so lay_curve adds no metre.
  EXPECT_EQ(*negative.records.plan, *compile_text(short_line("")).records.plan);
}

TEST(PlanGeometry, ACurveKeywordWithoutDigitStopsWith103) {
  // "curvad" matches no curvature class, so compile_curve stops with kErrorPlan before it touches
  // the plan.
  const CompiledLine line = compile_text(short_line("curvad,  100,  100\r\n"));
  EXPECT_EQ(line.state().error_code, kErrorPlan);
  EXPECT_EQ(line.state().error_position, 0);
  EXPECT_EQ(line.state().line, 4);
  EXPECT_TRUE(line.hand_over.hard_stop);
}

TEST(PlanGeometry, ACurveReachingBeyondThePlanIsRejectedBeforeAnyMetre) {
  // The plan of the short line ends at metre 10000.
  const CompiledLine to_the_end = compile_text(short_line("curvad4,  9900,  100\r\n"));
  EXPECT_EQ(to_the_end.state().error_code, 0);
  EXPECT_EQ(to_the_end.records.plan->array().kind(10000, PlanArray::kX), PlanArray::Kind::kDouble);

  // 9900 + 101 = 10001 passes the last metre. The error is reported at the start, 9900, before
  // lay_straight runs, so even metre 2 stays unset.
  const CompiledLine beyond = compile_text(short_line("curvad4,  9900,  101\r\n"));
  EXPECT_EQ(beyond.state().error_code, kErrorCurveBeyondPlan);
  EXPECT_EQ(beyond.state().error_position, 9900);
  EXPECT_EQ(beyond.state().line, 4);
  EXPECT_TRUE(beyond.hand_over.hard_stop);
  EXPECT_EQ(beyond.records.plan->array().kind(2, PlanArray::kX), PlanArray::Kind::kUnset);
}

TEST(PlanGeometry, ThePlanStopsWith103PastMetre1000000) {
  // The curve runs 999990..1000090. Its end is capped at kLastPlanMetre + 1, so metre 1000000 is
  // laid, the cursor passes it, and the compilation stops with kErrorPlan.
  const CompiledLine line = compile_text(
      "[generale]\r\nlunghezza percorso,    1000000\r\n[curve]\r\ncurvad1,  999990,  100\r\n");
  EXPECT_EQ(line.state().error_code, kErrorPlan);
  EXPECT_TRUE(line.hand_over.hard_stop);
  const PlanArray plan = line.records.plan->array();
  EXPECT_EQ(plan.kind(1000000, PlanArray::kX), PlanArray::Kind::kDouble);
  EXPECT_EQ(plan.kind(1000001, PlanArray::kX), PlanArray::Kind::kUnset);
}

}  // namespace
}  // namespace scenario::line
