#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "diagnostics/diagnostic.h"
#include "diagnostics/pass.h"

namespace scenario::diagnostics {

// The identifiers of the warnings about what the values mean, as the JSON
// output and doc/authors_guide.md name them.
namespace meaning_id {
inline constexpr std::string_view kPositionBeforeLineStart = "position_before_line_start";
inline constexpr std::string_view kSpeedOutOfOrder = "speed_out_of_order";
inline constexpr std::string_view kAdhesionOutOfOrder = "adhesion_out_of_order";
inline constexpr std::string_view kFirstRowNotAtStart = "first_row_not_at_start";
inline constexpr std::string_view kTimeDoesNotExist = "time_does_not_exist";
inline constexpr std::string_view kClockDoesNotExist = "clock_does_not_exist";
inline constexpr std::string_view kTimeGoesBack = "time_goes_back";
inline constexpr std::string_view kTimetableTooFast = "timetable_too_fast";
inline constexpr std::string_view kStationNameTooWide = "station_name_too_wide";
}  // namespace meaning_id

// A warning of `id` at `field` of `text`.
Diagnostic meaning_warning(const Pass& pass, records::SourceText text, const TracedField& field,
                           std::string_view id, std::string message);

// The field that runs from the start of `first` to the end of `last`, two
// fields of one line: the caret of a message about both and those between
// (`first` alone when `last` stands on another line).
TracedField fields_from_to(const TracedField& first, const TracedField& last);

// Every check of meaning on a pass that compiled without a stopping error:
// the order of speed and adhesion rows, the times of the run and whether a
// train can keep them, the width of the station names. Over a stand-in
// track too: it holds the run's speed limits and no board, so the running
// times it gives are still ones no train can beat.
void add_meaning_warnings(const Pass& pass, std::vector<Diagnostic>& out);

}  // namespace scenario::diagnostics
