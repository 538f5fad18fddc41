/*
 * Collects the medians Google Benchmark reports and prints the table that follows the speed
 * ratios. MedianCollector::ReportRuns keeps each "median" aggregate, in seconds, under its
 * function name and notes whether any run had an error, while still passing every run on to the
 * console report. print_table then works from a TableInput built from those medians and the
 * peak-memory probes. It prints three sections in a fixed order: the installer and its in-process
 * writes, memorizza_percorso against writing its bytes, and the check. Each section reads its
 * times through median_ms, so a name that never reported shows as zero.
 */
#include "bench/results_table.h"

#include <cstdio>

#include "bench/measurements.h"

namespace scenario::bench {
namespace {

// The first two targets are ratios: compile+write may take at most twice as long as writing its
// bytes, and peak memory must stay under twice the output. The check targets are absolute times in
// milliseconds.
constexpr double kCompileWriteTarget = 2.0;
constexpr double kPeakMemoryTarget = 2.0;
constexpr double kCheckBuiltInTargetMs = 50;
constexpr double kCheckFaultyTargetMs = 1000;

// printf into a std::string.
template <typename... Values>
std::string format(const char* pattern, Values... values) {
  // snprintf stops at 255 characters and always ends the string, so a longer line comes back cut
  // short.
  char line[256];
  std::snprintf(line, sizeof line, pattern, values...);
  return line;
}

// Decimal megabytes: 2,500,000 bytes shows as 2.50.
double megabytes(double bytes) {
  return bytes / 1e6;
}
// The probe reports KiB, so 1 KiB counts as 1024 bytes.
double kib_to_bytes(long kib) {
  return static_cast<double>(kib) * 1024.0;
}

const char* verdict(bool met) {
  return met ? "met" : "NOT MET";
}

// Medians are kept in seconds, so 0.0125 s prints as 12.50 ms. A name with no median reads as 0.
double median_ms(const TableInput& input, const std::string& name) {
  auto found = input.medians.find(name);
  return found == input.medians.end() ? 0.0 : found->second * 1e3;
}

void print_installer(std::ostream& out, const TableInput& input) {
  const double installer = median_ms(input, kInstallerRun);
  out << format("Installer, built-in scenario: six files, %.2f MB; medians of %d runs\n",
                megabytes(static_cast<double>(input.installed_bytes)), input.runs);
  out << format("  %-58s %9.2f ms  (ratio 1 above)\n", "installer process in an empty folder",
                installer);
  const double package = median_ms(input, kPackageRun);
  // The package time over the installer time, so 30 ms against 20 ms prints x 1.50.
  out << format("  %-58s %9.2f ms  (x %.2f of the installer)\n",
                "a package of the built-in scenario (scenario_tool package)", package,
                package / installer);
  const double no_flush = median_ms(input, kNoFlush);
  const double fsync_each = median_ms(input, kFsyncEach);
  out << "  The same six files written in-process by the atomic replacement:\n";
  out << format("  %-58s %9.2f ms\n", "  without a flush (the installer's policy)", no_flush);
  out << format("  %-58s %9.2f ms  (x %.1f)\n", "  the same with an fsync of each file", fsync_each,
                fsync_each / no_flush);
}

void print_compile_write(std::ostream& out, const TableInput& input) {
  out << format(
      "\nmemorizza_percorso on generated lines against writing its three files' "
      "bytes; medians of %d runs\n",
      input.runs);
  out << format("  %7s %9s %12s %10s %6s %9s %11s %11s %10s\n", "line", "output", "compile+write",
                "write", "ratio", "peak RSS", "peak/output", "growth/out", "ms per km");
  out << format("  %7s %9s %12s %10s %6s %9s %11s %11s %10s\n", "", "MB", "ms", "ms", "", "MB", "",
                "", "");
  // ratios_met stays true only while every length's compile/write is at most 2.0. One length over
  // the target turns it false for good. last_peak_ratio ends holding the ratio of the last entry,
  // which is the longest line because peaks are stored shortest first.
  bool ratios_met = true;
  double last_peak_ratio = 0;
  for (const PeakMemory& peak : input.peaks) {
    const double compile = median_ms(input, compile_write_name(peak.length));
    const double write = median_ms(input, write_bytes_name(peak.length));
    const double output = static_cast<double>(peak.output_bytes);
    // peak_ratio counts the whole process, while growth_ratio counts only what the call added. For
    // example, 10,000 KiB before, 30,000 KiB peak and 10 MB of output give 3.07 and 2.05.
    const double peak_ratio = kib_to_bytes(peak.peak_kib) / output;
    const double growth_ratio = kib_to_bytes(peak.peak_kib - peak.before_kib) / output;
    ratios_met = ratios_met && compile / write <= kCompileWriteTarget;
    last_peak_ratio = peak_ratio;
    // The label uses integer kilometres. The last column divides by kilometres as a double, so 500
    // ms on a 1000 km line gives 0.5000.
    out << format("  %4d km %9.2f %12.2f %10.2f %6.2f %9.2f %11.2f %11.2f %10.4f\n",
                  peak.length / 1000, megabytes(output), compile, write, compile / write,
                  megabytes(kib_to_bytes(peak.peak_kib)), peak_ratio, growth_ratio,
                  compile / (peak.length / 1000.0));
  }
  // Only the two longest lines are compared. For example, 500 km and 1000 km print "2 x the line"
  // next to the quotients of their times and of their memory growths.
  if (input.peaks.size() >= 2) {
    const PeakMemory& shorter = input.peaks[input.peaks.size() - 2];
    const PeakMemory& longer = input.peaks.back();
    const double times = median_ms(input, compile_write_name(longer.length)) /
                         median_ms(input, compile_write_name(shorter.length));
    const double growths = static_cast<double>(longer.peak_kib - longer.before_kib) /
                           static_cast<double>(shorter.peak_kib - shorter.before_kib);
    out << format("  %.0f x the line (%d to %d km): %.1f x the time, %.1f x the memory growth\n",
                  static_cast<double>(longer.length) / shorter.length, shorter.length / 1000,
                  longer.length / 1000, times, growths);
  }
  out << format("  compile+write within %.1f x writing its bytes at every length: %s\n",
                kCompileWriteTarget, verdict(ratios_met));
  // The peak target is strict (<), while the compile target above allows equality (<=).
  out << format(
      "  peak resident memory of the whole process under %.1f x the output at the "
      "longest line: %s\n",
      kPeakMemoryTarget, verdict(last_peak_ratio < kPeakMemoryTarget));
  out << "  (growth/out: peak less the process's resident memory before the call, over the "
         "output)\n";
}

void print_checks(std::ostream& out, const TableInput& input) {
  out << format("\nscenario_tool check as a process, texts read from disk; medians of %d runs\n",
                input.runs);
  const double builtin = median_ms(input, kCheckBuiltIn);
  const double faulty = median_ms(input, kCheckFaulty);
  out << format("  %-58s %9.2f ms  target < %.0f ms: %s\n", "the built-in texts (one warning)",
                builtin, kCheckBuiltInTargetMs, verdict(builtin < kCheckBuiltInTargetMs));
  out << format("  %-58s %9.2f ms  target < %.0f ms: %s\n",
                "generated 1000 km line with 100 faults planted", faulty, kCheckFaultyTargetMs,
                verdict(faulty < kCheckFaultyTargetMs));
}

}  // namespace

// A run with an error sets any_failed_, and it stays set. GetAdjustedRealTime is in the run's time
// unit, so dividing by its multiplier gives seconds: 12.5 in milliseconds becomes 0.0125. A later
// median under the same name replaces an earlier one. Forwarding to ConsoleReporter keeps the
// usual report.
void MedianCollector::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (run.error_occurred)
      any_failed_ = true;
    if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
      medians_[run.run_name.function_name] =
          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
  }
  ConsoleReporter::ReportRuns(runs);
}

void print_table(std::ostream& out, const TableInput& input) {
  print_installer(out, input);
  print_compile_write(out, input);
  print_checks(out, input);
}

}  // namespace scenario::bench
