#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "diagnostics/checker.h"

namespace scenario::tools {

// The refusal of a run whose stations give a time that does not exist
// (minute 75, hour 24): the train sheet cannot show it truthfully. Names
// `run_text` and the row of the first such time; none when every time
// exists.
std::optional<std::string> refusal_of_times(const diagnostics::CheckOutcome& outcome,
                                            std::string_view run_text);

}  // namespace scenario::tools
