#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>

#include "bench/measurements.h"

namespace scenario::bench {

// The project's four speed ratios, each the median of one process over the
// median of another, both timed side by side in the same run of the bench
// (their runs interleaved at random with every other measurement's):
//   1. the installer in an empty folder, against one `cp` copying the six
//      files it leaves;
//   2. `scenario_tool compile` of the generated 1000 km texts into an empty
//      folder, against one `cp` copying the three files it writes;
//   3. `scenario_tool check` of those texts with the hundred faults planted
//      in the run text, against `scenario_tool compile --write-on-error` of
//      the same texts (the compile runs the same check before it compiles);
//   4. the same with the fifteen faults planted in the line text.
// Each ratio has a bar it must stay at or under.

// Names under which the medians of the processes are reported (the
// installer and the copy of its six files are kInstallerRun and kCopyRun).
inline constexpr char kCompileGenerated[] = "compile_1000km";
inline constexpr char kCopyCompiled[] = "copy_three_files_1000km";
inline constexpr char kCheckRunFaults[] = "check_1000km_run_faults";
inline constexpr char kCompileRunFaults[] = "compile_1000km_run_faults";
inline constexpr char kCheckLineFaults[] = "check_1000km_line_faults";
inline constexpr char kCompileLineFaults[] = "compile_1000km_line_faults";

// What the ratio measurements run on, laid out once in a folder of the
// bench's work folder: the texts as files, the three files compiled from
// them as the source of the copy.
struct RatioInputs {
  std::filesystem::path folder;  // removed by the caller at the end
  std::uintmax_t installed_bytes = 0;
  std::uintmax_t compiled_bytes = 0;
  std::int32_t run_faults = 0;   // planted in the run text
  std::int32_t line_faults = 0;  // planted in the line text
};

// Lays out the inputs and registers the eight process measurements of the
// four ratios with Google Benchmark.
RatioInputs register_ratio_measurements(const BenchSettings& settings,
                                        const InstalledFiles& installed);

// The block of the four ratios: both medians of each, the ratio, its bar
// and whether it is met ("not measured" where a median is missing).
void print_speed_ratios(std::ostream& out, const std::map<std::string, double>& medians,
                        const RatioInputs& inputs, int runs);

}  // namespace scenario::bench
