/*
 * Lays out text labels so that they keep clear of one another. pack_in_rows stacks labels along
 * one axis into rows with leaders, and place_around sets each label in a plane at one of a fixed
 * ring of offsets around its point. Both work greedily in one pass: each label is placed against
 * those already placed, and earlier labels never move. In place_around a growing list of taken
 * boxes, seeded with the obstacles, is scored by overlap_area, while inside rejects any candidate
 * that leaves the bounds.
 */
#include "tools/plot/label_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace scenario::tools {
namespace {

// The intersection's width and height; if either is zero or negative the boxes only touch or lie
// apart, so the area is 0. Example: {0,0,10,10} and {5,5,20,20} give w=5, h=5, area 25.
double overlap_area(const Box& a, const Box& b) {
  const double w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const double h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0.0;
}

// Edges equal to the bounds' edges still count as inside.
bool inside(const Box& box, const Box& bounds) {
  return box.left >= bounds.left && box.right <= bounds.right && box.top >= bounds.top &&
         box.bottom <= bounds.bottom;
}

// Places to try around a point, nearest first: right, left, above, below
// and the diagonals, at growing distances.
std::vector<Point> candidate_offsets(const Size& size) {
  std::vector<Point> offsets;
  const double w = size.width;
  const double h = size.height;
  // Each distance yields eight offsets of the label's top-left corner from its point, 56 in all,
  // tried in this order. For a 50×12 label at d=6, "right" puts the corner at (6,−6), so the label
  // is centred on the point's height. The diagonals use 0.7·d on each axis, so their corner lies
  // about d away.
  for (double d : {6.0, 14.0, 26.0, 42.0, 62.0, 88.0, 120.0}) {
    offsets.push_back({d, -h / 2});                   // right
    offsets.push_back({-d - w, -h / 2});              // left
    offsets.push_back({-w / 2, -d - h});              // above
    offsets.push_back({-w / 2, d});                   // below
    offsets.push_back({d * 0.7, -d * 0.7 - h});       // above right
    offsets.push_back({-d * 0.7 - w, -d * 0.7 - h});  // above left
    offsets.push_back({d * 0.7, d * 0.7});            // below right
    offsets.push_back({-d * 0.7 - w, d * 0.7});       // below left
  }
  return offsets;
}

}  // namespace

std::vector<RowPlacement> pack_in_rows(const std::vector<double>& anchor,
                                       const std::vector<double>& width, double low, double high,
                                       double gap) {
  struct Row {
    std::vector<std::pair<double, double>> labels;  // left and right edges
    std::vector<double> leaders;                    // leaders passing through
  };
  // Indices sorted by anchor, largest first; stable_sort keeps equal anchors in input order.
  std::vector<std::size_t> order(anchor.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return anchor[a] > anchor[b]; });
  std::vector<RowPlacement> placed(anchor.size());
  std::vector<Row> rows;
  for (std::size_t i : order) {
    // Clamping to high−width first and then to low means low wins when a label is wider than the
    // range. Example: anchor 950, width 80, high 1000 gives left 920.
    const double left = std::max(low, std::min(anchor[i], high - width[i]));
    const double right = left + width[i];
    std::size_t row = 0;
    // The search climbs from row 0 and appends an empty row once all rows are tried; an empty row
    // always fits, so the loop ends.
    for (;; ++row) {
      if (row == rows.size())
        rows.emplace_back();
      const Row& here = rows[row];
      const bool label_clear = std::none_of(here.labels.begin(), here.labels.end(), [&](auto& l) {
        return l.first < right + gap && left - gap < l.second;
      });
      const bool leaders_clear =
          std::none_of(here.leaders.begin(), here.leaders.end(),
                       [&](double x) { return x > left - 2 && x < right + 2; });
      if (label_clear && leaders_clear)
        break;
    }
    rows[row].labels.emplace_back(left, right);
    // This label's leader crosses every row below its own at x = anchor. Traced on anchors 100,
    // 120, 140 with width 80 and gap 10: 140 takes row 0; 120 meets [140,220] there and goes to
    // row 1, leaving a leader at 120 in row 0; 100 meets both rows and goes to row 2.
    for (std::size_t below = 0; below < row; ++below)
      rows[below].leaders.push_back(anchor[i]);
    placed[i] = {row, left};
  }
  return placed;
}

std::vector<Point> place_around(const std::vector<Point>& anchors, const std::vector<Size>& sizes,
                                const std::vector<Box>& obstacles, const Box& bounds) {
  // Starts as the obstacles and gains each placed label's box, so later labels avoid earlier ones.
  std::vector<Box> taken = obstacles;
  std::vector<Point> corners;
  for (std::size_t i = 0; i < anchors.size(); ++i) {
    // Infinity lets the first in-bounds candidate win. If no candidate fits the bounds, the
    // label's corner stays at its anchor. sizes must hold an entry for every anchor.
    double least = std::numeric_limits<double>::infinity();
    Point best{anchors[i].x, anchors[i].y};
    for (const Point& offset : candidate_offsets(sizes[i])) {
      const Box box{anchors[i].x + offset.x, anchors[i].y + offset.y,
                    anchors[i].x + offset.x + sizes[i].width,
                    anchors[i].y + offset.y + sizes[i].height};
      if (!inside(box, bounds))
        continue;
      double overlap = 0.0;
      for (const Box& other : taken)
        overlap += overlap_area(box, other);
      // Strictly less, so on a tie the earlier, nearer candidate is kept.
      if (overlap < least) {
        least = overlap;
        best = {box.left, box.top};
      }
      // The first candidate with no overlap at all ends the search.
      if (overlap == 0.0)
        break;
    }
    corners.push_back(best);
    // The chosen box is recorded even when it overlaps, so later labels avoid it too.
    taken.push_back({best.x, best.y, best.x + sizes[i].width, best.y + sizes[i].height});
  }
  return corners;
}

}  // namespace scenario::tools
