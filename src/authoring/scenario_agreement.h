#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "authoring/binary_inputs.h"

namespace scenario::authoring {

// What does not agree among the files of `scenario`, read under the names of
// the identity `line_id`/`train` (Windows-1252 bytes, as the table holds
// them): files of one compile agree in every point below, files of two
// compiles laid in one folder do not. One Italian sentence for each point
// that fails, none when they agree:
//   the table's identity (slot 85 and 86 texts) against the names;
//   the table's format stamp and weighted identification code (slot 85)
//   against its own identity;
//   cell 1's format stamp and plain identification code against the
//   table's identity;
//   the number of cells, and the last metre of the line data, against the
//   line length in the table (slot 84).
std::vector<std::string> scenario_disagreements(const CompiledFiles& scenario,
                                                std::string_view line_id, std::string_view train);

}  // namespace scenario::authoring
