/*
 * Turns the first diagnostic saying that a time does not exist into the refusal text "run:line:
 * message". Every other diagnostic is ignored.
 */
#include "tools/documents/time_refusal.h"

#include "diagnostics/meaning_checks.h"

namespace scenario::tools {

std::optional<std::string> refusal_of_times(const diagnostics::CheckOutcome& outcome,
                                            std::string_view run_text) {
  for (const diagnostics::Diagnostic& diagnostic : outcome.diagnostics) {
    if (diagnostic.id != diagnostics::meaning_id::kTimeDoesNotExist)
      continue;
    return std::string(run_text) + ":" + std::to_string(diagnostic.line) + ": " +
           diagnostic.message;
  }
  return std::nullopt;
}

}  // namespace scenario::tools
