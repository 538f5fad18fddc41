/*
 * Converts between byte offsets in a UTF-8 text and protocol positions. LineIndex records each
 * line's first byte once. Every conversion then walks a single line's characters through
 * character_at, which gives a character's width in bytes and in the chosen encoding's units. This
 * lets UTF-16 and UTF-8 positions share the same loops.
 */
#include "lsp/position_encoding.h"

#include <algorithm>
#include <optional>

#include "text/utf8.h"

namespace scenario::lsp {
namespace {

// The bytes and units of the character at `at`; a byte that starts no
// well-formed character counts as one character of one unit.
struct Character {
  std::size_t bytes;
  std::size_t units;
};
Character character_at(std::string_view text, std::size_t at, PositionEncoding encoding) {
  const std::optional<text::Utf8Sequence> sequence = text::utf8_sequence(text, at);
  const std::size_t bytes = sequence ? sequence->length : 1;
  if (encoding == PositionEncoding::kUtf8)
    return {bytes, bytes};
  // In UTF-16 only code points above U+FFFF take two units (a surrogate pair); every other
  // character, and every stray byte, takes one.
  return {bytes, sequence && sequence->code_point > 0xFFFF ? 2u : 1u};
}

}  // namespace

LineIndex::LineIndex(std::string_view text) : text_(text) {
  starts_.push_back(0);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A CR LF pair is stepped over as one line end, so only one start is recorded, after the LF:
    // "ab\r\n" gives a start at 4, not one at 3 and another at 4.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
      ++i;
    if (text[i] == '\n' || text[i] == '\r')
      starts_.push_back(i + 1);
  }
}

std::string_view LineIndex::line(std::size_t line) const {
  if (line >= starts_.size())
    return {};
  const std::size_t begin = starts_[line];
  std::size_t end = line + 1 < starts_.size() ? starts_[line + 1] : text_.size();
  // Trailing CR and LF bytes are trimmed, so the returned content never includes the line end.
  while (end > begin && (text_[end - 1] == '\n' || text_[end - 1] == '\r'))
    --end;
  return text_.substr(begin, end - begin);
}

std::size_t LineIndex::offset_of(Position position, PositionEncoding encoding) const {
  if (position.line < 0)
    return 0;
  if (static_cast<std::size_t>(position.line) >= starts_.size())
    return text_.size();
  const std::size_t begin = starts_[static_cast<std::size_t>(position.line)];
  const std::string_view content = line(static_cast<std::size_t>(position.line));
  std::size_t at = 0;
  std::int64_t units = 0;
  while (at < content.size()) {
    const Character character = character_at(content, at, encoding);
    // Stops before a character whose units would pass the requested count, so a position inside a
    // UTF-16 pair or a UTF-8 sequence lands on that character's start: in "😀y", UTF-16 character 1
    // stops at byte 0.
    if (units + static_cast<std::int64_t>(character.units) > position.character)
      break;
    units += static_cast<std::int64_t>(character.units);
    at += character.bytes;
  }
  return begin + at;
}

Position LineIndex::position_of(std::size_t offset, PositionEncoding encoding) const {
  offset = std::min(offset, text_.size());
  // upper_bound finds the first line start past the offset, and the line before it holds the
  // offset; starts_[0] is 0, so `after` is never begin().
  const auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
  const auto line = static_cast<std::size_t>(after - starts_.begin() - 1);
  const std::string_view content = this->line(line);
  // An offset inside the line end is clamped to the end of the line's content, so it counts every
  // character of the line.
  const std::size_t within = std::min(offset - starts_[line], content.size());
  std::int64_t units = 0;
  for (std::size_t at = 0; at < within;) {
    const Character character = character_at(content, at, encoding);
    units += static_cast<std::int64_t>(character.units);
    at += character.bytes;
  }
  return {static_cast<std::int64_t>(line), units};
}

std::size_t LineIndex::characters_before(std::size_t offset) const {
  offset = std::min(offset, text_.size());
  const auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
  const std::size_t begin = *(after - 1);
  std::size_t count = 0;
  // Steps one character at a time by its UTF-8 byte length (one for a stray byte) and counts the
  // steps.
  for (std::size_t at = begin; at < offset; ++count)
    at += character_at(text_, at, PositionEncoding::kUtf8).bytes;
  return count;
}

std::size_t LineIndex::offset_of_character(std::size_t line, std::size_t index) const {
  if (line >= starts_.size())
    return text_.size();
  const std::string_view content = this->line(line);
  std::size_t at = 0;
  for (std::size_t i = 0; i < index && at < content.size(); ++i)
    at += character_at(content, at, PositionEncoding::kUtf8).bytes;
  return starts_[line] + at;
}

}  // namespace scenario::lsp
