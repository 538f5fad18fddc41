#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "lsp/view_page_writer.h"

namespace scenario::lsp {

// `scenario_tool lsp [--debounce MS]`: the language server on standard
// input and output (`in` must be standard input: the thread reading it
// may still wait on it when this returns). `err` gets a usage message.
// `view_page` writes the view page the server's command asks for.
// Returns 0 after "shutdown" then "exit", 1 when the input ends or "exit"
// comes without "shutdown", 2 for wrong arguments.
int run_lsp_command(std::span<const std::string> args, std::istream& in, std::ostream& out,
                    std::ostream& err, std::string_view version, ViewPageWriter view_page);

}  // namespace scenario::lsp
