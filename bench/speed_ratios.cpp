/*
 * Lays out what the four speed ratios run on, registers the eight process measurements behind
 * them, and afterwards prints the ratios from the reported medians. register_ratio_measurements
 * writes the generated 1000 km texts and compiles them once to get the three files the copy
 * measurement uses. It then writes two faulted variants and registers each measurement through
 * register_process_measurement. It returns a RatioInputs whose sizes and fault counts
 * print_speed_ratios needs for its labels. print_speed_ratios finds each ratio's two medians by
 * the names the measurements were registered under, so those names must match.
 */
#include "bench/speed_ratios.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "bench/faulty_scenario.h"
#include "bench/generated_files.h"
#include "bench/process_measurement.h"
#include "child_process.h"
#include "platform/files.h"

namespace scenario::bench {
namespace {

namespace fs = std::filesystem;

// scenario_tool ends with 1 when the texts have an error (tools/exit_codes.h).
constexpr int kErrorRecorded = 1;
// The three binary files compile writes.
constexpr int kCompiledFiles = 3;

// One printed ratio: two labels for the reader and two names for looking up the medians. The ratio
// measured over against must stay at or under bar.
struct SpeedRatio {
  std::string measured;  // label of the first process
  const char* measured_name;
  std::string against;  // label of the second
  const char* against_name;
  double bar;  // the most the ratio may be
};

struct TextFiles {
  std::string line;
  std::string run;
};

// The pairs of pointers keep each path matched to its content while both texts are written through
// replace_file. The paths come back as strings, ready for a command line.
TextFiles write_texts(const fs::path& folder, const GeneratedTexts& texts) {
  fs::create_directories(folder);
  const TextFiles files{(folder / "linea.txt").string(), (folder / "corsa.txt").string()};
  for (const auto& [path, content] :
       {std::pair{&files.line, &texts.line_text}, std::pair{&files.run, &texts.run_text}}) {
    platform::replace_file(*path, [&](platform::OutputFile& out) { out.write(*content); });
  }
  return files;
}

// compile and check take the same arguments in the same order: subcommand, line text, run text,
// then the line id and train number of the generated texts.
std::vector<std::string> tool_arguments(const char* command, const TextFiles& texts) {
  return {command,   texts.line,           texts.run, "--line-id", kGeneratedLineId,
          "--train", kGeneratedTrainNumber};
}

// `scenario_tool compile` into the run's folder, which it leaves the three
// binary files in.
ProcessMeasurement compile_run(const std::string& name, const TextFiles& texts,
                               bool write_on_error) {
  // The lambda captures its own copy of the arguments, so it stays valid after this call returns.
  // With --write-on-error the texts hold planted faults, so the expected exit status is
  // kErrorRecorded, but the three files are still expected.
  std::vector<std::string> arguments = tool_arguments("compile", texts);
  if (write_on_error)
    arguments.push_back("--write-on-error");
  return {.name = name,
          .command = [arguments](const fs::path& folder) -> ProcessCommand {
            // The captured list serves every run, so each run copies it and appends that run's own
            // folder.
            std::vector<std::string> with_folder = arguments;
            with_folder.insert(with_folder.end(), {"--out", folder.string()});
            return {SCENARIO_TOOL, std::move(with_folder)};
          },
          .expected_status = write_on_error ? kErrorRecorded : 0,
          .expected_entries = kCompiledFiles};
}

// `scenario_tool check`, which writes no file.
ProcessMeasurement check_run(const std::string& name, const TextFiles& texts, int status) {
  const std::vector<std::string> arguments = tool_arguments("check", texts);
  return {.name = name,
          .command = [arguments](const fs::path&) -> ProcessCommand {
            return {SCENARIO_TOOL, arguments};
          },
          .expected_status = status,
          .expected_entries = 0};
}

// The three files a compile of `texts` writes, as the source of the copy.
std::vector<fs::path> compiled_once(const fs::path& folder, const TextFiles& texts) {
  fs::create_directories(folder);
  std::vector<std::string> arguments = tool_arguments("compile", texts);
  arguments.insert(arguments.end(), {"--out", folder.string()});
  // The clean generated texts must compile with status 0. Otherwise the bench stops with an
  // exception before any ratio measurement is registered.
  if (scenario::testing::run_timed(SCENARIO_TOOL, arguments).status != 0)
    throw std::runtime_error("scenario_tool compile failed on the generated 1000 km texts");
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder))
    files.push_back(entry.path());
  // directory_iterator gives no fixed order. Sorting makes the paths handed to cp the same on
  // every run of the bench.
  std::sort(files.begin(), files.end());
  return files;
}

// Both kinds of planted fault count toward the number shown in the ratio's label.
std::int32_t faults(const PlantedFaults& planted) {
  return planted.errors + planted.misspelt_rows;
}

double megabytes(std::uintmax_t bytes) {
  return static_cast<double>(bytes) / 1e6;
}

std::string shown(double value, const char* pattern) {
  char text[32];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

// A median in milliseconds, "-" where it is missing.
std::string shown_ms(const std::map<std::string, double>& medians, const char* name) {
  const auto found = medians.find(name);
  // The dash is padded to the ten characters of "%7.2f ms", so the columns stay aligned when a
  // median is missing.
  return found == medians.end() ? "      - ms" : shown(found->second * 1e3, "%7.2f ms");
}

std::vector<SpeedRatio> speed_ratios(const RatioInputs& inputs) {
  // The labels carry the measured sizes, so 3,456,789 bytes reads "(3.46 MB)".
  char installed[64];
  std::snprintf(installed, sizeof installed, "cp of the six files it leaves (%.2f MB)",
                megabytes(inputs.installed_bytes));
  char compiled[64];
  std::snprintf(compiled, sizeof compiled, "cp of the three files it writes (%.2f MB)",
                megabytes(inputs.compiled_bytes));
  const std::string same_texts = "scenario_tool compile --write-on-error, same texts";
  // The installer may take at most 1.3 times its copy and the compile at most 2.0 times its copy.
  // Each check may take at most 2.0 times the compile of the same faulted texts.
  return {
      {"installer of the built-in scenario, in an empty folder", kInstallerRun, installed, kCopyRun,
       1.3},
      {"scenario_tool compile, generated 1000 km texts, to an empty folder", kCompileGenerated,
       compiled, kCopyCompiled, 2.0},
      {"scenario_tool check, 1000 km texts, " + std::to_string(inputs.run_faults) +
           " faults in the run text",
       kCheckRunFaults, same_texts, kCompileRunFaults, 2.0},
      {"scenario_tool check, 1000 km texts, " + std::to_string(inputs.line_faults) +
           " faults in the line text",
       kCheckLineFaults, same_texts, kCompileLineFaults, 2.0},
  };
}

}  // namespace

RatioInputs register_ratio_measurements(const BenchSettings& settings,
                                        const InstalledFiles& installed) {
  RatioInputs inputs;
  inputs.folder = fresh_folder(settings.work, "ratio-inputs");
  inputs.installed_bytes = installed.bytes;

  // The texts are generated once and reused: as the clean input, as the source of the copied
  // files, and as the base for both faulted variants.
  const GeneratedTexts generated = generate_texts(kLongestGeneratedLine);
  const TextFiles texts = write_texts(inputs.folder / "texts", generated);
  const std::vector<fs::path> compiled = compiled_once(inputs.folder / "compiled", texts);
  for (const fs::path& file : compiled)
    inputs.compiled_bytes += fs::file_size(file);

  // Each count is read right after its with_planted_faults call, before planted is passed to the
  // next one.
  PlantedFaults planted;
  const TextFiles run_faults = write_texts(
      inputs.folder / "run-faults", with_planted_faults(generated, planted, FaultedText::kRun));
  inputs.run_faults = faults(planted);
  const TextFiles line_faults = write_texts(
      inputs.folder / "line-faults", with_planted_faults(generated, planted, FaultedText::kLine));
  inputs.line_faults = faults(planted);

  // The list holds four pairs in ratio order, each pair a numerator and its denominator. Each
  // element is copied out of the initializer list and then moved into registration.
  for (ProcessMeasurement measurement : {
           installer_run(kInstallerRun, settings.installer),
           copy_run(kCopyRun, installed.paths),
           compile_run(kCompileGenerated, texts, false),
           copy_run(kCopyCompiled, compiled),
           check_run(kCheckRunFaults, run_faults, kErrorRecorded),
           compile_run(kCompileRunFaults, run_faults, true),
           check_run(kCheckLineFaults, line_faults, kErrorRecorded),
           compile_run(kCompileLineFaults, line_faults, true),
       }) {
    register_process_measurement(settings, std::move(measurement));
  }
  return inputs;
}

void print_speed_ratios(std::ostream& out, const std::map<std::string, double>& medians,
                        const RatioInputs& inputs, int runs) {
  // Every line is formatted into this 256-byte buffer, so anything past 255 characters is cut.
  char line[256];
  std::snprintf(line, sizeof line,
                "Speed ratios: medians of %d runs of each process, all of them interleaved at "
                "random in this one run\n",
                runs);
  out << line;
  std::snprintf(line, sizeof line, "%-72s %7s    %7s  %s\n", "", "median", "ratio", "bar");
  out << line;
  int number = 0;
  for (const SpeedRatio& ratio : speed_ratios(inputs)) {
    const auto measured = medians.find(ratio.measured_name);
    const auto against = medians.find(ratio.against_name);
    // A ratio is computed only when both medians exist. Otherwise the value stays 0 and the line
    // reads "not measured".
    const bool both = measured != medians.end() && against != medians.end();
    const double value = both ? measured->second / against->second : 0;
    // A ratio is met when its value is at or under the bar: 25 ms against 20 ms gives 1.25, which
    // meets a bar of 1.3.
    std::snprintf(line, sizeof line, "%d %-70s %s\n  against %-62s %s %s  <= %.1f  %s\n", ++number,
                  ratio.measured.c_str(), shown_ms(medians, ratio.measured_name).c_str(),
                  ratio.against.c_str(), shown_ms(medians, ratio.against_name).c_str(),
                  both ? shown(value, "%7.2f").c_str() : "       ", ratio.bar,
                  !both                ? "not measured"
                  : value <= ratio.bar ? "met"
                                       : "NOT MET");
    out << line;
  }
}

}  // namespace scenario::bench
