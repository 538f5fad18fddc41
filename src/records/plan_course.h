#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "records/plan_array.h"

namespace scenario::records {

// The plan of a compiled line as the line compiler lays it: metres 0 and 1
// at the origin heading along +y (16-bit integers), then, metre by metre
// from 2 up to the cursor, straight and curved stretches, each metre
// following from the two before it; every metre from the cursor on unset.
// The course holds the stretches, not the metres: the two million doubles of
// the longest line are computed only when they are asked for, walking the
// stretches in the compiler's exact order of operations (PlanCourse::Walk),
// either into a PlanArray or straight into the line data file as it is
// written. Checking a text then costs no plan at all.
class PlanCourse {
 public:
  // Metres up to `end` (the first metre after the stretch), laid straight
  // on or turned with `curvature` per metre (positive to the right).
  struct Stretch {
    std::int32_t end = 0;
    bool curved = false;
    double curvature = 0;
    bool operator==(const Stretch&) const = default;
  };

  // Metres 0 to last_metre, every element unset. Throws
  // std::invalid_argument for a last metre below 1.
  explicit PlanCourse(std::int32_t last_metre);

  std::int32_t last_metre() const { return last_metre_; }
  // Metres 0 and 1 are set.
  bool started() const { return started_; }
  // The first metre not laid yet: metres 2 to cursor - 1 are doubles.
  std::int32_t cursor() const { return cursor_; }

  // Sets metres 0 and 1.
  void start() { started_ = true; }
  // Lays metres from the cursor up to end - 1 straight on, or turned with
  // `curvature` per metre; nothing when end is not beyond the cursor.
  // Throws std::logic_error before start() or beyond the last metre.
  void lay_straight(std::int64_t end) { lay({.end = 0, .curved = false}, end); }
  void lay_curve(double curvature, std::int64_t end) {
    lay({.end = 0, .curved = true, .curvature = curvature}, end);
  }

  // Computes the laid metres in order, carrying the last two along: the
  // chain of dependent steps is the longest loop of the path (two million
  // values for the longest line).
  class Walk {
   public:
    explicit Walk(const PlanCourse& course) : course_(course) {}

    // The next metre to compute (2 at first, the cursor once done).
    std::int32_t metre() const { return j_; }

    // Calls visit(metre, x, y) for each laid metre from metre() up to
    // min(end, cursor) - 1.
    template <typename Visit>
    void until(std::int32_t end, Visit&& visit) {
      const std::vector<Stretch>& stretches = course_.stretches_;
      if (end > course_.cursor_)
        end = course_.cursor_;
      // The last two metres in locals, not members: a visitor that stores
      // bytes could otherwise be taken to change them, and each step would
      // wait for them to be read back from memory.
      double x0 = x0_, y0 = y0_, x1 = x1_, y1 = y1_;
      std::int32_t j = j_;
      while (j < end) {
        while (stretches[stretch_].end <= j)
          ++stretch_;
        const Stretch& stretch = stretches[stretch_];
        const std::int32_t stop = stretch.end < end ? stretch.end : end;
        if (stretch.curved) {
          const double c = stretch.curvature;
          for (; j < stop; ++j) {
            const double dx = x1 - x0;
            const double dy = y1 - y0;
            x0 = x1;
            y0 = y1;
            x1 = x1 + (dx + c * dy);
            y1 = y1 + (dy - c * dx);
            visit(j, x1, y1);
          }
        } else {
          for (; j < stop; ++j) {
            const double dx = x1 - x0;
            const double dy = y1 - y0;
            x0 = x1;
            y0 = y1;
            x1 = x1 + dx;
            y1 = y1 + dy;
            visit(j, x1, y1);
          }
        }
      }
      x0_ = x0;
      y0_ = y0;
      x1_ = x1;
      y1_ = y1;
      j_ = j;
    }

   private:
    const PlanCourse& course_;
    std::size_t stretch_ = 0;
    std::int32_t j_ = 2;
    double x0_ = 0, y0_ = 0;  // metre j - 2: the origin
    double x1_ = 0, y1_ = 1;  // metre j - 1: one metre along +y
  };

  // Every element, as the line data file lists them, for the tools that
  // read the whole plan.
  PlanArray array() const;

  // The same stretches up to the same cursor: the same plan.
  bool operator==(const PlanCourse&) const = default;

 private:
  void lay(Stretch stretch, std::int64_t end);

  std::int32_t last_metre_;
  bool started_ = false;
  std::int32_t cursor_ = 2;
  std::vector<Stretch> stretches_;
};

}  // namespace scenario::records
