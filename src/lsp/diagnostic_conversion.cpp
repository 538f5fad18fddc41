#include "lsp/diagnostic_conversion.h"

#include <algorithm>

#include "diagnostics/warnings.h"

namespace scenario::lsp {
namespace {

// The protocol's DiagnosticSeverity and DiagnosticTag.
constexpr int kSeverityError = 1;
constexpr int kSeverityWarning = 2;
constexpr int kSeverityHint = 4;
constexpr int kTagUnnecessary = 1;

int severity_of(diagnostics::Severity severity) {
  switch (severity) {
    case diagnostics::Severity::kError:
      return kSeverityError;
    case diagnostics::Severity::kWarning:
      return kSeverityWarning;
    case diagnostics::Severity::kNote:
      break;
  }
  return kSeverityHint;
}

Json position_json(const Position& position) {
  return Json{{"line", position.line}, {"character", position.character}};
}

}  // namespace

Json range_of_characters(const LineIndex& lines, std::size_t line, std::size_t first,
                         std::size_t end, PositionEncoding encoding) {
  const std::size_t begin = lines.offset_of_character(line, first);
  const std::size_t stop = lines.offset_of_character(line, std::max(first, end));
  return Json{{"start", position_json(lines.position_of(begin, encoding))},
              {"end", position_json(lines.position_of(stop, encoding))}};
}

Json lsp_diagnostic(const diagnostics::Diagnostic& diagnostic, const LineIndex& lines,
                    PositionEncoding encoding) {
  const std::size_t line = static_cast<std::size_t>(std::max(diagnostic.line, 1) - 1);
  const std::size_t first = static_cast<std::size_t>(std::max(diagnostic.column, 1) - 1);
  const std::size_t end = static_cast<std::size_t>(std::max(diagnostic.end_column, 0));
  Json result{{"range", range_of_characters(lines, line, first, end, encoding)},
              {"severity", severity_of(diagnostic.severity)},
              {"source", "scenario_tool"},
              {"message", diagnostic.message}};
  if (diagnostic.code)
    result["code"] = *diagnostic.code;
  else
    result["code"] = diagnostic.id;
  Json data{{"id", diagnostic.id}};
  if (diagnostic.suggestion)
    data["suggestion"] = *diagnostic.suggestion;
  result["data"] = std::move(data);
  if (diagnostic.id == diagnostics::warning_id::kDisabledEntry)
    result["tags"] = Json::array({kTagUnnecessary});
  // The related places that explain a finding (the row that already holds
  // a cell) become `relatedInformation` here, each a location in its text,
  // once diagnostics::Diagnostic carries them.
  return result;
}

}  // namespace scenario::lsp
