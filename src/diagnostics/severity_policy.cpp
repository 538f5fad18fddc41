#include "diagnostics/severity_policy.h"

#include <algorithm>

#include "diagnostics/warnings.h"

namespace scenario::diagnostics {
namespace {

// Whether the line holds anything but blanks and commas from `column` on.
bool holds_more_than_commas(const std::string& line, int column) {
  const std::size_t from = static_cast<std::size_t>(std::max(column, 1) - 1);
  return from < line.size() && line.find_first_not_of(" \t,", from) != std::string::npos;
}

bool told_better_by_a_tool_error(const Diagnostic& diagnostic) {
  return diagnostic.id == warning_id::kUnknownKeyword ||
         diagnostic.id == warning_id::kKeywordOutOfPlace ||
         diagnostic.id == warning_id::kRunWithoutGeneralSection;
}

bool loses_what_was_written(const Diagnostic& diagnostic) {
  if (diagnostic.severity != Severity::kWarning)
    return false;
  if (diagnostic.id == warning_id::kMissingValues)
    return true;
  // A comma left at the end of a row loses nothing.
  return diagnostic.id == warning_id::kExtraValues &&
         holds_more_than_commas(diagnostic.source_line, diagnostic.column);
}

}  // namespace

bool is_tool_error(const Diagnostic& diagnostic) {
  return diagnostic.severity == Severity::kError && !diagnostic.code.has_value();
}

std::size_t tool_error_count(const CheckOutcome& outcome) {
  return outcome.found.tool_errors;
}

void apply_severity_policy(std::vector<Diagnostic>& found,
                           const std::vector<CoveredLines>& covered) {
  for (Diagnostic& diagnostic : found) {
    if (!loses_what_was_written(diagnostic))
      continue;
    diagnostic.severity = Severity::kError;
    if (diagnostic.id == warning_id::kExtraValues)
      diagnostic.message += ", e vanno perduti";
  }
  const auto covering = [&](const Diagnostic& warning) {
    return std::find_if(covered.begin(), covered.end(), [&](const CoveredLines& lines) {
      return lines.text == warning.text && lines.first <= warning.line &&
             warning.line <= lines.last;
    });
  };
  const auto at_same_field = [&](const Diagnostic& warning) {
    return std::find_if(found.begin(), found.end(), [&](const Diagnostic& error) {
      return is_tool_error(error) && error.text == warning.text && error.line == warning.line &&
             error.column == warning.column;
    });
  };
  const auto absorbed = [&](const Diagnostic& diagnostic) {
    return diagnostic.severity != Severity::kError && told_better_by_a_tool_error(diagnostic) &&
           covering(diagnostic) != covered.end();
  };
  // A row not read at all takes the suggestion of the keyword it misspells.
  for (const Diagnostic& diagnostic : found) {
    if (!absorbed(diagnostic) || !diagnostic.suggestion)
      continue;
    const auto error = at_same_field(diagnostic);
    if (error != found.end() && error->id == tool_error_id::kUnreadRow && !error->suggestion) {
      error->suggestion = diagnostic.suggestion;
      error->fixes = diagnostic.fixes;
      error->message += "; forse \"" + *diagnostic.suggestion + "\"?";
    }
  }
  found.erase(std::remove_if(found.begin(), found.end(), absorbed), found.end());
}

}  // namespace scenario::diagnostics
