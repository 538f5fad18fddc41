#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace scenario::platform {

// Every path the program holds is UTF-8. std::filesystem reads a narrow
// string in the system's code page on Windows, which would turn "città"
// into another name: paths go to it and come back from it as UTF-8 alone.
inline std::filesystem::path filesystem_path(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string utf8_of(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return std::string(utf8.begin(), utf8.end());
}

// The same in UTF-8 with / between the names on every system, as a file
// URI names them: Windows joins and lists names with \, which would make
// two names of one file.
inline std::string generic_utf8_of(const std::filesystem::path& path) {
  const std::u8string utf8 = path.generic_u8string();
  return std::string(utf8.begin(), utf8.end());
}

}  // namespace scenario::platform
