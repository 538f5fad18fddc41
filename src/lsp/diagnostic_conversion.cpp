/*
 * Turns the check's findings into the protocol's Diagnostic objects. A place of the check, given
 * as a 1-based line, a first column and an inclusive last column, becomes a half-open character
 * range on one line. That range is then converted through LineIndex into positions in the client's
 * encoding. Related places are looked up in their own texts through EditorTexts, and they fall
 * back to the start of the finding's text.
 */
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

// kNote, and any value outside the three cases, falls to kSeverityHint.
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
  // end is raised to at least first, so the range is never reversed; both ends lie on the same
  // line.
  const std::size_t stop = lines.offset_of_character(line, std::max(first, end));
  return Json{{"start", position_json(lines.position_of(begin, encoding))},
              {"end", position_json(lines.position_of(stop, encoding))}};
}

Json range_of_place(const LineIndex& lines, int line, int column, int end_column,
                    PositionEncoding encoding) {
  return range_of_characters(lines, static_cast<std::size_t>(std::max(line, 1) - 1),
                             static_cast<std::size_t>(std::max(column, 1) - 1),
                             static_cast<std::size_t>(std::max(end_column, 0)), encoding);
}

Json lsp_diagnostic(const diagnostics::Diagnostic& diagnostic, const LineIndex& lines,
                    PositionEncoding encoding, const EditorTexts& texts) {
  Json result{{"range", range_of_place(lines, diagnostic.line, diagnostic.column,
                                       diagnostic.end_column, encoding)},
              {"severity", severity_of(diagnostic.severity)},
              {"source", "scenario_tool"},
              {"message", diagnostic.message}};
  // code_actions' kind_of makes the same choice, so group actions name what the editor displays as
  // the code.
  if (diagnostic.code)
    result["code"] = *diagnostic.code;
  else
    result["code"] = diagnostic.id;
  // data carries the finding's id, and its suggestion where there is one, alongside the published
  // diagnostic.
  Json data{{"id", diagnostic.id}};
  if (diagnostic.suggestion)
    data["suggestion"] = *diagnostic.suggestion;
  result["data"] = std::move(data);
  if (diagnostic.id == diagnostics::warning_id::kDisabledEntry)
    result["tags"] = Json::array({kTagUnnecessary});
  Json related = Json::array();
  for (const diagnostics::RelatedPlace& place : diagnostic.related) {
    const bool placed = place.text != records::SourceText::kNone && place.line > 0;
    const EditorText* text = texts.text(placed ? place.text : diagnostic.text);
    if (text == nullptr)
      continue;  // a text that cannot be read has no place to show
    const Json range =
        placed ? range_of_place(text->lines, place.line, place.column, place.end_column, encoding)
               : range_of_place(text->lines, 1, 1, 0, encoding);
    related.push_back(
        {{"location", {{"uri", text->uri}, {"range", range}}}, {"message", place.message}});
  }
  // The key is left out entirely when no related place could be shown.
  if (!related.empty())
    result["relatedInformation"] = std::move(related);
  return result;
}

}  // namespace scenario::lsp
