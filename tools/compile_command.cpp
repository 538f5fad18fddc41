/*
 * Turns the words after compile into a CompileRequest and hands it to compile_author_texts, which
 * compiles and writes. It then prints the outcome either as a report or as one JSON object on out,
 * and maps that outcome to an exit status.
 */
#include "tools/compile_command.h"

#include "diagnostics/severity_policy.h"
#include "tools/author_input.h"
#include "tools/command_line.h"
#include "tools/compile_to_files.h"
#include "tools/exit_codes.h"
#include "tools/report/compile_report.h"

namespace scenario::tools {

int run_compile(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const CommandLine command({.name = "compile",
                             .options = {{"--line-id"}, {"--train"}, {"--out"}, {"--encoding"}},
                             .flags = {"--no-line-data", "--json", "--write-on-error"},
                             .arguments = 2},
                            args);
  // The identity comes from --line-id and --train or from the texts' names; the command's name is
  // passed in for the refusal messages.
  const authoring::Identity identity = identity_option("compile", command);
  const CompileRequest request{
      .line_text = command.arguments()[0],
      .run_text = command.arguments()[1],
      .line_id = identity.line_id,
      .train_number = identity.train_number,
      .out_folder = command.value("--out").value_or("."),
      .write_line_data = !command.has("--no-line-data"),
      .encoding = encoding_option(command.value("--encoding")),
      .write_on_error = command.has("--write-on-error"),
  };
  const CompileOutcome outcome = compile_author_texts(request);
  const app::AuthorTexts texts{request.line_text, request.run_text};
  if (command.has("--json"))
    print_compile_json(outcome, texts, out);
  else
    print_compile_report(outcome, texts, out, err);
  // A failed write takes precedence over any compile error and gives the usage-or-file status.
  if (outcome.write_failure)
    return kExitUsageOrFile;
  // Success needs both no code recorded by the compiler and no tool-level errors among the
  // diagnostics; failing either gives the error-recorded status.
  return outcome.state.error_code == 0 && diagnostics::tool_error_count(outcome.diagnostics) == 0
             ? kExitOk
             : kExitErrorRecorded;
}

}  // namespace scenario::tools
