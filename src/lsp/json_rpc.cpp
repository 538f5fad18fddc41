/*
 * Classifies incoming JSON-RPC messages by the members they carry and builds the four outgoing
 * message shapes, each stamped with "jsonrpc": "2.0"; serialized turns any of them into the bytes
 * that are sent.
 */
#include "lsp/json_rpc.h"

namespace scenario::lsp {

MessageKind kind_of(const Json& message) {
  if (!message.is_object())
    return MessageKind::kInvalid;
  const auto method = message.find("method");
  const auto id = message.find("id");
  // An id counts only when it is an integer or a string, so a float or null id makes a request
  // invalid, while a response needs only some id.
  const bool good_id = id != message.end() && (id->is_number_integer() || id->is_string());
  if (method != message.end()) {
    if (!method->is_string())
      return MessageKind::kInvalid;
    if (id == message.end())
      return MessageKind::kNotification;
    return good_id ? MessageKind::kRequest : MessageKind::kInvalid;
  }
  if (id != message.end() && (message.contains("result") || message.contains("error")))
    return MessageKind::kResponse;
  return MessageKind::kInvalid;
}

Json response(const Json& id, Json result) {
  return Json{{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}};
}

Json error_response(const Json& id, int code, const std::string& message) {
  return Json{{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}};
}

Json notification(const std::string& method, Json params) {
  return Json{{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}};
}

Json request(const Json& id, const std::string& method, Json params) {
  return Json{{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", std::move(params)}};
}

std::string serialized(const Json& message) {
  // Compact output (indent -1) with non-ASCII kept as UTF-8; the replace handler writes U+FFFD for
  // an invalid byte instead of throwing.
  return message.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace scenario::lsp
