/*
 * Runs the plot command. It parses the arguments, reads the compiled scenario files, refuses a
 * plan that cannot be drawn, builds the scenario view and writes the SVG picture. Errors are not
 * caught here and reach the caller as exceptions.
 */
#include "tools/plot/plot_command.h"

#include "authoring/binary_inputs.h"
#include "identity/file_names.h"
#include "platform/files.h"
#include "tools/command_line.h"
#include "tools/exit_codes.h"
#include "tools/plot/drawable_plan.h"
#include "tools/plot/scenario_plot.h"

namespace scenario::tools {

int run_plot(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  // Exactly one positional argument, the folder of compiled files.
  const CommandLine command({.name = "plot",
                             .options = {{"--line-id"}, {"--train"}, {"-o", "--output"}},
                             .flags = {},
                             .arguments = 1},
                            args);
  const std::string output = command.required_output(".svg");
  const std::string folder = command.arguments()[0];
  const std::string line_id = command.required("--line-id");
  const std::string train = command.required("--train");
  authoring::CompiledFiles scenario = authoring::read_compiled_files(folder, line_id, train, err);
  // The check runs before the plan is moved into the view below, while scenario.plan still holds
  // it.
  if (scenario.plan)
    refuse_undrawable_plan(identity::scenario_file_names(folder, line_id, train).line_data,
                           *scenario.plan);
  // A scenario compiled without line data has no plan: the picture says so.
  const authoring::ScenarioView view =
      authoring::scenario_view(scenario.table, scenario.cells, std::move(scenario.plan));
  const std::string svg = plot_scenario(view).document();
  platform::replace_file(output, [&](platform::OutputFile& file) { file.write(svg); });
  // The message is printed only once replace_file has returned.
  out << "scritto " << output << '\n';
  return kExitOk;
}

}  // namespace scenario::tools
