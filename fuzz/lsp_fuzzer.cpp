// The language server on hostile input: the bytes are what an editor
// writes to its standard input, read message by message and handed to the
// server as `scenario_tool lsp` does (without the reading thread, and
// with diagnostics published at once). The reading must end, the server
// must never throw, and everything it writes must be framed messages of
// well-formed JSON.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz/fuzz_check.h"
#include "lsp/language_server.h"
#include "lsp/message_reader.h"
#include "lsp/message_writer.h"

namespace {

using scenario::fuzz::require;
using scenario::lsp::LanguageServer;
using scenario::lsp::MessageReader;
using scenario::lsp::ReadOutcome;

// Small enough that a long body in the input is passed over now and then.
constexpr std::size_t kLongestBody = 4096;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out;
  scenario::lsp::MessageWriter writer(out);
  LanguageServer server(writer, {std::chrono::milliseconds(0), "fuzz", {}});
  MessageReader reader(in, kLongestBody);
  const auto now = LanguageServer::Clock::now();
  // Each read consumes at least one byte or ends the input.
  std::size_t reads = 0;
  for (;; ++reads) {
    require(reads <= size + 1, "every read of a message consumes input");
    const ReadOutcome read = reader.next();
    if (read.kind == ReadOutcome::Kind::kEnd)
      break;
    server.receive(read, now);
    server.publish_due(now);
    if (server.exited())
      break;
  }

  std::istringstream written(out.str());
  MessageReader answers(written);
  for (ReadOutcome answer = answers.next(); answer.kind != ReadOutcome::Kind::kEnd;
       answer = answers.next()) {
    require(answer.kind == ReadOutcome::Kind::kMessage, "the server writes framed messages");
    require(nlohmann::json::accept(answer.body), "the server writes well-formed JSON");
  }
  return 0;
}
