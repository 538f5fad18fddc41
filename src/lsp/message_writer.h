#pragma once

#include <ostream>

#include "lsp/json_rpc.h"

namespace scenario::lsp {

// Writes messages of the base protocol: "Content-Length: N", an empty
// line, the N bytes of the JSON body; flushed at once, since the editor
// waits for each.
class MessageWriter {
 public:
  explicit MessageWriter(std::ostream& out) : out_(out) {}
  void send(const Json& message);

 private:
  std::ostream& out_;
};

}  // namespace scenario::lsp
