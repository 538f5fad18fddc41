/*
 * Dispatches each editor message to request or notification handlers, answers through the
 * MessageWriter and keeps the open texts in an editor::Workspace. receive parses the body and
 * handle_message classifies it, turning exceptions into error answers or log lines; handle_request
 * serves nothing until initialize has come, and nothing after shutdown. Text notifications update
 * the workspace and, through schedule, set a due time for every text affected; publish_due and
 * publish_all later turn those due entries into publishDiagnostics. The position encoding chosen
 * in initialize is used for every later offset conversion.
 */
#include "lsp/language_server.h"

#include <algorithm>

#include "lsp/code_actions.h"
#include "lsp/diagnostic_conversion.h"
#include "lsp/features.h"
#include "lsp/uri.h"

namespace scenario::lsp {
namespace {

// The protocol's MessageType and TextDocumentSyncKind.
constexpr int kLogError = 1;
constexpr int kLogWarning = 2;
constexpr int kSyncIncremental = 2;

// A request whose parameters are not what the method takes.
struct InvalidParams : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws InvalidParams, which handle_message answers with kInvalidParams, when `object` is not an
// object or lacks `name`; both cases give the same message.
const Json& member(const Json& object, const char* name) {
  if (!object.is_object() || !object.contains(name))
    throw InvalidParams(std::string("manca il campo \"") + name + "\"");
  return object.at(name);
}

std::string string_member(const Json& object, const char* name) {
  const Json& value = member(object, name);
  if (!value.is_string())
    throw InvalidParams(std::string("\"") + name + "\" non è una stringa");
  return value.get<std::string>();
}

// Both coordinates must be JSON integers; negative integers pass this check and are handed on as
// they are.
Position position_member(const Json& object, const char* name) {
  const Json& value = member(object, name);
  const Json& line = member(value, "line");
  const Json& character = member(value, "character");
  if (!line.is_number_integer() || !character.is_number_integer())
    throw InvalidParams(std::string("\"") + name + "\" non è una posizione");
  return {line.get<std::int64_t>(), character.get<std::int64_t>()};
}

// A missing or non-integer version becomes 0 instead of an error, so didOpen and didChange still
// go ahead.
int version_member(const Json& document) {
  const auto version = document.find("version");
  if (version == document.end() || !version->is_number_integer())
    return 0;
  return version->get<int>();
}

}  // namespace

LanguageServer::LanguageServer(MessageWriter& out, ServerOptions options)
    : out_(out), options_(std::move(options)) {}

void LanguageServer::log(int type, const std::string& message) {
  out_.send(notification("window/logMessage", {{"type", type}, {"message", message}}));
}

// kEnd is ignored here and gets no answer.
void LanguageServer::receive(const ReadOutcome& read, Clock::time_point now) {
  if (read.kind == ReadOutcome::Kind::kFault) {
    log(kLogError, "messaggio scartato: " + read.fault);
    return;
  }
  if (read.kind != ReadOutcome::Kind::kMessage)
    return;
  // Parsing without exceptions gives a discarded value for a bad body; the parse error is answered
  // with a null id because no id could be read.
  Json message = Json::parse(read.body, nullptr, false);
  if (message.is_discarded()) {
    out_.send(error_response(nullptr, error_code::kParseError,
                             "il messaggio non è JSON valido (o non è UTF-8)"));
    return;
  }
  handle_message(message, now);
}

void LanguageServer::handle_message(const Json& message, Clock::time_point now) {
  const MessageKind kind = kind_of(message);
  if (kind == MessageKind::kResponse)
    return;  // the editor's answer to window/showDocument: nothing waits for it
  if (kind == MessageKind::kInvalid) {
    // The invalid message's id is echoed only when it is an integer or a string; any other id is
    // answered as null, as for a parse error.
    const Json id = message.is_object() && message.contains("id") &&
                            (message["id"].is_number_integer() || message["id"].is_string())
                        ? message["id"]
                        : Json(nullptr);
    out_.send(
        error_response(id, error_code::kInvalidRequest,
                       "non è una richiesta JSON-RPC: manca \"method\" o \"id\" è sbagliato"));
    return;
  }
  const std::string method = message["method"].get<std::string>();
  // params defaults to an empty object, so the later member() lookups fail with InvalidParams
  // rather than on a missing key.
  const Json params = message.value("params", Json::object());
  if (kind == MessageKind::kNotification) {
    try {
      // A notification gets no answer, so any failure in it is only logged.
      handle_notification(method, params, now);
    } catch (const std::exception& error) {
      log(kLogError, method + ": " + error.what());
    }
    return;
  }
  const Json& id = message["id"];
  try {
    handle_request(id, method, params, now);
  } catch (const InvalidParams& error) {
    out_.send(error_response(id, error_code::kInvalidParams, method + ": " + error.what()));
  } catch (const Json::exception& error) {
    out_.send(error_response(id, error_code::kInvalidParams, method + ": " + error.what()));
  } catch (const std::exception& error) {
    out_.send(error_response(id, error_code::kInternalError, method + ": " + error.what()));
  }
}

void LanguageServer::handle_request(const Json& id, const std::string& method, const Json& params,
                                    Clock::time_point) {
  if (method == "initialize") {
    // A second initialize is refused and leaves the negotiated encoding as it was.
    if (initialized_) {
      out_.send(error_response(id, error_code::kInvalidRequest, "initialize già ricevuto"));
      return;
    }
    // initialized_ is set only after the answer is sent; the answer carries the capabilities that
    // initialize computes from params.
    out_.send(response(id, initialize(params)));
    initialized_ = true;
    return;
  }
  if (!initialized_) {
    out_.send(error_response(id, error_code::kServerNotInitialized,
                             method + ": il server attende initialize"));
    return;
  }
  // After shutdown every request, a second shutdown included, is refused.
  if (shut_down_) {
    out_.send(error_response(id, error_code::kInvalidRequest,
                             method + ": il server è in chiusura (shutdown ricevuto)"));
    return;
  }
  if (method == "shutdown") {
    // Pending debounced diagnostics are flushed before the answer, so they are written ahead of
    // the null result.
    publish_all();
    shut_down_ = true;
    out_.send(response(id, nullptr));
    return;
  }
  // With no view_page writer the command falls through to the method-not-found answer, just as
  // initialize then does not offer it.
  if (method == "workspace/executeCommand" && options_.view_page) {
    execute_command(id, params);
    return;
  }
  using DocumentFeature = Json (*)(const OpenDocument&);
  using PlaceFeature = Json (*)(const OpenDocument&, Position);
  // Features are split by signature: whole-document ones take only the OpenDocument, place ones
  // also take a position read from params.
  static const std::map<std::string, DocumentFeature> kDocumentFeatures = {
      {"textDocument/documentSymbol", document_symbols},
      {"textDocument/foldingRange", folding_ranges},
      {"textDocument/inlayHint", inlay_hints},
      {"textDocument/formatting", formatting},
  };
  static const std::map<std::string, PlaceFeature> kPlaceFeatures = {
      {"textDocument/hover", hover},
      {"textDocument/completion", completion},
      {"textDocument/signatureHelp", signature_help},
  };
  const auto document_feature = kDocumentFeatures.find(method);
  const auto place_feature = kPlaceFeatures.find(method);
  const bool code_action = method == "textDocument/codeAction";
  // An unknown method is rejected before params are read, so it gets kMethodNotFound even when its
  // params are malformed.
  if (document_feature == kDocumentFeatures.end() && place_feature == kPlaceFeatures.end() &&
      !code_action) {
    out_.send(error_response(id, error_code::kMethodNotFound, "metodo sconosciuto: " + method));
    return;
  }
  const std::string uri = string_member(member(params, "textDocument"), "uri");
  const std::optional<std::string> path = path_of_uri(uri);
  // A URI that is not a file path and a path never opened both get kInvalidParams.
  const editor::OpenText* text = path ? workspace_.find(*path) : nullptr;
  if (text == nullptr) {
    out_.send(
        error_response(id, error_code::kInvalidParams, method + ": documento mai aperto: " + uri));
    return;
  }
  if (code_action) {
    out_.send(response(id, code_actions_of(*path, params)));
    return;
  }
  // The OpenDocument is built for each request from the workspace's current text and the
  // negotiated encoding.
  const OpenDocument document{workspace_, text->path, text->content, encoding_};
  out_.send(
      response(id, document_feature != kDocumentFeatures.end()
                       ? document_feature->second(document)
                       : place_feature->second(document, position_member(params, "position"))));
}

void LanguageServer::handle_notification(const std::string& method, const Json& params,
                                         Clock::time_point now) {
  // exit is taken in any state, even before initialize; exit_status then tells whether shutdown
  // came first.
  if (method == "exit") {
    exited_ = true;
    return;
  }
  if (!initialized_ || shut_down_)
    return;  // dropped, as the protocol asks
  if (method == "textDocument/didOpen")
    did_open(params, now);
  else if (method == "textDocument/didChange")
    did_change(params, now);
  else if (method == "textDocument/didClose")
    did_close(params, now);
  // Every other notification ("initialized", "$/cancelRequest",
  // "textDocument/didSave", ...) asks nothing of this server.
}

void LanguageServer::execute_command(const Json& id, const Json& params) {
  // kViewPageCommand is the only command known.
  if (string_member(params, "command") != kViewPageCommand)
    throw InvalidParams("comando sconosciuto: " + string_member(params, "command"));
  const Json& arguments = member(params, "arguments");
  if (!arguments.is_array() || arguments.empty() || !arguments[0].is_string())
    throw InvalidParams("il comando vuole l'URI di un testo");
  const std::string uri = arguments[0].get<std::string>();
  const std::optional<std::string> path = path_of_uri(uri);
  const std::optional<editor::Workspace::Scenario> scenario =
      path ? workspace_.scenario_of(*path) : std::nullopt;
  // A text that is not part of a scenario with a run path gets kRequestFailed, not invalid params.
  if (!scenario || scenario->run_path.empty()) {
    out_.send(error_response(id, error_code::kRequestFailed,
                             "non è il testo di uno scenario con linea e corsa: " + uri));
    return;
  }
  std::string page;
  try {
    // Compiled bytes that are missing are passed as empty strings; only an exception from the
    // writer stops the command.
    page = options_.view_page({workspace_.compiled_bytes(scenario->line_path).value_or(""),
                               workspace_.compiled_bytes(scenario->run_path).value_or(""),
                               scenario->line_id, scenario->train_number});
  } catch (const std::exception& error) {
    out_.send(error_response(id, error_code::kRequestFailed,
                             std::string("la vista non è stata scritta: ") + error.what()));
    return;
  }
  const std::string page_uri = uri_of_path(page);
  // The executeCommand answer goes out first, then the server's own showDocument request, whose id
  // "vista-N" counts up from 1 through requests_sent_; the editor's reply to it is dropped in
  // handle_message as a response.
  out_.send(response(id, {{"uri", page_uri}}));
  out_.send(request("vista-" + std::to_string(++requests_sent_), "window/showDocument",
                    {{"uri", page_uri}, {"external", true}}));
}

Json LanguageServer::code_actions_of(const std::string& path, const Json& params) {
  const Json& range = member(params, "range");
  const LineIndex lines(workspace_.find(path)->content);
  const std::size_t begin = lines.offset_of(position_member(range, "start"), encoding_);
  // The end is clamped to at least the start, so a reversed range collapses at begin: a start at
  // offset 40 and an end at offset 12 give begin = end = 40.
  const std::size_t end =
      std::max(begin, lines.offset_of(position_member(range, "end"), encoding_));
  const auto context = params.find("context");
  // A context.only list without the quick-fix kind gets an empty answer; an "only" that is not an
  // array is ignored.
  if (context != params.end() && context->is_object() && context->contains("only")) {
    const Json& only = context->at("only");
    if (only.is_array() && std::find(only.begin(), only.end(), Json(kQuickFix)) == only.end())
      return Json::array();  // only kinds of action this server has none of
  }
  // Any path whose role is not kLine is taken as the run text.
  const records::SourceText own = editor::role_of(path) == editor::TextRole::kLine
                                      ? records::SourceText::kLine
                                      : records::SourceText::kRun;
  return code_actions(workspace_.diagnostics_of(path), own, begin, end, encoding_,
                      editor_texts(path));
}

Json LanguageServer::initialize(const Json& params) {
  // UTF-16 is the protocol default; utf-8 is chosen only when
  // capabilities.general.positionEncodings lists it, at any place in the list.
  encoding_ = PositionEncoding::kUtf16;
  const Json* offered = &params;
  // Walks the three nested members and stops with nullptr at the first one missing or at a parent
  // that is not an object.
  for (const char* name : {"capabilities", "general", "positionEncodings"}) {
    if (!offered->is_object() || !offered->contains(name)) {
      offered = nullptr;
      break;
    }
    offered = &offered->at(name);
  }
  if (offered != nullptr && offered->is_array() &&
      std::find(offered->begin(), offered->end(), Json("utf-8")) != offered->end())
    encoding_ = PositionEncoding::kUtf8;
  Json capabilities{
      {"positionEncoding", encoding_ == PositionEncoding::kUtf8 ? "utf-8" : "utf-16"},
      {"textDocumentSync", {{"openClose", true}, {"change", kSyncIncremental}}},
      {"hoverProvider", true},
      {"completionProvider", {{"triggerCharacters", Json::array({"["})}}},
      {"signatureHelpProvider", {{"triggerCharacters", Json::array({","})}}},
      {"documentSymbolProvider", true},
      {"foldingRangeProvider", true},
      {"inlayHintProvider", true},
      {"documentFormattingProvider", true},
      {"codeActionProvider", {{"codeActionKinds", Json::array({kQuickFix})}}},
  };
  if (options_.view_page)
    capabilities["executeCommandProvider"] = {{"commands", Json::array({kViewPageCommand})}};
  return Json{{"capabilities", std::move(capabilities)},
              {"serverInfo", {{"name", "scenario_tool"}, {"version", options_.version}}}};
}

// Only URIs that did_open recorded in uris_ count as open; a change or close for any other URI is
// logged as a warning and skipped.
std::optional<std::string> LanguageServer::open_path(const Json& params) {
  const std::string uri = string_member(member(params, "textDocument"), "uri");
  const std::optional<std::string> path = path_of_uri(uri);
  if (!path || !uris_.contains(*path)) {
    log(kLogWarning, "documento mai aperto: " + uri);
    return std::nullopt;
  }
  return path;
}

void LanguageServer::did_open(const Json& params, Clock::time_point now) {
  const Json& document = member(params, "textDocument");
  const std::string uri = string_member(document, "uri");
  const std::optional<std::string> path = path_of_uri(uri);
  if (!path) {
    log(kLogWarning, "non è un file, non è controllato: " + uri);
    return;
  }
  std::string text = string_member(document, "text");
  // The URI is kept as the editor spelled it, so diagnostics are published under that spelling
  // instead of one rebuilt from the path.
  uris_[*path] = uri;
  workspace_.open(*path, std::move(text), version_member(document));
  // schedule sets a due time for this text and for every text it affects, not just for this one.
  schedule(*path, now);
}

void LanguageServer::did_change(const Json& params, Clock::time_point now) {
  const std::optional<std::string> path = open_path(params);
  if (!path)
    return;
  const int version = version_member(member(params, "textDocument"));
  const Json& changes = member(params, "contentChanges");
  if (!changes.is_array())
    throw InvalidParams("\"contentChanges\" non è una lista");
  // Changes are applied in order, each to the content the previous one left, so the content and
  // the LineIndex are read afresh for each change.
  for (const Json& change : changes) {
    const std::string& content = workspace_.find(*path)->content;
    // A change without a range replaces the whole text: begin 0, end at the current size.
    editor::TextChange edit{0, content.size(), string_member(change, "text")};
    if (change.contains("range")) {
      const LineIndex lines(content);
      const Json& range = change["range"];
      edit.begin = lines.offset_of(position_member(range, "start"), encoding_);
      edit.end = std::max(edit.begin, lines.offset_of(position_member(range, "end"), encoding_));
    }
    // Every change carries the notification's single version.
    workspace_.change(*path, {edit}, version);
  }
  schedule(*path, now);
}

void LanguageServer::did_close(const Json& params, Clock::time_point now) {
  const std::optional<std::string> path = open_path(params);
  if (!path)
    return;
  // The partners are read before close, while the workspace still holds this text.
  const std::vector<std::string> partners = workspace_.affected_by(*path);
  workspace_.close(*path);
  due_.erase(*path);
  // An empty list clears the closed text's diagnostics in the editor; it is sent before uris_
  // loses the URI.
  out_.send(notification("textDocument/publishDiagnostics",
                         {{"uri", uris_[*path]}, {"diagnostics", Json::array()}}));
  uris_.erase(*path);
  for (const std::string& partner : partners) {
    // The closed path itself is not rescheduled; each other affected text gets a fresh due time.
    if (partner != *path)
      due_[partner] = now + options_.debounce;
  }
}

void LanguageServer::schedule(const std::string& path, Clock::time_point now) {
  for (const std::string& affected : workspace_.affected_by(path))
    due_[affected] = now + options_.debounce;
}

std::optional<LanguageServer::Clock::time_point> LanguageServer::next_deadline() const {
  std::optional<Clock::time_point> earliest;
  for (const auto& [path, due] : due_) {
    if (!earliest || due < *earliest)
      earliest = due;
  }
  return earliest;
}

void LanguageServer::publish_due(Clock::time_point now) {
  // Ready paths are gathered first so that due_ is not erased from while it is being iterated.
  std::vector<std::string> ready;
  for (const auto& [path, due] : due_) {
    if (due <= now)
      ready.push_back(path);
  }
  for (const std::string& path : ready) {
    due_.erase(path);
    publish(path);
  }
}

void LanguageServer::publish_all() {
  // The copy is iterated because due_ is cleared before anything is published.
  const auto waiting = due_;
  due_.clear();
  for (const auto& [path, due] : waiting)
    publish(path);
}

EditorTexts LanguageServer::editor_texts(const std::string& path) const {
  // A text the editor has open is named by its recorded URI; any other by a URI built from its
  // path.
  return EditorTexts(workspace_, path, [this](const std::string& text_path) {
    const auto open = uris_.find(text_path);
    return open != uris_.end() ? open->second : uri_of_path(text_path);
  });
}

void LanguageServer::publish(const std::string& path) {
  const editor::OpenText* text = workspace_.find(path);
  // A due path that has no open text in the workspace publishes nothing.
  if (text == nullptr)
    return;
  const LineIndex lines(text->content);
  const EditorTexts texts = editor_texts(path);
  Json diagnostics = Json::array();
  for (const diagnostics::Diagnostic& diagnostic : workspace_.diagnostics_of(path))
    diagnostics.push_back(lsp_diagnostic(diagnostic, lines, encoding_, texts));
  // The version sent is the text's current version in the workspace.
  out_.send(notification(
      "textDocument/publishDiagnostics",
      {{"uri", uris_[path]}, {"version", text->version}, {"diagnostics", std::move(diagnostics)}}));
}

}  // namespace scenario::lsp
