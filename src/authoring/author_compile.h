#pragma once

#include <cstddef>
#include <cstdint>

#include "authoring/author_scenario.h"
#include "diagnostics/checker.h"
#include "finish/memorizza_percorso.h"
#include "records/scenario_records.h"

namespace scenario::authoring {

// How many diagnostics scenario_tool gives of one scenario unless asked
// for another number.
inline constexpr std::size_t kMostDiagnostics = 100;

// Every diagnostic of the author's texts, at most `most_diagnostics`
// (diagnostics::check_scenario), compiled as the installer compiles
// (`write_line_data` 1) or without line data (0).
diagnostics::CheckOutcome check_author_scenario(const AuthorScenario& scenario,
                                                std::size_t most_diagnostics = kMostDiagnostics,
                                                std::int32_t write_line_data = 1);

// An author's scenario compiled and completed in memory as the installer
// compiles its own, with every diagnostic of its texts.
struct CompiledScenario {
  records::ScenarioRecords records;
  finish::Outcome outcome = finish::Outcome::kNoTrack;
  diagnostics::CheckOutcome diagnostics;
};

// The records alone, without the diagnostics (left empty), for a caller
// that checks the texts on its own, e.g. beside the compile.
CompiledScenario compile_author_records(const AuthorScenario& scenario,
                                        std::int32_t write_line_data);
CompiledScenario compile_author_scenario(const AuthorScenario& scenario,
                                         std::int32_t write_line_data,
                                         std::size_t most_diagnostics = kMostDiagnostics);

}  // namespace scenario::authoring
