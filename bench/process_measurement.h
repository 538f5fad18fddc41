#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/measurements.h"

namespace scenario::bench {

// A new empty folder under `work`, its name starting with `prefix`.
std::filesystem::path fresh_folder(const std::filesystem::path& work, const std::string& prefix);

// Sets a registered measurement to run settings.runs times, one call per
// run, timed by hand around the work alone, its median in milliseconds.
benchmark::internal::Benchmark* timed(benchmark::internal::Benchmark* measurement,
                                      const BenchSettings& settings);

// What one run of a process measurement starts.
struct ProcessCommand {
  std::string program;  // a path, or a name looked up on PATH
  std::vector<std::string> arguments;
};

// A program timed as a process, from the spawn to the end of the wait. Each
// run gets a fresh empty folder in the bench's work folder; `command` lays
// out what the run needs in it and names what to start, untimed; then
// sync(), so that no earlier run's writeback falls into the time, and the
// process alone is timed. Once it has ended, its exit status and the number
// of entries left in the folder are checked and the folder is removed,
// untimed. A run that ends otherwise fails the measurement, so that a
// ratio is never made of a process that did not do its work.
struct ProcessMeasurement {
  std::string name;
  std::function<ProcessCommand(const std::filesystem::path& folder)> command;
  int expected_status = 0;
  int expected_entries = 0;  // in the run's folder once the process has ended
};
void register_process_measurement(const BenchSettings& settings, ProcessMeasurement measurement);

// Puts `program` into `folder` (a hard link, a copy where the link is
// refused) and returns its path there.
std::filesystem::path place_program(const std::filesystem::path& program,
                                    const std::filesystem::path& folder);

// An installer program run in an empty folder of its own, which it writes
// its six files into (linked there first: an installer writes beside itself).
ProcessMeasurement installer_run(const std::string& name, const std::filesystem::path& program);

// One `cp` process copying `files` into an empty folder.
ProcessMeasurement copy_run(const std::string& name,
                            const std::vector<std::filesystem::path>& files);

}  // namespace scenario::bench
