#pragma once

#include <string>
#include <string_view>

namespace scenario::text {

// Converts UTF-8 (the encoding of our source files) to Windows-1252 bytes,
// one byte per character, the encoding of every text the system writes.
// Throws std::invalid_argument for malformed UTF-8 or a character that the
// code page cannot hold, naming the character; nothing is ever replaced
// silently.
std::string utf8_to_cp1252(std::string_view utf8);

// The same conversion appended to `bytes`, for a text made of many pieces.
// On a throw, `bytes` may hold part of the piece.
void append_utf8_as_cp1252(std::string_view utf8, std::string& bytes);

// A Unicode character as people name it: "U+2713", "U+00E0" (at least four
// hexadecimal digits).
std::string code_point_name(char32_t code_point);

// Converts Windows-1252 bytes to UTF-8, for showing texts of the binary
// files on a terminal or in JSON and SVG. The five bytes the code page
// leaves undefined become the control characters of the same number
// (U+0081, ...), so that nothing is lost.
std::string cp1252_to_utf8(std::string_view bytes);

// Whether the code page gives `byte` a character: all but 0x81, 0x8D, 0x8F,
// 0x90 and 0x9D. Only such bytes come back from utf8_to_cp1252.
bool cp1252_defines(unsigned char byte);

// Lower case by the rules of Windows-1252: A to Z and the code page's own
// capital letters (À to Þ except ×, Š, Œ, Ž, Ÿ) become their small forms;
// every other byte is unchanged.
constexpr unsigned char cp1252_lower(unsigned char c) {
  if (c >= 'A' && c <= 'Z')
    return static_cast<unsigned char>(c + 0x20);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
    return static_cast<unsigned char>(c + 0x20);
  switch (c) {
    case 0x8A:  // Š
    case 0x8C:  // Œ
    case 0x8E:  // Ž
      return static_cast<unsigned char>(c + 0x10);
    case 0x9F:  // Ÿ
      return 0xFF;
    default:
      return c;
  }
}
std::string cp1252_lower(std::string_view bytes);

// Upper case by the same rules: a to z and the code page's own small
// letters (à to þ except ÷, š, œ, ž, ÿ) become their capitals; ß and every
// other byte are unchanged.
unsigned char cp1252_upper(unsigned char c);
std::string cp1252_upper(std::string_view bytes);

}  // namespace scenario::text
