#pragma once

#include <functional>
#include <string>

namespace scenario::lsp {

// The command (workspace/executeCommand) that writes the view page of the
// scenario of a text as it stands in the editor and asks the editor to
// open it (window/showDocument). Its one argument is the text's URI.
inline constexpr const char* kViewPageCommand = "scenario_tool.vista";

// The two texts of a scenario as they stand (Windows-1252 bytes) and its
// identity (UTF-8).
struct ScenarioTexts {
  std::string line_text;
  std::string run_text;
  std::string line_id;
  std::string train_number;
};

// Compiles the texts, writes their view page and gives its path; throws
// std::exception with the reason (Italian) where there is no page to write.
// The tool gives it (scenario_tool view's page); none: no such command.
using ViewPageWriter = std::function<std::string(const ScenarioTexts&)>;

}  // namespace scenario::lsp
