/*
 * Chooses round tick steps: nice_step tries 1, 2 and 5 times a power of ten, raising the power
 * until the step fits, and nice_ticks lists that step's multiples from low to high.
 */
#include "tools/plot/plot_scale.h"

#include <cmath>

namespace scenario::tools {

double nice_step(double low, double high, int most) {
  const double span = high > low ? high - low : 1.0;
  double power = std::pow(10.0, std::floor(std::log10(span / most)));
  while (true) {
    for (double factor : {1.0, 2.0, 5.0}) {
      if (span / (factor * power) <= most)
        return factor * power;
    }
    power *= 10.0;
  }
}

std::vector<double> nice_ticks(double low, double high, int most) {
  const double step = nice_step(low, high, most);
  std::vector<double> ticks;
  // The 1e-9 tolerances keep ends lost to rounding and turn near-zero sums into an exact 0.
  for (double tick = std::ceil(low / step - 1e-9) * step; tick <= high + step * 1e-9; tick += step)
    ticks.push_back(std::abs(tick) < step * 1e-9 ? 0.0 : tick);
  return ticks;
}

}  // namespace scenario::tools
