/*
 * Converts between file URIs and local paths. Reading matches the scheme in any case, drops any
 * query or fragment, splits the host from the path, percent-decodes both and maps "/C:" to "C:".
 * Writing turns backslashes into slashes, adds a slash before a drive letter and percent-encodes
 * every byte outside a small plain set.
 */
#include "lsp/uri.h"

namespace scenario::lsp {
namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

std::string percent_decoded(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The check requires both hex digits to be present; otherwise the "%" is copied as it is, as
    // in "100%".
    if (text[i] == '%' && i + 2 < text.size()) {
      const int high = hex_value(text[i + 1]);
      const int low = hex_value(text[i + 2]);
      if (high >= 0 && low >= 0) {
        // "%C3" gives 12*16+3 = 195, one byte.
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
        continue;
      }
    }
    decoded += text[i];
  }
  return decoded;
}

bool is_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool starts_with_any_case(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size())
    return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    const char c = text[i];
    // Only the text is lowered, so the prefix must be written in lower case.
    const char lowered = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    if (lowered != prefix[i])
      return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> path_of_uri(std::string_view uri) {
  constexpr std::string_view kScheme = "file://";
  if (!starts_with_any_case(uri, kScheme))
    return std::nullopt;
  std::string_view rest = uri.substr(kScheme.size());
  // A query or fragment is no part of a file's path.
  rest = rest.substr(0, rest.find_first_of("?#"));
  const std::size_t slash = rest.find('/');
  const std::string_view host = rest.substr(0, slash);
  const std::string path =
      slash == std::string_view::npos ? "/" : percent_decoded(rest.substr(slash));
  if (!host.empty() && host != "localhost")
    return "//" + percent_decoded(host) + path;
  // "/C:/Users/..." is the Windows path "C:/Users/...".
  if (path.size() >= 3 && path[0] == '/' && is_letter(path[1]) && path[2] == ':')
    return path.substr(1);
  return path;
}

std::string uri_of_path(std::string_view path) {
  std::string slashed(path);
  for (char& c : slashed) {
    if (c == '\\')
      c = '/';
  }
  const bool drive = slashed.size() >= 2 && is_letter(slashed[0]) && slashed[1] == ':';
  std::string uri = "file://";
  if (drive)
    uri += '/';
  constexpr char kHex[] = "0123456789ABCDEF";
  for (std::size_t i = 0; i < slashed.size(); ++i) {
    const auto c = static_cast<unsigned char>(slashed[i]);
    // The drive's colon at index 1 stays literal; every other ":" is encoded.
    const bool plain = is_letter(static_cast<char>(c)) || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~' || c == '/' || (drive && i == 1);
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      // High nibble, then low: "%" (0x25) becomes "%25".
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri;
}

}  // namespace scenario::lsp
