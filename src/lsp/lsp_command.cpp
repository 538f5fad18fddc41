/*
 * Parses the lsp subcommand's arguments into ServerOptions and runs the server loop on standard
 * streams switched to binary mode.
 */
#include "lsp/lsp_command.h"

#include <charconv>

#include "lsp/server_loop.h"
#include "platform/binary_stdio.h"

namespace scenario::lsp {

int run_lsp_command(std::span<const std::string> args, std::istream& in, std::ostream& out,
                    std::ostream& err, std::string_view version, ViewPageWriter view_page) {
  ServerOptions options;
  options.version = std::string(version);
  options.view_page = std::move(view_page);
  for (std::size_t i = 0; i < args.size(); ++i) {
    // -1 marks an argument that is not a well-formed --debounce value, --debounce given as the
    // last argument included.
    int milliseconds = -1;
    if (args[i] == "--debounce" && i + 1 < args.size()) {
      const std::string& value = args[++i];
      const auto [end, error] =
          std::from_chars(value.data(), value.data() + value.size(), milliseconds);
      // Leftover characters and an out-of-range value are both invalid: "100ms" fails on its
      // trailing text, and "-5" is refused by the check below.
      if (error != std::errc() || end != value.data() + value.size())
        milliseconds = -1;
    }
    if (milliseconds < 0) {
      err << "scenario_tool: lsp: argomento non valido: " << args[i]
          << "\nUso: scenario_tool lsp [--debounce MILLISECONDI]\n";
      return 2;
    }
    // A repeated --debounce keeps the last value.
    options.debounce = std::chrono::milliseconds(milliseconds);
  }
  platform::use_binary_standard_streams();
  return serve(in, out, options);
}

}  // namespace scenario::lsp
