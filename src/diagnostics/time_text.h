#pragma once

#include <cstdint>
#include <string>

namespace scenario::diagnostics {

// Times and durations in the messages about a timetable.

// A time as the row writes it: "7:75:00" (hours as they are, minutes and
// seconds in two digits at least).
std::string written_time(std::int64_t hours, std::int64_t minutes, std::int64_t seconds);

// Seconds as a time of the day, "08:15:00", and the day it falls on after
// the first: " del giorno dopo", " del giorno prima", or nothing.
std::string time_of_day(std::int64_t seconds);

// A duration: "5 min 30 s", "1 h 2 min", "45 s", "0 s".
std::string duration_text(std::int64_t seconds);

// Metres as kilometres with one decimal and a decimal comma: "11,0 km".
std::string kilometres_text(std::int64_t metres);

}  // namespace scenario::diagnostics
