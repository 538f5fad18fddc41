/*
 * Collects the warnings about what values mean for one pass by running each such check in turn,
 * and offers helpers for building such a warning and its caret span.
 */
#include "diagnostics/meaning_checks.h"

#include "diagnostics/row_order.h"
#include "diagnostics/station_name_width.h"
#include "diagnostics/time_values.h"
#include "diagnostics/timetable_feasibility.h"
#include "diagnostics/timetable_order.h"

namespace scenario::diagnostics {

Diagnostic meaning_warning(const Pass& pass, records::SourceText text, const TracedField& field,
                           std::string_view id, std::string message) {
  // at_field gives the place; severity, id and message are then set over it.
  Diagnostic diagnostic = at_field(pass, text, field);
  diagnostic.severity = Severity::kWarning;
  diagnostic.id = std::string(id);
  diagnostic.message = std::move(message);
  return diagnostic;
}

TracedField fields_from_to(const TracedField& first, const TracedField& last) {
  // Spans on different lines cannot be joined into one caret.
  if (last.span.line != first.span.line)
    return first;  // a row that ran on to the next line: the first field alone
  TracedField both = first;
  both.span.end = last.span.end;
  both.span.last_column = last.span.last_column;
  return both;
}

void add_meaning_warnings(const Pass& pass, std::vector<Diagnostic>& out) {
  // Each check is given the same out, in this fixed order.
  add_row_order_warnings(pass, out);
  add_time_value_warnings(pass, out);
  add_timetable_order_warnings(pass, out);
  add_timetable_feasibility_warnings(pass, out);
  add_station_name_width_warnings(pass, out);
}

}  // namespace scenario::diagnostics
