// The entry point on Windows: wmain (linked with -municode) receives the
// arguments as UTF-16, never through the ANSI code page, which cannot hold
// every character of a path; the standard streams are made to carry UTF-8.

#include <windows.h>

#include <iostream>

#include "platform/console_output_windows.h"
#include "platform/utf8_main.h"
#include "platform/windows_text.h"

int wmain(int argc, wchar_t** argv) {
  scenario::platform::prepare_standard_streams();
  std::vector<std::string> arguments;
  for (int index = 1; index < argc; ++index)
    arguments.push_back(scenario::platform::to_utf8(argv[index]));
  const int status = scenario::platform::utf8_main(std::move(arguments));
  std::cout.flush();
  std::cerr.flush();
  return status;
}
