#pragma once

#include <string>

#include "lsp/view_page_writer.h"

namespace scenario::tools {

// The view page (`view`) of two texts compiled in memory as the installer
// compiles them, written as ID_NUMERO.html into the folder scenario_tool
// of the system's temporary folder; returns its path. Throws
// std::runtime_error when the line text gives no track, platform::FileError
// when the page cannot be written.
std::string write_view_of_texts(const lsp::ScenarioTexts& texts);

}  // namespace scenario::tools
