/*
 * Tests how the server debounces diagnostics: a Session drives a LanguageServer with a 100 ms
 * debounce at times the test picks, then reads the framed output back to list each
 * publishDiagnostics as uri@version.
 */
#include "lsp/language_server.h"

#include <gtest/gtest.h>

#include <sstream>

namespace scenario::lsp {
namespace {

using namespace std::chrono_literals;

// The server with a debounce of 100 ms, driven at times of the test's
// choosing; what it published, as "uri@version" in order.
struct Session {
  std::ostringstream out;
  MessageWriter writer{out};
  // No view_page writer is given, so the command is not offered.
  LanguageServer server{writer, {100ms, "prova", {}}};
  const LanguageServer::Clock::time_point start = LanguageServer::Clock::now();

  void send(const Json& message, std::chrono::milliseconds at) {
    // Each message is handed over as a ready read outcome, without going through MessageReader.
    server.receive({ReadOutcome::Kind::kMessage, message.dump(), {}}, start + at);
  }
  void change(const std::string& text, int version, std::chrono::milliseconds at) {
    send({{"jsonrpc", "2.0"},
          {"method", "textDocument/didChange"},
          {"params",
           {{"textDocument", {{"uri", "file:///s/L_1-.txt"}, {"version", version}}},
            {"contentChanges", Json::array({{{"text", text}}})}}}},
         at);
  }
  std::vector<std::string> published() {
    std::istringstream in(out.str());
    // The buffer is emptied, so each call returns only what was written since the call before.
    out.str("");
    MessageReader reader(in);
    std::vector<std::string> found;
    for (ReadOutcome read = reader.next(); read.kind == ReadOutcome::Kind::kMessage;
         read = reader.next()) {
      const Json message = Json::parse(read.body);
      if (message.value("method", "") == "textDocument/publishDiagnostics")
        found.push_back(message["params"]["uri"].get<std::string>() + "@" +
                        std::to_string(message["params"]["version"].get<int>()));
    }
    return found;
  }
};

TEST(LanguageServer, ChangesThatComeFasterThanTheDebounceArePublishedOnceAtTheLast) {
  Session session;
  session.send(
      {{"jsonrpc", "2.0"}, {"id", 1}, {"method", "initialize"}, {"params", Json::object()}}, 0ms);
  session.send({{"jsonrpc", "2.0"},
                {"method", "textDocument/didOpen"},
                {"params",
                 {{"textDocument",
                   {{"uri", "file:///s/L_1-.txt"}, {"version", 1}, {"text", "[generale]\n"}}}}}},
               0ms);
  // Throws away the initialize answer; nothing has been published yet.
  session.published();
  // The didOpen at 0 ms is due at 100 ms.
  EXPECT_EQ(session.server.next_deadline(), session.start + 100ms);
  session.change("[generale]\nnumero vetture, 1\n", 2, 60ms);
  // The change at 60 ms moved the due time to 160 ms; this one at 120 ms moves it to 220 ms, so
  // only version 3 is ever published.
  session.change("[generale]\nnumero vetture, 2\n", 3, 120ms);
  session.server.publish_due(session.start + 200ms);
  EXPECT_TRUE(session.published().empty());  // due at 220 ms
  session.server.publish_due(session.start + 220ms);
  EXPECT_EQ(session.published(), std::vector<std::string>{"file:///s/L_1-.txt@3"});
  EXPECT_EQ(session.server.next_deadline(), std::nullopt);
}

}  // namespace
}  // namespace scenario::lsp
