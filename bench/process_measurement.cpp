/*
 * Runs an external program as a timed benchmark in a folder of its own. After each run it checks
 * the exit status and how many entries the program left in the folder. fresh_folder makes the
 * folders and timed applies the shared benchmark settings. installer_run and copy_run describe a
 * run as a command built from the folder, plus the status and entry count it must produce.
 */
#include "bench/process_measurement.h"

#include <stdlib.h>
#include <unistd.h>

#include <iterator>
#include <stdexcept>

#include "child_process.h"

namespace scenario::bench {

namespace fs = std::filesystem;
using scenario::testing::run_timed;
using scenario::testing::TimedRun;

fs::path fresh_folder(const fs::path& work, const std::string& prefix) {
  std::string pattern = (work / (prefix + "-XXXXXX")).string();
  // mkdtemp overwrites the six X characters in the string's buffer, so pattern becomes the created
  // folder's path.
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a folder in " + work.string());
  }
  return pattern;
}

benchmark::internal::Benchmark* timed(benchmark::internal::Benchmark* measurement,
                                      const BenchSettings& settings) {
  // Setting one iteration per repetition makes each of settings.runs repetitions a single timed
  // call. Only the aggregates, such as the median, are reported.
  return measurement->Iterations(1)
      ->Repetitions(settings.runs)
      ->ReportAggregatesOnly(true)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

void register_process_measurement(const BenchSettings& settings, ProcessMeasurement measurement) {
  const fs::path work = settings.work;
  timed(
      benchmark::RegisterBenchmark(
          measurement.name.c_str(),
          [work, measurement](benchmark::State& state) {
            for (auto _ : state) {
              const fs::path folder = fresh_folder(work, measurement.name);
              const ProcessCommand command = measurement.command(folder);
              ::sync();
              const TimedRun run = run_timed(command.program, command.arguments);
              state.SetIterationTime(run.seconds);
              // Entries are counted before the folder is removed, and the count is checked only
              // after the status check.
              const auto entries =
                  std::distance(fs::directory_iterator(folder), fs::directory_iterator());
              fs::remove_all(folder);
              if (run.status != measurement.expected_status) {
                state.SkipWithError((command.program + " ended with " + std::to_string(run.status) +
                                     ", not " + std::to_string(measurement.expected_status))
                                        .c_str());
                break;
              }
              if (entries != measurement.expected_entries) {
                state.SkipWithError((command.program + " left " + std::to_string(entries) +
                                     " entries in its folder, not " +
                                     std::to_string(measurement.expected_entries))
                                        .c_str());
                break;
              }
            }
          }),
      settings);
}

fs::path place_program(const fs::path& program, const fs::path& folder) {
  const fs::path placed = folder / program.filename();
  std::error_code error;
  // A hard link avoids copying the program's bytes; if linking fails, the program is copied
  // instead.
  fs::create_hard_link(program, placed, error);
  if (error)
    fs::copy_file(program, placed);
  return placed;
}

ProcessMeasurement installer_run(const std::string& name, const fs::path& program) {
  // The six files and the program itself.
  constexpr int kLeft = 7;
  return {.name = name,
          .command = [program](const fs::path& folder) -> ProcessCommand {
            return {place_program(program, folder).string(), {}};
          },
          .expected_status = 0,
          .expected_entries = kLeft};
}

ProcessMeasurement copy_run(const std::string& name, const std::vector<fs::path>& files) {
  std::vector<std::string> sources;
  for (const fs::path& file : files)
    sources.push_back(file.string());
  return {.name = name,
          .command = [sources](const fs::path& folder) -> ProcessCommand {
            std::vector<std::string> arguments = sources;
            arguments.push_back(folder.string());
            // cp receives every source followed by the folder, so each file lands under its own
            // name, one entry per file.
            return {"cp", std::move(arguments)};
          },
          .expected_status = 0,
          .expected_entries = static_cast<int>(files.size())};
}

}  // namespace scenario::bench
