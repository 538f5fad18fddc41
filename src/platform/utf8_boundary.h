#pragma once

#include <cstddef>
#include <string_view>

namespace scenario::platform {

// The length of the longest start of `bytes` that does not end inside a
// UTF-8 character: text handed on in pieces (to a console that takes
// UTF-16) keeps the first bytes of a cut character until the rest comes.
// Bytes that are not UTF-8 are handed on as they are.
inline std::size_t whole_utf8_prefix(std::string_view bytes) {
  const std::size_t size = bytes.size();
  for (std::size_t back = 1; back <= 4 && back <= size; ++back) {
    const auto byte = static_cast<unsigned char>(bytes[size - back]);
    if ((byte & 0xC0) == 0x80)
      continue;  // a continuation byte: the character starts further back
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return length > back ? size - back : size;
  }
  return size;
}

}  // namespace scenario::platform
