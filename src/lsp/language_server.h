#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "editor/workspace.h"
#include "lsp/editor_texts.h"
#include "lsp/json_rpc.h"
#include "lsp/message_reader.h"
#include "lsp/message_writer.h"
#include "lsp/position_encoding.h"
#include "lsp/view_page_writer.h"

namespace scenario::lsp {

struct ServerOptions {
  // How long after the last change of a text its diagnostics are published:
  // changes that come faster are checked once, at the last (latest wins).
  std::chrono::milliseconds debounce{100};
  std::string version;  // the tool's, in serverInfo
  // Writes the view page of a scenario; none: the command is not offered.
  ViewPageWriter view_page;
};

// The protocol side of the language server: takes the messages the editor
// sends, one at a time, answers them through `out`, and keeps the open
// texts in an editor::Workspace that knows nothing of the protocol. Never
// throws for what the editor sends: a fault is an error answer or a
// window/logMessage, and the server keeps serving.
class LanguageServer {
 public:
  using Clock = std::chrono::steady_clock;

  LanguageServer(MessageWriter& out, ServerOptions options);

  // One message read (or a fault of the reading), at `now`.
  void receive(const ReadOutcome& read, Clock::time_point now);

  // Publishes the diagnostics whose time has come.
  void publish_due(Clock::time_point now);
  // When the next diagnostics are due; none when none wait.
  std::optional<Clock::time_point> next_deadline() const;

  // After the "exit" notification: the status to end with, 0 after a
  // "shutdown" request, else 1.
  bool exited() const { return exited_; }
  int exit_status() const { return shut_down_ ? 0 : 1; }

 private:
  void handle_message(const Json& message, Clock::time_point now);
  void handle_request(const Json& id, const std::string& method, const Json& params,
                      Clock::time_point now);
  void handle_notification(const std::string& method, const Json& params, Clock::time_point now);
  Json initialize(const Json& params);
  void execute_command(const Json& id, const Json& params);
  // textDocument/codeAction on the open text at `path`: the quick fixes of
  // its findings in the range asked.
  Json code_actions_of(const std::string& path, const Json& params);
  void did_open(const Json& params, Clock::time_point now);
  void did_change(const Json& params, Clock::time_point now);
  void did_close(const Json& params, Clock::time_point now);

  // The path of an open document's URI; logs and gives none for a document
  // never opened or not a file.
  std::optional<std::string> open_path(const Json& params);
  void schedule(const std::string& path, Clock::time_point now);
  // The texts of the scenario of the open text at `path`, named by the URIs
  // the editor uses.
  EditorTexts editor_texts(const std::string& path) const;
  void publish(const std::string& path);
  void publish_all();
  void log(int type, const std::string& message);

  MessageWriter& out_;
  ServerOptions options_;
  bool initialized_ = false;
  bool shut_down_ = false;
  bool exited_ = false;
  PositionEncoding encoding_ = PositionEncoding::kUtf16;
  editor::Workspace workspace_;
  std::map<std::string, std::string> uris_;  // open path -> the URI the editor named it by
  std::map<std::string, Clock::time_point> due_;
  int requests_sent_ = 0;  // ids of the server's own requests
};

}  // namespace scenario::lsp
