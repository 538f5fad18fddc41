#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace scenario::tools {

// One command of scenario_tool: its name, its entry in --help (the usage
// lines and what it does, as the help prints them) and what runs it with
// the words after its name, printing on `out` and `err` and returning the
// exit status (tools/exit_codes.h). The dispatch and the help's list both
// come from this table.
struct Command {
  std::string_view name;
  std::string_view synopsis;
  int (*run)(std::span<const std::string> args, std::ostream& out, std::ostream& err);
};

// Every command, in the order the help lists them.
std::span<const Command> commands();

// The command called `name`, or none.
const Command* command_named(std::string_view name);

}  // namespace scenario::tools
