#pragma once

#include <string_view>
#include <vector>

#include "diagnostics/checker.h"
#include "diagnostics/diagnostic.h"

namespace scenario::diagnostics {

// The identifiers of the tool errors: what the compile reads without a code
// but loses of what the author wrote. The tools refuse such texts as they
// refuse a recorded code (doc/authors_guide.md, "Severità").
namespace tool_error_id {
inline constexpr std::string_view kUnreadRow = "unread_row";
inline constexpr std::string_view kRowsInGeneralSection = "rows_in_general_section";
inline constexpr std::string_view kRowBeforeGeneralSection = "row_before_general_section";
inline constexpr std::string_view kRunTextUnread = "run_text_unread";
}  // namespace tool_error_id

// An error that no compile code stands for: one of the tool errors above,
// or a warning the policy raises to one (values left on a row, values taken
// from the next row).
bool is_tool_error(const Diagnostic& diagnostic);

// How many errors of the outcome are tool errors, those not shown
// included.
std::size_t tool_error_count(const CheckOutcome& outcome);

// Lines of a text that a tool error tells of as a whole: the warnings
// about single fields on them say less, and wrongly.
struct CoveredLines {
  records::SourceText text = records::SourceText::kNone;
  int first = 0;
  int last = 0;
};

// Makes errors of the warnings that lose what the author wrote (extra
// values that are not blank, values taken from the next line), and lets
// each tool error stand for the warnings about the same rows (the keyword
// "non contiene alcuna parola chiave" of a row that is not read at all,
// whose suggestion it takes). Works on diagnostics whose source lines are
// the author's.
void apply_severity_policy(std::vector<Diagnostic>& found,
                           const std::vector<CoveredLines>& covered);

}  // namespace scenario::diagnostics
