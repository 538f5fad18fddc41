/*
 * Implements the view command: parses its words, reads the compiled files from the one directory
 * argument, builds the page, writes it to the required .html output, then reports the path on out.
 */
#include "tools/view/view_command.h"

#include "authoring/binary_inputs.h"
#include "platform/files.h"
#include "tools/command_line.h"
#include "tools/exit_codes.h"
#include "tools/view/view_page.h"

namespace scenario::tools {

int run_view(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const CommandLine command({.name = "view",
                             .options = {{"--line-id"}, {"--train"}, {"-o", "--output"}},
                             .flags = {},
                             .arguments = 1},
                            args);
  const std::string output = command.required_output(".html");
  const authoring::CompiledFiles scenario = authoring::read_compiled_files(
      command.arguments()[0], command.required("--line-id"), command.required("--train"), err);
  // The whole page exists before replace_file is called, so an exception while reading or building
  // is thrown before replace_file runs.
  const std::string page = view_page(scenario);
  platform::replace_file(output, [&](platform::OutputFile& file) { file.write(page); });
  out << "scritto " << output << '\n';
  return kExitOk;
}

}  // namespace scenario::tools
