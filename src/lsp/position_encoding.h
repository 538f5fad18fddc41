#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace scenario::lsp {

// How the editor counts the characters of a line in a position: UTF-16 code
// units (the protocol's default: a character beyond U+FFFF is two) or UTF-8
// bytes, when the editor offers it.
enum class PositionEncoding { kUtf16, kUtf8 };

// A place in a text as the protocol gives it: 0-based line and 0-based
// character in the encoding's units.
struct Position {
  std::int64_t line = 0;
  std::int64_t character = 0;
  bool operator==(const Position&) const = default;
};

// The lines of a UTF-8 text (ended by CR LF, LF or CR, as the field reader
// ends them) and the conversions between byte offsets and positions. The
// text must outlive the index.
class LineIndex {
 public:
  explicit LineIndex(std::string_view text);

  std::size_t line_count() const { return starts_.size(); }

  // The byte offset of `position`. A line beyond the last is the end of
  // the text; a character beyond its line's end is that end; a position
  // inside a character (half of a UTF-16 pair) is that character's start.
  std::size_t offset_of(Position position, PositionEncoding encoding) const;

  // The position of the byte offset (clamped to the text).
  Position position_of(std::size_t offset, PositionEncoding encoding) const;

  // The byte offset of the character `index` (0-based, Unicode characters)
  // of line `line` (0-based), clamped to the line's end.
  std::size_t offset_of_character(std::size_t line, std::size_t index) const;

  // How many characters (Unicode) stand between the start of the line of
  // `offset` and `offset`.
  std::size_t characters_before(std::size_t offset) const;

  // The bytes of line `line` (0-based), without its line end.
  std::string_view line(std::size_t line) const;

 private:
  std::string_view text_;
  std::vector<std::size_t> starts_;  // the first byte of each line
};

}  // namespace scenario::lsp
