// The data of the view page from records set by hand: the plan's program,
// and texts that would end the script element.

#include "tools/view/view_data.h"

#include <gtest/gtest.h>

#include <cmath>

namespace scenario::tools {
namespace {

using records::PlanArray;

// Returns the text from the first `from` up to, not including, the first `to` after it, or to the
// end when no `to` follows; empty when `from` is absent.
std::string between(const std::string& text, const std::string& from, const std::string& to) {
  const auto start = text.find(from);
  if (start == std::string::npos)
    return "";
  const auto end = text.find(to, start + from.size());
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

TEST(ViewData, ThePlanIsTheCompilersWalkAndEveryOtherPointAsItStands) {
  PlanArray plan(8);
  plan.set_int16(0, PlanArray::kX, 0);
  plan.set_int16(0, PlanArray::kY, 0);
  plan.set_int16(1, PlanArray::kX, 0);
  plan.set_int16(1, PlanArray::kY, 1);
  plan.set_double(2, PlanArray::kX, 0);  // straight on
  plan.set_double(2, PlanArray::kY, 2);
  // Two metres turned right by class 4 (0.001 per metre), as the walk does.
  double x0 = 0, y0 = 1, x1 = 0, y1 = 2;
  for (std::int32_t m = 3; m <= 4; ++m) {
    const double dx = x1 - x0, dy = y1 - y0;
    // For metre 3: dx = 0 and dy = 1, so x = 0 + 0 + 0.001 = 0.001 and y = 2 + 1 - 0 = 3.
    const double x = x1 + (dx + 0.001 * dy), y = y1 + (dy - 0.001 * dx);
    plan.set_double(m, PlanArray::kX, x);
    plan.set_double(m, PlanArray::kY, y);
    x0 = x1, y0 = y1, x1 = x, y1 = y;
  }
  plan.set_double(5, PlanArray::kX, 0.5);  // no walk gives this
  plan.set_double(5, PlanArray::kY, 9);
  // JSON has no NaN or infinity, so these come out as the strings "NaN" and "-Infinity".
  plan.set_double(6, PlanArray::kX, std::nan(""));
  plan.set_double(6, PlanArray::kY, -INFINITY);
  const authoring::CompiledFiles scenario{records::HeaderTable{}, records::CellArray(3), plan};
  const std::string json = view_data_json(scenario);
  // The runs cover 2 + 5 + 2 = 9 metres, 0 through last_metre 8: the int16 metres 0 and 1, the
  // double metres 2 to 6, and metres 7 and 8, which are never set.
  const std::string kinds =
      R"([{"kind":2,"metres":2},{"kind":5,"metres":5},{"kind":0,"metres":2}])";
  // Metre 2 follows metres 0 and 1 straight on and metres 3 and 4 follow by 0.001, so each run of
  // walked metres becomes one entry; the "]}" cut ends the slice where the points array and the
  // plan close.
  EXPECT_EQ(between(json, "\"plan\":", "]}"),
            R"("plan":{"last_metre":8,"x_kinds":)" + kinds + R"(,"y_kinds":)" + kinds +
                R"(,"points":[{"x":0,"y":0},{"x":0,"y":1},{"curvature":0,"metres":1},)"
                R"({"curvature":0.001,"metres":2},{"x":0.5,"y":9},{"x":"NaN","y":"-Infinity"},)"
                R"({"x":0,"y":0},{"x":0,"y":0})");
}

TEST(ViewData, NoTextEndsTheScriptElementItStandsIn) {
  records::HeaderTable table{};
  table[80].text = "(</script><b>)";
  records::CellArray cells(3);
  // The board names header slot 80 through value_a, so the text reaches the JSON as its caption.
  cells[2] = {.type = records::kSignBoard, .value_a = 80};
  const std::string json = view_data_json({table, cells, std::nullopt});
  // Checked on the data itself, before script_data_text: "</" must already be absent there.
  EXPECT_EQ(json.find("</"), std::string::npos);
  EXPECT_NE(json.find("(<\\/script><b>)"), std::string::npos);
  EXPECT_NE(json.find("\"plan\":null"), std::string::npos);
}

}  // namespace
}  // namespace scenario::tools
