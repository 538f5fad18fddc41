// scenario_tool: the installer's compiler, decoders and a picture of the
// scenario, for people who write line and run description texts.

#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "platform/utf8_main.h"
#include "tools/tool.h"

int scenario::platform::utf8_main(std::vector<std::string> arguments) {
  // The reasons the operating system gives (strerror, std::error_code)
  // come in the user's language and character set. Only those two
  // categories follow the environment: numbers keep the C locale's decimal
  // point, and nothing the tool compiles or writes depends on either.
#ifdef LC_MESSAGES  // not on Windows, whose messages follow the system's language
  std::setlocale(LC_MESSAGES, "");
#endif
  std::setlocale(LC_CTYPE, "");
  return scenario::tools::run_tool(arguments, std::cout, std::cerr);
}
