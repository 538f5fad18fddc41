#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "diagnostics/pass.h"

namespace scenario::diagnostics {

// A station row of the run text as the compile read it, for the checks of
// its timetable and its name: the values as numbers and the fields they
// stand in, to point at.
struct TracedStation {
  int entry = -1;  // index into CompileTrace::entries
  std::int64_t position = 0;
  std::int64_t kind = 0;
  std::int64_t dwell = 0;  // seconds
  std::int64_t hours = 0;
  std::int64_t minutes = 0;
  std::int64_t seconds = 0;
  std::string name;  // Windows-1252, blanks around it left out
  const TracedField* position_field = nullptr;
  const TracedField* hours_field = nullptr;
  const TracedField* name_field = nullptr;

  // A row gives a time when its hours, minutes and seconds are not all 0.
  bool gives_time() const { return hours != 0 || minutes != 0 || seconds != 0; }
  // The time as the compile stores it: seconds, without wrapping.
  std::int64_t time() const { return (hours * 60 + minutes) * 60 + seconds; }
};

// Every station row of the run text that the compile read whole and whose
// numbers read as numbers, in the order of the text (the order of the run).
std::vector<TracedStation> traced_stations(const Pass& pass);

}  // namespace scenario::diagnostics
