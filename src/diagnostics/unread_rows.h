#pragma once

#include <vector>

#include "diagnostics/diagnostic.h"
#include "diagnostics/pass.h"
#include "diagnostics/severity_policy.h"

namespace scenario::diagnostics {

// The tool errors of rows the compile passes over without a code, losing
// what the author wrote on them:
//   - a row whose keyword field matches no keyword where it stands but
//     carries values (a misspelt keyword, a keyword of the other text, a
//     "[generale]" entry outside that section): `unread_row`;
//   - entries of the line text that stand in "[generale]" because a section
//     header is missing or misspelt, told once for all of them:
//     `rows_in_general_section`;
//   - rows before "[generale]", where reading starts:
//     `row_before_general_section`;
//   - a run text without "[generale]", of which nothing is read at all:
//     `run_text_unread`.
// A line of one field that matches nothing (a section header, a comment)
// is legal and no error. `covered` receives the lines each error tells of
// as a whole.
void add_unread_rows(const Pass& pass, std::vector<Diagnostic>& out,
                     std::vector<CoveredLines>& covered);

}  // namespace scenario::diagnostics
