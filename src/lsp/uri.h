#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace scenario::lsp {

// The path a file URI names: "file:///home/a/b%20c.txt" is
// "/home/a/b c.txt", a Windows one "file:///C:/Users/x.txt" (or
// "file:///c%3A/Users/x.txt", as some editors write it) is "C:/Users/x.txt",
// one with a host "file://server/share/x.txt" is "//server/share/x.txt".
// Percent escapes are decoded to their bytes; a "%" not followed by two
// hexadecimal digits stays as it is. None for any other scheme.
std::optional<std::string> path_of_uri(std::string_view uri);

// The file URI of a path (either kind of slash; a Windows drive path gets
// "file:///C:/..."): every byte but letters, digits, "-._~/" and the
// drive's ":" percent-encoded.
std::string uri_of_path(std::string_view path);

}  // namespace scenario::lsp
