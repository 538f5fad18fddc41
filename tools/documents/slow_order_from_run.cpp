/*
 * Lays out the slow-order document for a run as one or more copies of the form. Each copy holds a
 * fixed number of restriction rows, filled from facts.slow_orders in order and padded with empty
 * rows. Each filled row gives the restriction's running number, the places it lies between, its
 * kilometre post, its speed and its length. Lines collect in a DocumentLines labelled with the
 * run, and finished() returns them as a list.
 */
#include "tools/documents/slow_order_from_run.h"

#include "docs/name_widths.h"
#include "docs/slow_order_form.h"
#include "docs/table_cells.h"
#include "text/cp1252.h"
#include "tools/documents/document_lines.h"
#include "tools/documents/place_pair.h"

namespace scenario::tools {
namespace {

// Width of the places column. place_pair fits the names to it, and the row pads them to it again.
constexpr std::size_t kPlacesCell = docs::kSlowOrderPlacesWidth;
constexpr std::int64_t kMetresPerKilometre = 1000;

// The places between which a restriction starting at `start` lies.
std::string places_of(const std::vector<RunStation>& stations, std::int64_t start) {
  // A start inside a station's area, both bounds included, is named by that station alone.
  for (const RunStation& station : stations) {
    if (station.area_start <= start && start <= station.area_end)
      return place_pair(station.name, "", kPlacesCell);
  }
  // Otherwise the restriction lies between the last station before `start` and the first at or
  // after it. Because stations is never empty (run_facts refuses that), at least one of the two is
  // set.
  const RunStation* before = nullptr;
  const RunStation* after = nullptr;
  for (const RunStation& station : stations) {
    if (station.position < start)
      before = &station;
    else if (after == nullptr)
      after = &station;
  }
  // Before the first station, or beyond the last, only one name can be given.
  if (before == nullptr)
    return place_pair(after->name, "", kPlacesCell);
  if (after == nullptr)
    return place_pair(before->name, "", kPlacesCell);
  return place_pair(before->name, after->name, kPlacesCell);
}

// The number of a restriction: " 1 ", "12 ", "123".
std::string number_cell(std::size_t number) {
  const std::string digits = std::to_string(number);
  // Up to two digits are right-aligned in 2 columns plus a blank, so 7 gives " 7 ". Three or more
  // digits go in 3 columns.
  return digits.size() < 3 ? docs::right_aligned(digits, 2) + " " : docs::right_aligned(digits, 3);
}

std::string restriction_row(const std::vector<RunStation>& stations, const RunSlowOrder& order,
                            std::size_t number) {
  // A start in cell 0 lies 50 m before the line: its post is the first.
  const std::int64_t post =
      order.start > 0 ? order.start / kMetresPerKilometre * kMetresPerKilometre : 0;
  // A positive start is rounded down to its whole kilometre, so 2750 becomes post 2000. Any start
  // at or below 0 gives post 0. The blanks added after each cell set the column gaps, and the last
  // cell is left blank.
  return docs::table_row(
      {number_cell(number), docs::left_aligned(places_of(stations, order.start), kPlacesCell),
       docs::right_aligned(docs::kilometres(static_cast<int>(post)), 9) + "   ",
       docs::right_aligned(std::to_string(order.speed), 6) + "    ",
       docs::right_aligned(std::to_string(order.length), 7) + "  ", std::string(12, ' ')});
}

void add_form(DocumentLines& lines, const RunFacts& facts, std::size_t first_order) {
  // The line is named from its first to its last station, upper-cased, for example "A - B".
  const std::string line_name = text::cp1252_upper(facts.stations.front().name) + " - " +
                                text::cp1252_upper(facts.stations.back().name);
  docs::add_form_lines(lines, docs::kSlowOrderTitle);
  lines.add("  Linea  " + line_name);
  lines.add("");
  lines.add(docs::slow_order_instruction(facts.train_number));
  docs::add_form_lines(lines, docs::kSlowOrderTableHead);
  // Numbers run on across forms: with N rows on a form, the first row of the second form is order
  // N and is shown as N+1.
  for (std::size_t row = 0; row < docs::kRestrictionRowsOnAForm; ++row) {
    const std::size_t order = first_order + row;
    if (order < facts.slow_orders.size())
      lines.add(restriction_row(facts.stations, facts.slow_orders[order], order + 1));
    else
      lines.add(docs::empty_restriction_row());
  }
  docs::add_form_lines(lines, docs::kSlowOrderFoot);
}

}  // namespace

text::LineList slow_order_from_run(const RunFacts& facts, std::string_view run_text) {
  DocumentLines lines(std::string(run_text) + ": l'ordine di rallentamento");
  std::size_t first_order = 0;
  // The do-while always writes at least one form, even when there are no slow orders; its rows are
  // then all empty. N+1 orders give two forms.
  do {
    add_form(lines, facts, first_order);
    first_order += docs::kRestrictionRowsOnAForm;
  } while (first_order < facts.slow_orders.size());
  return std::move(lines).finished();
}

}  // namespace scenario::tools
