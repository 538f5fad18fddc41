/*
 * Draws the distance profiles of a scenario into an SVG canvas as one column of stacked panels and
 * lanes sharing a single Frame that maps metres from 0 to shown_distance onto left to right.
 * draw_profiles drives the rest: it measures the station-name rows on a scratch canvas, then calls
 * each panel function with the running top, each returning its bottom so the next starts a fixed
 * gap below. Most panels skip an item whose start lies outside the frame and clamp its end to the
 * frame. Station lines and the tail shading go over everything, and the distance axis closes the
 * column.
 */
#include "tools/plot/profile_view.h"

#include <algorithm>
#include <cmath>

#include "tools/plot/label_layout.h"
#include "tools/plot/plot_scale.h"
#include "tools/plot/plot_style.h"

namespace scenario::tools {
namespace {

// Sizes are in drawing units; kRowHeight is the pitch between rows of station names and
// kLaneHeight the height of each marker lane.
constexpr double kStationLabelSize = 11.0;
constexpr double kBoardLabelSize = 10.0;
constexpr double kTickSize = 10.5;
constexpr double kRowHeight = 15.0;
constexpr double kPanelGap = 14.0;
constexpr double kLaneHeight = 24.0;

// Panel titles are set vertical and centred so they run upwards along the panel's middle; tick
// labels are end-anchored so each ends just left of the frame.
const TextStyle kTitle{.size = 12, .anchor = Anchor::kMiddle, .bold = true, .vertical = true};
const TextStyle kTick{.size = kTickSize, .anchor = Anchor::kEnd, .fill = style::kMuted};
const TextStyle kLaneName{.size = 11, .anchor = Anchor::kEnd, .fill = style::kInk};

// What every panel shares: the distance scale and the horizontal extent.
struct Frame {
  // Set in draw_profiles to map 0 m to left and distance to right.
  Scale x;
  double left;
  double right;
  double distance;  // metres shown

  // Both ends count as shown, so an item starting exactly at 0 or at distance is drawn.
  bool shows(double position) const { return position >= 0 && position <= distance; }
  // Clamping before mapping makes a stretch running past either end stop at the frame's edge
  // instead of spilling outside it.
  double clamped_x(double position) const { return x(std::clamp(position, 0.0, distance)); }
};

// The panel's frame, its title turned upwards in the margin left of the
// value ticks.
void panel_frame(const Frame& frame, double top, double bottom, std::string_view title,
                 SvgCanvas& canvas) {
  // The title sits 46 units left of the frame, clear of the tick labels that end 6 units left of
  // it.
  canvas.text(frame.left - 46, (top + bottom) / 2, title, kTitle);
  canvas.rect({frame.left, top, frame.right, bottom}, style::kFrame);
}

void vertical_grid(const Frame& frame, double top, double bottom, SvgCanvas& canvas) {
  // Grid lines fall on round kilometre values, at most 20 steps over the distance; the distance
  // axis labels the same ticks, so each line meets a label.
  for (double km : nice_ticks(0, frame.distance / 1000, 20)) {
    const double x = frame.x(km * 1000);
    canvas.line(x, top, x, bottom, style::kGrid);
  }
}

void value_ticks(const Frame& frame, const Scale& y, const std::vector<double>& ticks,
                 SvgCanvas& canvas) {
  for (double value : ticks) {
    canvas.line(frame.left, y(value), frame.right, y(value), style::kGrid);
    // The +4 lowers the baseline so the label lines up with its grid line rather than sitting
    // above it.
    canvas.text(frame.left - 6, y(value) + 4, svg_number(value), kTick);
  }
}

// Station names over the panels, in rows, each with a leader down to
// `axis`. Returns the top of the rows.
double draw_station_names(const authoring::ScenarioView& view, const Frame& frame, double axis,
                          SvgCanvas& canvas) {
  const TextStyle label{.size = kStationLabelSize};
  std::vector<double> anchors;
  std::vector<double> widths;
  for (const authoring::Station& station : view.stations) {
    anchors.push_back(frame.clamped_x(station.position));
    // Only the width is wanted, so the box is measured at the origin.
    widths.push_back(text_box(0, 0, station.name, label).width());
  }
  // The results are read back by index alongside anchors and stations; the right bound lies 30
  // units past the frame, so the last names may overrun it a little.
  const auto placed = pack_in_rows(anchors, widths, frame.left, frame.right + 30, 10);
  std::size_t rows = 0;
  for (const RowPlacement& p : placed)
    rows = std::max(rows, p.row + 1);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    // Row 0 sits 6 units above the axis and each further row one kRowHeight higher; the leader
    // runs from the dot on the axis up to just below the name.
    const double baseline = axis - 6 - static_cast<double>(placed[i].row) * kRowHeight;
    canvas.line(anchors[i], axis, anchors[i], baseline + 2, style::kLeader);
    canvas.circle(anchors[i], axis, 2.2, "fill=\"#222222\"");
    canvas.text(placed[i].left + 2, baseline, view.stations[i].name, label);
  }
  // Leaves 4 units above the highest row; with three rows and axis 0 this gives -6 - 45 - 4 = -55,
  // and with no stations -10.
  return axis - 6 - static_cast<double>(rows) * kRowHeight - 4;
}

void station_lines(const authoring::ScenarioView& view, const Frame& frame, double top,
                   double bottom, SvgCanvas& canvas) {
  // Dashed guides at each station run across every panel and lane, so they need the lanes' bottom
  // before they can be drawn.
  for (const authoring::Station& station : view.stations) {
    const double x = frame.clamped_x(station.position);
    canvas.line(x, top, x, bottom, style::kStationLine);
  }
}

double draw_height(const authoring::ScenarioView& view, const Frame& frame, double top,
                   SvgCanvas& canvas) {
  const double bottom = top + 150;
  panel_frame(frame, top, bottom, "Quota (m)", canvas);
  vertical_grid(frame, top, bottom, canvas);
  const auto& points = view.heights;
  // The range starts at 0 to 1 and only widens, so it always includes 0 and stays non-empty when
  // there are no points.
  double low = 0, high = 1;
  for (const authoring::HeightPoint& point : points) {
    low = std::min(low, point.height);
    high = std::max(high, point.height);
  }
  const std::vector<double> ticks = nice_ticks(low, high, 5);
  const double step = nice_step(low, high, 5);
  // Ends are rounded out to multiples of the step and mapped upside down, low near the bottom;
  // heights from 0 to 437 give step 100 and a scale from 0 to 500.
  const Scale y{std::floor(low / step) * step, std::ceil(high / step) * step, bottom - 4, top + 8};
  value_ticks(frame, y, nice_ticks(y.value_low, y.value_high, 5), canvas);
  if (points.empty())
    return bottom;
  // The outline starts and ends on the scale's floor under the first and last points, closing the
  // height profile into a filled area.
  std::vector<double> area{frame.clamped_x(points.front().position), y(y.value_low)};
  for (const authoring::HeightPoint& point : points) {
    area.push_back(frame.clamped_x(point.position));
    area.push_back(y(point.height));
  }
  area.push_back(frame.clamped_x(points.back().position));
  area.push_back(y(y.value_low));
  canvas.polygon(area, style::kHeight);
  return bottom;
}

double draw_gradient(const authoring::ScenarioView& view, const Frame& frame, double top,
                     SvgCanvas& canvas) {
  const double bottom = top + 110;
  panel_frame(frame, top, bottom, "Pendenza (‰)", canvas);
  vertical_grid(frame, top, bottom, canvas);
  // At least ±5 is shown, and the limit rounds up to a multiple of 5 so the scale is symmetric
  // about 0; a steepest step of 12 gives ±15, ticked at -10, 0 and 10.
  int steepest = 5;
  for (const authoring::Step& step : view.gradients)
    steepest = std::max(steepest, std::abs(step.value));
  const double limit = std::ceil(steepest / 5.0) * 5;
  const Scale y{-limit, limit, bottom - 6, top + 6};
  value_ticks(frame, y, nice_ticks(-limit, limit, 4), canvas);
  std::vector<double> outline;
  for (const authoring::Step& step : view.gradients) {
    // A step starting outside the frame is left out; one starting inside is cut at the right edge.
    if (!frame.shows(static_cast<double>(step.start)))
      continue;
    const double x1 = frame.clamped_x(static_cast<double>(step.start));
    const double x2 = frame.clamped_x(static_cast<double>(step.end));
    const double yv = y(step.value);
    if (step.value != 0) {
      // Each non-zero step gets a bar between its value and the zero line, coloured by its sign; a
      // level step adds only to the outline.
      canvas.rect({x1, std::min(yv, y(0)), x2, std::max(yv, y(0))},
                  step.value > 0 ? style::kClimb : style::kDescent);
    }
    // All steps join in one polyline, so the change between two adjacent steps draws as a vertical
    // riser at their boundary.
    outline.insert(outline.end(), {x1, yv, x2, yv});
  }
  // The zero line is drawn after the bars so it stays visible over them.
  canvas.line(frame.left, y(0), frame.right, y(0), "stroke=\"#888888\" stroke-width=\"1\"");
  canvas.polyline(outline, style::kGradientLine);
  return bottom;
}

// The line's speed limit at `position`, 0 where no cell has one.
int speed_limit_at(const authoring::ScenarioView& view, std::int64_t position) {
  // Ranges are half-open, start included and end excluded, and the first matching step wins.
  for (const authoring::Step& step : view.speed_limits) {
    if (position >= step.start && position < step.end)
      return step.value;
  }
  return 0;
}

// The speed the train may run at along the line: the line's limit, down to
// a slow section's speed over its length.
std::vector<authoring::Step> speeds_with_slow_sections(const authoring::ScenarioView& view) {
  std::vector<authoring::Step> speeds;
  for (const authoring::Step& step : view.speed_limits) {
    // `at` is how far this limit step is already covered; it only moves forward as slow sections
    // are cut in.
    std::int64_t at = step.start;
    for (const authoring::SlowSection& section : view.slow_sections) {
      // A section outside this step, or no slower than its limit, leaves the limit as it is; the
      // pieces follow position when slow_sections is ordered by start.
      if (section.end <= at || section.start >= step.end || section.speed >= step.value)
        continue;
      const std::int64_t start = std::max(at, section.start);
      const std::int64_t end = std::min(step.end, section.end);
      if (start > at)
        speeds.push_back({at, start, step.value});
      // A limit of 100 over 0–1000 m with a 60 section over 300–400 m gives {0,300,100},
      // {300,400,60} and {400,1000,100}.
      speeds.push_back({start, end, section.speed});
      at = end;
    }
    // Whatever of the step lies past the last slow section keeps the line's limit.
    if (at < step.end)
      speeds.push_back({at, step.end, step.value});
  }
  return speeds;
}

double draw_speeds(const authoring::ScenarioView& view, const Frame& frame, double top,
                   SvgCanvas& canvas) {
  const double bottom = top + 170;
  panel_frame(frame, top, bottom, "Velocità (km/h)", canvas);
  vertical_grid(frame, top, bottom, canvas);
  // Only limits starting inside the frame count towards the scale, with 40 as the least.
  int fastest = 40;
  for (const authoring::Step& step : view.speed_limits) {
    if (frame.shows(static_cast<double>(step.start)))
      fastest = std::max(fastest, step.value);
  }
  // The top lies at least 10 km/h above the fastest limit, rounded up to a multiple of 20: 100
  // gives 120, and the floor of 40 gives 60.
  const double high = std::ceil((fastest + 10) / 20.0) * 20;
  const Scale y{0, high, bottom, top + 4};
  value_ticks(frame, y, nice_ticks(0, high, 5), canvas);
  std::vector<double> line;
  // The plotted line already steps down over each slow section, so the highlighted dips below lie
  // on top of it.
  for (const authoring::Step& step : speeds_with_slow_sections(view)) {
    if (!frame.shows(static_cast<double>(step.start)))
      continue;
    const double yv = y(step.value);
    line.insert(line.end(), {frame.clamped_x(static_cast<double>(step.start)), yv,
                             frame.clamped_x(static_cast<double>(step.end)), yv});
  }
  canvas.polyline(line, style::kLineSpeed);
  // Each slow section's dip drawn over the line in its colour, its speed
  // under it.
  const TextStyle slow_label{
      .size = 10.5, .anchor = Anchor::kMiddle, .bold = true, .fill = style::kSlowColour};
  for (const authoring::SlowSection& section : view.slow_sections) {
    if (!frame.shows(static_cast<double>(section.start)))
      continue;
    double x1 = frame.clamped_x(static_cast<double>(section.start));
    double x2 = frame.clamped_x(static_cast<double>(section.end));
    // A section narrower than 4 units is widened to 4 around its middle so its dip stays visible.
    if (x2 - x1 < 4) {
      const double middle = (x1 + x2) / 2;
      x1 = middle - 2;
      x2 = middle + 2;
    }
    // The sides rise to the limit in force at the section's first and last metre; end - 1 because
    // ranges exclude their end, kept no lower than start for an empty section. Where no limit
    // covers the point, speed_limit_at gives 0 and that side reaches the panel's floor.
    const double before = y(speed_limit_at(view, section.start));
    const double after = y(speed_limit_at(view, std::max(section.start, section.end - 1)));
    canvas.polyline({x1, before, x1, y(section.speed), x2, y(section.speed), x2, after},
                    style::kSlowDip);
    // The speed is written 14 units under the dip's floor.
    canvas.text((x1 + x2) / 2, y(section.speed) + 14, std::to_string(section.speed), slow_label);
  }
  return bottom;
}

// The class of the curve along the distance, from the plan: bars above the
// axis for curves to the right, below it for curves to the left, as tall
// as their class.
double draw_curvature(const authoring::ScenarioView& view, const Frame& frame, double top,
                      SvgCanvas& canvas) {
  const double bottom = top + 84;
  panel_frame(frame, top, bottom, "Curvatura", canvas);
  vertical_grid(frame, top, bottom, canvas);
  const double middle = (top + bottom) / 2;
  // Half the panel less a 4-unit margin is split into six, so class 6 reaches 4 units from the
  // frame; at height 84 a unit is 38/6, about 6.3.
  const double unit = (middle - top - 4) / 6;
  // The two letters label the upper and lower halves, where right and left curves are drawn.
  canvas.text(frame.left - 6, top + 12, "d", kTick);
  canvas.text(frame.left - 6, bottom - 4, "s", kTick);
  canvas.line(frame.left, middle, frame.right, middle, "stroke=\"#888888\" stroke-width=\"1\"");
  // Without a plan no bars are drawn and a note stands in the middle instead.
  if (!view.plan) {
    canvas.text((frame.left + frame.right) / 2, middle - 6, "nessun dato di linea",
                {.size = 11, .anchor = Anchor::kMiddle, .fill = style::kMuted});
    return bottom;
  }
  for (const authoring::CurveStretch& curve : view.curves) {
    // Class 0 draws nothing; a positive side draws above the axis, any other side below it.
    if (curve.curve_class == 0 || !frame.shows(static_cast<double>(curve.start)))
      continue;
    const double x1 = frame.clamped_x(static_cast<double>(curve.start));
    // The 0.8-unit minimum width keeps very short curves visible.
    const double x2 = std::max(frame.clamped_x(static_cast<double>(curve.end)), x1 + 0.8);
    const double h = unit * curve.curve_class;
    canvas.rect(
        {x1, curve.side > 0 ? middle - h : middle, x2, curve.side > 0 ? middle : middle + h},
        curve.side > 0 ? style::kRightCurve : style::kLeftCurve);
  }
  return bottom;
}

double draw_adhesion(const authoring::ScenarioView& view, const Frame& frame, double top,
                     SvgCanvas& canvas) {
  const double bottom = top + 70;
  panel_frame(frame, top, bottom, "Aderenza", canvas);
  vertical_grid(frame, top, bottom, canvas);
  // At least 1, so the scale never has zero height; a highest of 7 gives step 5, top 10 and ticks
  // 0, 5 and 10.
  int highest = 1;
  for (const authoring::Step& step : view.adhesions)
    highest = std::max(highest, step.value);
  const double step = nice_step(0, highest, 2);
  const double high = std::ceil(highest / step) * step;
  const Scale y{0, high, bottom - 4, top + 6};
  value_ticks(frame, y, nice_ticks(0, high, 2), canvas);
  std::vector<double> line;
  for (const authoring::Step& step : view.adhesions) {
    if (!frame.shows(static_cast<double>(step.start)))
      continue;
    line.insert(line.end(), {frame.clamped_x(static_cast<double>(step.start)), y(step.value),
                             frame.clamped_x(static_cast<double>(step.end)), y(step.value)});
  }
  canvas.polyline(line, style::kAdhesion);
  return bottom;
}

// Beyond the line's length the track runs on for the cells' 7000 m: that
// stretch shaded over every panel, and named under the distance axis.
void draw_tail(const authoring::ScenarioView& view, const Frame& frame, double top, double bottom,
               SvgCanvas& canvas) {
  // Nothing is shaded when the length is not positive or lies past the shown distance;
  // draw_distance_axis tests the same condition for its note.
  if (view.line_length <= 0 || !frame.shows(static_cast<double>(view.line_length)))
    return;
  const double x = frame.x(static_cast<double>(view.line_length));
  // The shading runs from the line's end to the frame's right edge over the whole height passed
  // in, from the first panel down to the lanes.
  canvas.rect({x, top, frame.right, bottom}, style::kTail);
  canvas.line(x, top, x, bottom, style::kTailEdge);
}

// sx picks the head: 2 a rectangle, 1 a diamond, any other value a circle, each on a 14-unit mast
// rising from base.
void signal_symbol(double x, double base, int sx, SvgCanvas& canvas) {
  canvas.line(x, base, x, base - 14, style::kSignalMast);
  if (sx == 2) {
    canvas.rect({x - 3, base - 18, x + 3, base - 11}, style::kMainSignal);
  } else if (sx == 1) {
    canvas.polygon({x, base - 19, x + 4, base - 14.5, x, base - 10, x - 4, base - 14.5},
                   style::kDistantSignal);
  } else {
    canvas.circle(x, base - 14.5, 3, style::kOtherSignal);
  }
}

void lane(const Frame& frame, double top, double bottom, std::string_view name, SvgCanvas& canvas) {
  canvas.rect({frame.left, top, frame.right, bottom}, "fill=\"#fafafa\" stroke=\"#dddddd\"");
  // The name is end-anchored 8 units left of the lane, in the margin where the panels' tick labels
  // stand.
  canvas.text(frame.left - 8, (top + bottom) / 2 + 4, name, kLaneName);
}

double draw_lanes(const authoring::ScenarioView& view, const Frame& frame, double top,
                  SvgCanvas& canvas) {
  // y is the running top of the next lane; each lane is kLaneHeight tall with 6 units between
  // lanes, except after the boards, whose captions push the next lane further down.
  double y = top;
  // Signals.
  lane(frame, y, y + kLaneHeight, "Segnali", canvas);
  for (const authoring::Signal& signal : view.signals) {
    // Point markers are skipped outside the frame rather than clamped, so none pile up at its
    // edges.
    if (frame.shows(static_cast<double>(signal.position)))
      signal_symbol(frame.x(static_cast<double>(signal.position)), y + kLaneHeight - 2, signal.sx,
                    canvas);
  }
  y += kLaneHeight + 6;

  // Slow sections, their warning points and the abatement points.
  lane(frame, y, y + kLaneHeight, "Rallentamenti", canvas);
  const double middle = y + kLaneHeight / 2;
  for (const authoring::SlowSection& section : view.slow_sections) {
    if (!frame.shows(static_cast<double>(section.start)))
      continue;
    double x1 = frame.clamped_x(static_cast<double>(section.start));
    // Bars are at least 4 units wide; a warning triangle is drawn only when the section has a
    // warning point inside the frame.
    double x2 = std::max(frame.clamped_x(static_cast<double>(section.end)), x1 + 4);
    canvas.rect({x1, middle - 5, x2, middle + 5}, style::kSlow);
    if (section.warning && frame.shows(static_cast<double>(*section.warning))) {
      const double wx = frame.x(static_cast<double>(*section.warning));
      canvas.polygon({wx, middle - 7, wx + 6, middle + 5, wx - 6, middle + 5}, style::kWarning);
    }
  }
  for (std::int64_t point : view.abatement_points) {
    if (frame.shows(static_cast<double>(point)))
      canvas.circle(frame.x(static_cast<double>(point)), middle, 2.6, style::kAbatement);
  }
  y += kLaneHeight + 6;

  // Boards: speed indicators and sign boards, the latter with their texts.
  lane(frame, y, y + kLaneHeight, "Cartelli", canvas);
  const double board_middle = y + kLaneHeight / 2;
  std::vector<double> anchors;
  std::vector<double> widths;
  std::vector<std::string> captions;
  const TextStyle caption{.size = kBoardLabelSize, .fill = style::kBoardColour};
  // Speed indicators first, sign boards over them where they stand close.
  for (const authoring::Board& board : view.boards) {
    if (board.sign || !frame.shows(static_cast<double>(board.position)))
      continue;
    const double x = frame.x(static_cast<double>(board.position));
    canvas.rect({x - 3.5, board_middle - 3.5, x + 3.5, board_middle + 3.5}, style::kIndicator);
  }
  for (const authoring::Board& board : view.boards) {
    if (!board.sign || !frame.shows(static_cast<double>(board.position)))
      continue;
    const double x = frame.x(static_cast<double>(board.position));
    canvas.polygon(
        {x, board_middle - 7, x + 6, board_middle, x, board_middle + 7, x - 6, board_middle},
        style::kSignBoard);
    anchors.push_back(x);
    // Only sign boards are collected, so indicators get no caption; each caption's width gets 4
    // units of padding.
    widths.push_back(text_box(0, 0, board.text, caption).width() + 4);
    captions.push_back(board.text);
  }
  const double lane_bottom = y + kLaneHeight;
  const auto placed = pack_in_rows(anchors, widths, frame.left, frame.right, 12);
  std::size_t rows = 0;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    rows = std::max(rows, placed[i].row + 1);
    // Caption rows start 14 units under the lane and step down 14 each; the leader runs from the
    // diamond's lower tip to just above its caption.
    const double baseline = lane_bottom + 14 + static_cast<double>(placed[i].row) * 14;
    canvas.line(anchors[i], board_middle + 7, anchors[i], baseline - 9, style::kLeader);
    canvas.text(placed[i].left + 2, baseline, captions[i], caption);
  }
  // The next lane starts below the caption rows plus 10: two rows put it 38 units below this lane,
  // none only 10.
  y = lane_bottom + static_cast<double>(rows) * 14 + 10;

  // Terrain: tunnels and other stretches.
  lane(frame, y, y + kLaneHeight, "Gallerie", canvas);
  for (const authoring::TerrainStretch& stretch : view.terrain) {
    if (!frame.shows(static_cast<double>(stretch.start)))
      continue;
    const double x1 = frame.clamped_x(static_cast<double>(stretch.start));
    // Stretches are at least 1.5 units wide; tunnels and other stretches differ only in fill.
    const double x2 = std::max(frame.clamped_x(static_cast<double>(stretch.end)), x1 + 1.5);
    canvas.rect({x1, y + 5, x2, y + kLaneHeight - 5},
                stretch.tunnel ? style::kTunnel : style::kRelief);
  }
  return y + kLaneHeight;
}

double draw_distance_axis(const authoring::ScenarioView& view, const Frame& frame, double top,
                          SvgCanvas& canvas) {
  const double km = frame.distance / 1000;
  // Minor ticks allow up to 100 steps and labelled ones up to 20, the same as vertical_grid; over
  // 8 km that gives a tick every 0.1 km and a label every 0.5 km.
  for (double tick : nice_ticks(0, km, 100))
    canvas.line(frame.x(tick * 1000), top, frame.x(tick * 1000), top + 4, "stroke=\"#999999\"");
  const TextStyle label{.size = kTickSize, .anchor = Anchor::kMiddle, .fill = style::kInk};
  for (double tick : nice_ticks(0, km, 20)) {
    const double x = frame.x(tick * 1000);
    canvas.line(x, top, x, top + 8, "stroke=\"#555555\"");
    canvas.text(x, top + 21, svg_number(tick), label);
  }
  canvas.line(frame.left, top, frame.right, top, "stroke=\"#555555\"");
  canvas.text((frame.left + frame.right) / 2, top + 40, "distanza dall'inizio della linea (km)",
              {.size = 12, .anchor = Anchor::kMiddle, .fill = style::kInk});
  if (view.line_length > 0 && frame.shows(static_cast<double>(view.line_length))) {
    canvas.text(frame.right, top + 40, "in grigio: oltre la fine della linea",
                {.size = 11, .anchor = Anchor::kEnd, .fill = style::kMuted});
  }
  // Leaves room for the caption set 40 units below the axis line.
  return top + 48;
}

}  // namespace

double shown_distance(const authoring::ScenarioView& view) {
  // The larger of the line's length and the track's end, rounded up to whole kilometres and never
  // under 1000 m, so the frame's scale never has a zero span; 7350 m shows 8000 m.
  const double length = static_cast<double>(std::max(view.line_length, view.track_end));
  return std::max(1000.0, std::ceil(length / 1000) * 1000);
}

double draw_profiles(const authoring::ScenarioView& view, double left, double right, double top,
                     SvgCanvas& canvas) {
  const double distance = shown_distance(view);
  const Frame frame{{0, distance, left, right}, left, right, distance};

  // The station names stand right over the first panel; find how many
  // rows they need by laying them out once off the page.
  SvgCanvas scratch(1, 1, "");
  // With axis 0, draw_station_names returns minus the rows' height, so subtracting it from top
  // puts the first panel just below the names.
  const double first_panel = top - draw_station_names(view, frame, 0, scratch);
  draw_station_names(view, frame, first_panel, canvas);

  double y = first_panel;
  const double height_bottom = draw_height(view, frame, y, canvas);
  y = height_bottom + kPanelGap;
  const double gradient_bottom = draw_gradient(view, frame, y, canvas);
  y = gradient_bottom + kPanelGap;
  const double speed_bottom = draw_speeds(view, frame, y, canvas);
  y = speed_bottom + kPanelGap;
  const double curvature_bottom = draw_curvature(view, frame, y, canvas);
  y = curvature_bottom + kPanelGap;
  const double adhesion_bottom = draw_adhesion(view, frame, y, canvas);
  y = adhesion_bottom + 12;
  const double lanes_bottom = draw_lanes(view, frame, y, canvas);
  // Both need lanes_bottom, known only once draw_lanes returns.
  station_lines(view, frame, first_panel, lanes_bottom, canvas);
  draw_tail(view, frame, first_panel, lanes_bottom, canvas);
  // The axis sits 8 units under the lanes, and its bottom is what the whole column reports.
  return draw_distance_axis(view, frame, lanes_bottom + 8, canvas);
}

}  // namespace scenario::tools
