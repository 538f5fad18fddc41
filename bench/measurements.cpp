/*
 * Registers Google Benchmark measurements that each time one piece of work in isolation. These are
 * a run of a packaged installer, the installer's files written with and without a flush,
 * memorizza_percorso against writing its finished bytes, and the check run as a separate process.
 * Every measurement makes a fresh folder under settings.work and prepares its inputs untimed. It
 * calls sync() before starting the clock, reports the time by hand through SetIterationTime, and
 * removes its folder afterwards. Lambdas capture their settings and inputs by value, so they stay
 * usable after the registering function returns.
 */
#include "bench/measurements.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "app/builtin_scenario_content.h"
#include "bench/faulty_scenario.h"
#include "bench/generated_files.h"
#include "bench/process_measurement.h"
#include "child_process.h"
#include "finish/memorizza_percorso.h"
#include "line/builtin_line.h"
#include "package/package_format.h"
#include "platform/files.h"
#include "run/builtin_run_text.h"
#include "text/line_list.h"

namespace scenario::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using scenario::testing::run_timed;
using scenario::testing::TimedRun;

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string file_bytes(const fs::path& path) {
  return platform::read_file(path.string());
}

// Writes `bytes` with the program's own atomic replacement, in one write.
void replace_with(const std::string& path, const std::string& bytes) {
  platform::replace_file(path, [&](platform::OutputFile& out) { out.write(bytes); });
}

void fsync_file(const fs::path& path) {
  // Opened read-only; fsync flushes the file's data through this descriptor all the same.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // A failed open and a failed fsync both end in the throw below, and the descriptor is closed
  // before throwing.
  const bool flushed = fd >= 0 && ::fsync(fd) == 0;
  if (fd >= 0)
    ::close(fd);
  if (!flushed)
    throw std::runtime_error("cannot fsync " + path.string());
}

void remove_outputs(const finish::BinaryFiles& files) {
  for (const auto& path : {files.line_data, files.scenario_table, files.cell_file})
    platform::remove_file(path);
}

// A package of the built-in scenario, as `scenario_tool package` makes it
// from the built-in texts and documents, in a folder of its own.
fs::path make_builtin_package(const BenchSettings& settings) {
  // The base program is read once, outside any timing.
  const std::string base = platform::read_file(settings.package_base);
  const fs::path package =
      fresh_folder(settings.work, "package") / "Velbrio_Dolvena_30527_installer";
  replace_with(package.string(), package::packaged_program(base, app::builtin_scenario_content()));
  // Owner-only read, write and execute, so the package can be run as an installer.
  fs::permissions(package, fs::perms::owner_all);
  return package;
}

// The installer's six files written in-process through the atomic
// replacement, as they are and with each file flushed to disk as well.
void register_flush_policies(const BenchSettings& settings, const InstalledFiles& installed) {
  std::vector<std::string> contents;
  // Contents are read once here and copied into the lambda, so only the writes are timed.
  for (const auto& path : installed.paths)
    contents.push_back(file_bytes(path));
  for (const bool flush : {false, true}) {
    timed(benchmark::RegisterBenchmark(
              flush ? kFsyncEach : kNoFlush,
              [settings, installed, contents, flush](benchmark::State& state) {
                for (auto _ : state) {
                  const fs::path folder = fresh_folder(settings.work, "flush");
                  ::sync();
                  const Clock::time_point start = Clock::now();
                  for (std::size_t i = 0; i < contents.size(); ++i) {
                    // Each file keeps its installed name in the new folder, so each iteration
                    // writes the same six names.
                    const fs::path target = folder / installed.paths[i].filename();
                    replace_with(target.string(), contents[i]);
                    if (flush)
                      fsync_file(target);
                  }
                  state.SetIterationTime(seconds_since(start));
                  // Removal happens after the time is recorded and stays out of the measurement.
                  fs::remove_all(folder);
                }
              }),
          settings);
  }
}

// memorizza_percorso as the installer calls it once it has read both texts
// back: compile, finish, write the three binary files. The outputs are
// removed before each run, untimed.
void register_compile_write(const BenchSettings& settings, std::int32_t length) {
  timed(benchmark::RegisterBenchmark(
            compile_write_name(length).c_str(),
            [settings, length](benchmark::State& state) {
              const fs::path folder = fresh_folder(settings.work, "compile");
              // Texts and paths are built once per registered run. Only the compile and the writes
              // fall inside the loop's timing.
              const finish::BinaryFiles files = generated_binary_files(folder.string());
              const compiler::DescriptionTexts texts = generated_description_texts(length);
              for (auto _ : state) {
                // Removing the previous iteration's outputs makes every call write new files
                // instead of replacing existing ones.
                remove_outputs(files);
                // Records and j are fresh each iteration because memorizza_percorso fills them in.
                records::ScenarioRecords records = generated_records();
                std::int32_t j = 1;
                ::sync();
                const Clock::time_point start = Clock::now();
                finish::memorizza_percorso(records, texts, files, j);
                state.SetIterationTime(seconds_since(start));
                // Only the recorded error code is checked. On an error the measurement stops and
                // is reported as skipped.
                if (records.state.error_code != 0) {
                  state.SkipWithError("the generated scenario recorded an error");
                  break;
                }
              }
              fs::remove_all(folder);
            }),
        settings);
}

// The bytes of the same three files, already in memory, written with the
// same atomic replacement (and so the same flush policy), one write each.
void register_write_bytes(const BenchSettings& settings, std::int32_t length) {
  timed(benchmark::RegisterBenchmark(
            write_bytes_name(length).c_str(),
            [settings, length](benchmark::State& state) {
              const fs::path folder = fresh_folder(settings.work, "bytes");
              const finish::BinaryFiles files = generated_binary_files(folder.string());
              records::ScenarioRecords records = generated_records();
              std::int32_t j = 1;
              // One untimed compile produces the three files whose bytes are then rewritten in
              // each iteration.
              finish::memorizza_percorso(records, generated_description_texts(length), files, j);
              const std::string paths[] = {files.line_data, files.scenario_table, files.cell_file};
              std::vector<std::string> contents;
              for (const auto& path : paths)
                contents.push_back(file_bytes(path));
              // The records are emptied here; the loop only uses the captured bytes.
              records = records::ScenarioRecords{};
              for (auto _ : state) {
                remove_outputs(files);
                ::sync();
                const Clock::time_point start = Clock::now();
                for (std::size_t i = 0; i < contents.size(); ++i)
                  replace_with(paths[i], contents[i]);
                state.SetIterationTime(seconds_since(start));
              }
              fs::remove_all(folder);
            }),
        settings);
}

// `scenario_tool check` as an author runs it, on two texts in a folder of
// their own: reading them, the check, the report on standard output.
void register_check(const BenchSettings& settings, const char* name, const std::string& line_text,
                    const std::string& run_text, int expected_status) {
  timed(benchmark::RegisterBenchmark(
            name,
            [settings, name, line_text, run_text, expected_status](benchmark::State& state) {
              // The name doubles as the folder prefix. It points to one of the constant name
              // arrays, which live for the whole program.
              const fs::path folder = fresh_folder(settings.work, name);
              replace_with((folder / "linea.txt").string(), line_text);
              replace_with((folder / "corsa.txt").string(), run_text);
              const std::vector<std::string> arguments = {"check",
                                                          (folder / "linea.txt").string(),
                                                          (folder / "corsa.txt").string(),
                                                          "--line-id",
                                                          kGeneratedLineId,
                                                          "--train",
                                                          kGeneratedTrainNumber};
              for (auto _ : state) {
                ::sync();
                // The child process's own runtime is used, so reading the texts and printing the
                // report are both included.
                const TimedRun run = run_timed(SCENARIO_TOOL, arguments);
                state.SetIterationTime(run.seconds);
                // Status 0 is expected for the built-in texts and 1 for the faulty ones; any other
                // status stops the measurement.
                if (run.status != expected_status) {
                  state.SkipWithError("the check did not end as expected");
                  break;
                }
              }
              fs::remove_all(folder);
            }),
        settings);
}

void register_checks(const BenchSettings& settings) {
  // The built-in texts give one warning and no error (doc/authors_guide.md).
  register_check(settings, kCheckBuiltIn, text::render_lines(line::builtin_line()),
                 text::render_lines(run::builtin_run_text()), 0);
  PlantedFaults planted;
  // kMeasuredLengths[2] is 1000000 m, the line length for which the planted faults total a
  // hundred.
  const GeneratedTexts faulty = with_planted_faults(generate_texts(kMeasuredLengths[2]), planted);
  register_check(settings, kCheckFaulty, faulty.line_text, faulty.run_text, 1);
}

}  // namespace

InstalledFiles install_once(const BenchSettings& settings) {
  const fs::path folder = fresh_folder(settings.work, "installed");
  // The installer runs with no arguments in its own folder and writes its files there.
  const fs::path installer = place_program(settings.installer, folder);
  if (run_timed(installer.string(), {}).status != 0) {
    throw std::runtime_error("the installer failed in " + folder.string());
  }
  // Removing the installer leaves only its outputs, which are then listed as the files to copy.
  fs::remove(installer);
  InstalledFiles installed;
  for (const auto& entry : fs::directory_iterator(folder)) {
    installed.paths.push_back(entry.path());
    installed.bytes += entry.file_size();
  }
  // Sorting keeps the file order stable, so contents and paths pair up by index in
  // register_flush_policies.
  std::sort(installed.paths.begin(), installed.paths.end());
  return installed;
}

std::string compile_write_name(std::int32_t length) {
  // The length is in metres: 100000 gives "compile_write_100km".
  return "compile_write_" + std::to_string(length / 1000) + "km";
}

std::string write_bytes_name(std::int32_t length) {
  return "write_bytes_" + std::to_string(length / 1000) + "km";
}

void register_measurements(const BenchSettings& settings, const InstalledFiles& installed) {
  register_process_measurement(settings,
                               installer_run(kPackageRun, make_builtin_package(settings)));
  register_flush_policies(settings, installed);
  for (std::int32_t length : kMeasuredLengths) {
    register_compile_write(settings, length);
    register_write_bytes(settings, length);
  }
  register_checks(settings);
}

}  // namespace scenario::bench
