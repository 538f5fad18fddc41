/*
 * Dispatches a command line. --version and help are answered directly; otherwise the first word
 * names a command from the table, which gets the remaining words. Errors a command throws are
 * caught here and reported on err. When the words after the command name ask for JSON, each error
 * also goes out as one JSON object on out, and the exit code is chosen by the kind of error.
 */
#include "tools/tool.h"

#include "authoring/binary_inputs.h"
#include "platform/file_error.h"
#include "tools/command_line.h"
#include "tools/command_table.h"
#include "tools/exit_codes.h"
#include "tools/help_text.h"
#include "tools/report/error_json.h"
#include "tools/tool_version.h"

namespace scenario::tools {
namespace {

// Any word counts, wherever it stands.
bool asks_for_help(std::span<const std::string> args) {
  for (const std::string& word : args) {
    if (word == "--help" || word == "-h")
      return true;
  }
  return false;
}

}  // namespace

int run_tool(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  if (!args.empty() && args[0] == "--version") {
    out << "scenario_tool " << kToolVersion << '\n';
    return kExitOk;
  }
  // With no words at all, the help goes to err and the exit code is the usage one; when help is
  // asked for, it goes to out with success.
  if (args.empty() || asks_for_help(args) || args[0] == "help") {
    (args.empty() ? err : out) << help_text();
    return args.empty() ? kExitUsageOrFile : kExitOk;
  }
  // Decided before the try, so each handler can see it; the command name itself is not examined.
  const bool json = asks_for_json(args.subspan(1));
  try {
    const Command* command = command_named(args[0]);
    if (command == nullptr)
      throw UsageError("comando sconosciuto: " + args[0]);
    return command->run(args.subspan(1), out, err);
  } catch (const UsageError& error) {
    err << "scenario_tool: " << error.what() << "\nscenario_tool --help spiega l'uso.\n";
    if (json)
      print_error_json("usage", error.what(), out);
  } catch (const platform::FileError& error) {
    err << "scenario_tool: " << error.path() << ": " << error.reason() << '\n';
    if (json)
      print_file_error_json(error, out);
  } catch (const authoring::FileDecodeError& error) {
    err << "scenario_tool: " << error.path() << ": rifiutato al byte " << error.offset() << ": "
        << error.reason() << '\n';
    if (json)
      print_decode_error_json(error.path(), error.offset(), error.reason(), out);
  } catch (const std::exception& error) {
    err << "scenario_tool: errore interno: " << error.what() << '\n';
    if (json)
      print_error_json("internal", error.what(), out);
    return kExitInternal;
  }
  // Usage, file and decode errors all fall through to the same exit code.
  return kExitUsageOrFile;
}

}  // namespace scenario::tools
