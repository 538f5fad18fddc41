#pragma once

#include <string>

namespace scenario::tools {

// What `scenario_tool --help` prints: every command, its options, the form
// of the error line and the exit statuses.
std::string help_text();

}  // namespace scenario::tools
