/*
 * Draws the panel that summarises the scenario and explains the picture's symbols. facts derives a
 * few Italian summary lines from the scenario view. entries pairs each symbol, drawn with the same
 * styles and sizes as the plot's own marks, with its caption. draw_facts_and_legend writes both
 * lists downward from `top`, frames them and returns the bottom edge, so the caller can place what
 * follows below it.
 */
#include "tools/plot/plot_legend.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "records/track_geometry.h"
#include "tools/plot/plot_style.h"

namespace scenario::tools {
namespace {

// Vertical step between legend rows.
constexpr double kLineHeight = 21.0;

// Three decimals with a decimal comma: 12345 m gives "12.345", then "12,345 km".
std::string kilometres(double metres) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", metres / 1000);
  std::string text = buffer;
  std::replace(text.begin(), text.end(), '.', ',');
  return text + " km";
}

// "1 stazione", "2 stazioni".
std::string counted(std::size_t count, std::string_view one, std::string_view many) {
  // Only a count of exactly 1 takes the singular; 0 reads "0 stazioni".
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::vector<std::string> facts(const authoring::ScenarioView& view) {
  std::size_t indicators = 0;
  std::size_t signs = 0;
  // A board with its sign set counts as a sign, any other as an indicator; the ternary picks which
  // counter grows.
  for (const authoring::Board& board : view.boards)
    (board.sign ? signs : indicators) += 1;
  std::size_t tunnels = 0;
  for (const authoring::TerrainStretch& stretch : view.terrain)
    tunnels += stretch.tunnel ? 1 : 0;
  int low = 0, high = 0;
  // Only limits that start before the line's end and have a positive value count. low is 0 until
  // the first such value replaces it. Example: values 80, 0 and 120, all starting inside the line,
  // give low 80 and high 120. If none qualifies, the line reads "da 0 a 0 km/h".
  for (const authoring::Step& step : view.speed_limits) {
    if (step.start < view.line_length && step.value > 0) {
      low = low == 0 ? step.value : std::min(low, step.value);
      high = std::max(high, step.value);
    }
  }
  // Five lines, in this order: length, then stations, signals and slow sections, then boards, then
  // terrain, then speed range.
  return {
      "Lunghezza della linea: " + kilometres(static_cast<double>(view.line_length)),
      counted(view.stations.size(), "stazione", "stazioni") + ", " +
          counted(view.signals.size(), "segnale", "segnali") + ", " +
          counted(view.slow_sections.size(), "rallentamento", "rallentamenti"),
      counted(indicators, "indicatore di velocità", "indicatori di velocità") + ", " +
          counted(signs, "cartello con testo", "cartelli con testo"),
      counted(view.terrain.size(), "tratto di montagna", "tratti di montagna") + ", " +
          std::to_string(tunnels) + " con marcatori di galleria",
      "Velocità di linea da " + std::to_string(low) + " a " + std::to_string(high) + " km/h",
  };
}

// One legend row: a drawer for its symbol and the caption beside it.
struct Entry {
  std::function<void(double x, double y, SvgCanvas&)> symbol;  // centred on x, y
  std::string text;
};

// Each symbol fits within about 12 units of its centre on either axis, so a row of kLineHeight
// holds it. The start, end, station and kilometre marks use the same radii and styles as the plan
// view (7, a 13-wide square, 3.6 and 2.2).
std::vector<Entry> entries() {
  return {
      {[](double x, double y, SvgCanvas& c) { c.circle(x, y, 7, style::kStart); },
       "inizio della linea (pianta)"},
      {[](double x, double y, SvgCanvas& c) {
         // The end-of-line square, 13 units wide, centred on the point.
         c.rect({x - 6.5, y - 6.5, x + 6.5, y + 6.5}, style::kEnd);
       },
       "fine della linea (pianta)"},
      {[](double x, double y, SvgCanvas& c) { c.circle(x, y, 3.6, style::kStation); },
       "stazione, al suo punto della pianta"},
      {[](double x, double y, SvgCanvas& c) { c.circle(x, y, 2.2, style::kKilometreMark); },
       "punto chilometrico della pianta"},
      {[](double x, double y, SvgCanvas& c) {
         // The dashed line with a dot on top stands for a station mark in the distance views.
         c.line(x - 1, y - 7, x - 1, y + 9,
                "stroke=\"#666666\" stroke-width=\"1\" stroke-dasharray=\"3,2\"");
         c.circle(x - 1, y - 7, 2.6, "fill=\"#222222\"");
       },
       "stazione lungo la distanza"},
      {[](double x, double y, SvgCanvas& c) {
         // A closed outline rising from left to right, filled in the height style.
         c.polygon({x - 12, y + 7, x - 12, y + 4, x - 4, y - 1, x + 2, y + 1, x + 12, y - 6, x + 12,
                    y + 7},
                   style::kHeight);
       },
       "quota rispetto all'inizio, dalle pendenze"},
      {[](double x, double y, SvgCanvas& c) {
         // Two boxes side by side: the climb above the centre line on the left, the descent below
         // it on the right.
         c.rect({x - 12, y - 6, x - 1, y + 1}, style::kClimb);
         c.rect({x + 1, y + 1, x + 12, y + 6}, style::kDescent);
       },
       "pendenza in salita / in discesa"},
      {[](double x, double y, SvgCanvas& c) {
         // A step up from a lower to a higher level, drawn as the line speed.
         c.polyline({x - 12, y + 4, x - 2, y + 4, x - 2, y - 4, x + 12, y - 4}, style::kLineSpeed);
       },
       "limite di velocità della linea"},
      {[](double x, double y, SvgCanvas& c) {
         // A level that drops into a lower stretch and comes back, the shape of a slow section's
         // dip.
         c.polyline(
             {x - 12, y - 5, x - 6, y - 5, x - 6, y + 5, x + 6, y + 5, x + 6, y - 5, x + 12, y - 5},
             style::kSlowDip);
       },
       "rallentamento: la velocità scende alla sua"},
      {[](double x, double y, SvgCanvas& c) {
         c.rect({x - 5, y - 5, x + 5, y + 5}, style::kSlow);
       },
       "tratto del rallentamento"},
      {[](double x, double y, SvgCanvas& c) {
         c.polygon({x, y - 7, x + 6, y + 5, x - 6, y + 5}, style::kWarning);
       },
       "punto di avviso del rallentamento"},
      {[](double x, double y, SvgCanvas& c) { c.circle(x, y, 2.6, style::kAbatement); },
       "punto di abbattimento della velocità"},
      {[](double x, double y, SvgCanvas& c) {
         c.line(x, y + 8, x, y - 6, style::kSignalMast);
         c.rect({x - 3, y - 10, x + 3, y - 3}, style::kMainSignal);
       },
       "segnale principale"},
      {[](double x, double y, SvgCanvas& c) {
         c.line(x, y + 8, x, y - 6, style::kSignalMast);
         c.polygon({x, y - 11, x + 4, y - 6.5, x, y - 2, x - 4, y - 6.5}, style::kDistantSignal);
       },
       "segnale di avviso"},
      {[](double x, double y, SvgCanvas& c) {
         c.rect({x - 3.5, y - 3.5, x + 3.5, y + 3.5}, style::kIndicator);
       },
       "indicatore di velocità"},
      {[](double x, double y, SvgCanvas& c) {
         c.polygon({x, y - 7, x + 6, y, x, y + 7, x - 6, y}, style::kSignBoard);
       },
       "cartello con testo"},
      {[](double x, double y, SvgCanvas& c) {
         c.rect({x - 12, y - 5, x + 12, y + 5}, style::kTunnel);
       },
       "galleria (tratto con marcatori, 200 m o più)"},
      {[](double x, double y, SvgCanvas& c) {
         c.rect({x - 12, y - 5, x + 12, y + 5}, style::kRelief);
       },
       "altro tratto di montagna o galleria corta"},
      {[](double x, double y, SvgCanvas& c) {
         // Right curves above the centre line and left curves below it.
         c.rect({x - 12, y - 7, x - 1, y}, style::kRightCurve);
         c.rect({x + 1, y, x + 12, y + 5}, style::kLeftCurve);
       },
       "curva a destra / a sinistra, alta come la classe"},
      {[](double x, double y, SvgCanvas& c) {
         c.polyline({x - 12, y + 3, x, y + 3, x, y - 4, x + 12, y - 4}, style::kAdhesion);
       },
       "aderenza"},
      {[](double x, double y, SvgCanvas& c) {
         // The caption below gives the track length beyond the line, kTrackBeyondLine divided by
         // 1000, as a whole number.
         c.rect({x - 12, y - 7, x + 12, y + 7}, style::kTail);
       },
       "binario oltre la fine della linea (" + std::to_string(records::kTrackBeyondLine / 1000) +
           " km)"},
  };
}

}  // namespace

double draw_facts_and_legend(const authoring::ScenarioView& view, double left, double right,
                             double top, SvgCanvas& canvas) {
  // The title's baseline sits 16 below `top`. Each heading is followed by a 22-unit step, each
  // fact by 19, and the legend heading by a further 18.
  double y = top + 16;
  canvas.text(left, y, "Lo scenario", {.size = 14, .bold = true});
  y += 22;
  for (const std::string& fact : facts(view)) {
    canvas.text(left, y, fact, {.size = 12});
    y += 19;
  }
  y += 18;
  canvas.text(left, y, "Legenda", {.size = 14, .bold = true});
  y += 22;
  for (const Entry& entry : entries()) {
    // The symbol is centred 14 units in and 4 above the text's baseline, level with the middle of
    // the 12-unit text; the text starts 36 units in.
    entry.symbol(left + 14, y - 4, canvas);
    canvas.text(left + 36, y, entry.text, {.size = 12});
    y += kLineHeight;
  }
  // The frame reaches 12 left of `left` and 6 above `top`, and down to the last row's y; its right
  // edge comes from the caller.
  canvas.rect({left - 12, top - 6, right, y}, "fill=\"none\" stroke=\"#cccccc\"");
  // The y after the last legend row, which is also the frame's bottom.
  return y;
}

}  // namespace scenario::tools
