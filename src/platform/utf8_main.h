#pragma once

#include <string>
#include <vector>

namespace scenario::platform {

// The entry point of a command-line program that takes its arguments and
// writes its messages as UTF-8 on every system. The program defines it; the
// platform's own entry point (scenario_utf8_main) calls it with the
// arguments after the program's name, once the standard streams are ready:
// - on Windows the arguments come as Unicode, whatever the code page;
//   standard input, output and error carry bytes unchanged (no CR added
//   before LF, none removed); a standard output or error that is a console
//   shows the UTF-8 text as the characters it encodes;
// - elsewhere the arguments and the streams are the system's own bytes.
int utf8_main(std::vector<std::string> arguments);

}  // namespace scenario::platform
