#pragma once

#include <string>
#include <string_view>

#include "diagnostics/compile_trace.h"
#include "records/compile_state.h"

namespace scenario::editor {

// The text (UTF-8) with its rows aligned in columns: in each run of
// consecutive lines that each hold one whole row of one kind (its keyword
// and all its values, separated by commas), every number ends in the same
// column, the keywords' commas followed by the blanks that line them up,
// a text field (last in its row) one blank after its comma. Only blanks
// before a field change: the field reader skips them, so the fields read,
// and the compiled bytes, stay the same. Comment lines, lines of more than
// one row or of part of one, and rows whose fields are separated by blanks
// alone are left as they are. Aligning an aligned text changes nothing.
std::string aligned_rows(std::string_view text, const diagnostics::CompileTrace& trace,
                         records::SourceText which);

// Whether two traces read the same fields in the same order (blanks before
// a field, and after a number, aside) and recorded the same codes: the
// check that an alignment changed nothing the compiler reads.
bool same_fields_read(const diagnostics::CompileTrace& before,
                      const diagnostics::CompileTrace& after);

}  // namespace scenario::editor
