#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/description_texts.h"
#include "diagnostics/diagnostic.h"
#include "text/shared_text.h"

namespace scenario::diagnostics {

// The two texts of a scenario and its identity, Windows-1252 bytes. The
// texts are shared with the check's passes, not copied for them; the
// identity the caller keeps while they are checked.
struct CheckedScenario {
  text::SharedText line_text;
  text::SharedText run_text;
  std::string_view line_id;
  std::string_view train_number;
  // As the installer compiles (1), or without line data (0), where curves
  // are no entries.
  std::int32_t write_line_data = 1;
};

struct DiagnosticCounts {
  std::size_t errors = 0;
  std::size_t tool_errors = 0;  // of the errors, those without a code (severity_policy.h)
  std::size_t warnings = 0;
  std::size_t notes = 0;

  bool operator==(const DiagnosticCounts&) const = default;
};

struct CheckOutcome {
  // Those shown, sorted by text (line, then run), line and column; at most
  // the number the check was asked for. Repeated warnings and notes of one
  // kind beyond the first few are told by one note of id
  // "repeated_diagnostics" (repeated_diagnostics.h).
  std::vector<Diagnostic> diagnostics;
  // Every diagnostic found, those folded and those left out included (the
  // notes that tell of folded ones not).
  DiagnosticCounts found;
  // How many were folded into such notes.
  std::size_t folded = 0;
  // How many more there were beyond those shown.
  std::size_t left_out = 0;
  // The most diagnostics the check was asked to give.
  std::size_t most_diagnostics = 0;
  // The check stopped once it had found more than it was asked for: the
  // texts may hold more than were found.
  bool stopped = false;

  bool operator==(const CheckOutcome&) const = default;
};

// Every error the compile would record, each with its place, including
// those it would only reach once an earlier one is mended (checking goes on
// as if the entry at fault were not in the text: the texts are compiled
// again with it left out), then every warning. Compiles as the installer
// does, in memory; writes nothing. Gives at most `most_diagnostics` of
// them, the first in text order, and counts the rest.
CheckOutcome check_scenario(const CheckedScenario& scenario, std::size_t most_diagnostics);

struct CheckedLineHalf;

// The line half of the last check made through it, kept for the next: the
// line text checked alone (every pass with an entry at fault left out, the
// diagnostics found in it, the last pass the run text is compiled over).
// That half depends on the line text, the identity, the write-line-data
// flag and the most diagnostics asked for, and on nothing of the run text:
// a check of the same with another run text reuses it and compiles only
// the run half, giving what a check from nothing gives.
class LineHalfCache {
 public:
  // Whether the last check through the cache reused its line half.
  bool reused() const { return reused_; }

 private:
  friend CheckOutcome check_scenario(const CheckedScenario& scenario, std::size_t most_diagnostics,
                                     LineHalfCache& cache);
  // Never changed once made: a check that reuses it only reads it.
  std::shared_ptr<const CheckedLineHalf> half_;
  bool reused_ = false;
};

// The same check, through `cache`: its line half reused when it was made
// for the same line text, identity, flag and most diagnostics, else made
// anew and kept there.
CheckOutcome check_scenario(const CheckedScenario& scenario, std::size_t most_diagnostics,
                            LineHalfCache& cache);

// The diagnostic of the code that compiling and finishing these texts
// records last (the one the compile state keeps), for the installer's
// message; none when it records none.
std::optional<Diagnostic> explain_recorded_code(const CheckedScenario& scenario);

}  // namespace scenario::diagnostics
