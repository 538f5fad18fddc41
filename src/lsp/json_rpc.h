#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace scenario::lsp {

using Json = nlohmann::json;

// The error codes of JSON-RPC 2.0 and those the protocol adds.
namespace error_code {
inline constexpr int kParseError = -32700;
inline constexpr int kInvalidRequest = -32600;
inline constexpr int kMethodNotFound = -32601;
inline constexpr int kInvalidParams = -32602;
inline constexpr int kInternalError = -32603;
inline constexpr int kServerNotInitialized = -32002;
inline constexpr int kRequestFailed = -32803;
}  // namespace error_code

// What one message is, by the members it has.
enum class MessageKind {
  kRequest,       // "method" and "id"
  kNotification,  // "method" alone
  kResponse,      // "id" with "result" or "error": an answer to a request of ours
  kInvalid,       // none of these
};
MessageKind kind_of(const Json& message);

Json response(const Json& id, Json result);
Json error_response(const Json& id, int code, const std::string& message);
Json notification(const std::string& method, Json params);
Json request(const Json& id, const std::string& method, Json params);

// The bytes of a message: JSON with every string as UTF-8 (a byte that is
// no part of a well-formed character written as U+FFFD).
std::string serialized(const Json& message);

}  // namespace scenario::lsp
