/*
 * Runs `check`. It takes exactly two paths, the line text and then the run text, and reads them
 * with the identity and encoding the options give. It then checks the scenario and prints the
 * diagnostics, either as plain text or, with --json, as a single JSON object. The exit status
 * tells only whether any error was recorded.
 */
#include "tools/check_command.h"

#include "authoring/author_compile.h"
#include "authoring/author_scenario.h"
#include "tools/author_input.h"
#include "tools/command_line.h"
#include "tools/exit_codes.h"
#include "tools/report/diagnostic_report.h"

namespace scenario::tools {

int run_check(std::span<const std::string> args, std::ostream& out) {
  const CommandLine command({.name = "check",
                             .options = {{"--line-id"}, {"--train"}, {"--encoding"}},
                             .flags = {"--json"},
                             .arguments = 2},
                            args);
  const std::string& line_path = command.arguments()[0];
  const std::string& run_path = command.arguments()[1];
  const authoring::Identity identity = identity_option("check", command);
  const authoring::TextEncoding encoding = encoding_option(command.value("--encoding"));
  const authoring::AuthorScenario scenario =
      accepted("check", authoring::read_author_scenario(line_path, run_path, identity, encoding));

  const diagnostics::CheckOutcome outcome = authoring::check_author_scenario(scenario);
  const TextNames names{line_path, run_path};
  if (command.has("--json")) {
    JsonWriter json(out);
    json.begin_object();
    diagnostics_json(outcome, names, json);
    json.end_object();
    // The closing newline ends the line of output that holds the JSON object.
    out << '\n';
  } else {
    print_diagnostics(outcome, names, out);
  }
  // Warnings and notes alone still give kExitOk; one error or more gives kExitErrorRecorded.
  return error_count(outcome) == 0 ? kExitOk : kExitErrorRecorded;
}

}  // namespace scenario::tools
