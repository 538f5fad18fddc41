#pragma once

#include <istream>
#include <ostream>

#include "lsp/language_server.h"

namespace scenario::lsp {

// Serves one editor over `in` and `out` until the "exit" notification or
// the end of `in`: a thread reads the messages as they come, this one
// answers them in order and publishes each text's diagnostics once its
// changes have paused for the debounce time. Returns the status to end
// with: 0 after "shutdown" then "exit", else 1.
int serve(std::istream& in, std::ostream& out, const ServerOptions& options);

}  // namespace scenario::lsp
