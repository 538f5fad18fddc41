#include "lsp/position_encoding.h"

#include <gtest/gtest.h>

namespace scenario::lsp {
namespace {

// "à" is two bytes and one UTF-16 unit, "😀" (U+1F600) four bytes and two
// units; lines end with CR LF, LF and CR.
constexpr std::string_view kText = "ab\r\n\xC3\xA0x\n\xF0\x9F\x98\x80y\rend";

TEST(PositionEncoding, OffsetsAndPositionsInBothEncodings) {
  const LineIndex lines(kText);
  ASSERT_EQ(lines.line_count(), 4u);
  const struct {
    std::size_t offset;
    Position utf16;
    Position utf8;
  } cases[] = {
      {0, {0, 0}, {0, 0}},  {2, {0, 2}, {0, 2}},  {4, {1, 0}, {1, 0}},  {6, {1, 1}, {1, 2}},
      {7, {1, 2}, {1, 3}},  {8, {2, 0}, {2, 0}},  {12, {2, 2}, {2, 4}}, {13, {2, 3}, {2, 5}},
      {14, {3, 0}, {3, 0}}, {17, {3, 3}, {3, 3}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lines.position_of(c.offset, PositionEncoding::kUtf16), c.utf16) << c.offset;
    EXPECT_EQ(lines.position_of(c.offset, PositionEncoding::kUtf8), c.utf8) << c.offset;
    EXPECT_EQ(lines.offset_of(c.utf16, PositionEncoding::kUtf16), c.offset) << c.offset;
    EXPECT_EQ(lines.offset_of(c.utf8, PositionEncoding::kUtf8), c.offset) << c.offset;
  }
}

TEST(PositionEncoding, PositionsOutsideTheTextAreClamped) {
  const LineIndex lines(kText);
  // Beyond the line's end: the line's end, before its line end.
  EXPECT_EQ(lines.offset_of({0, 99}, PositionEncoding::kUtf16), 2u);
  // Beyond the last line: the end of the text.
  EXPECT_EQ(lines.offset_of({9, 0}, PositionEncoding::kUtf16), kText.size());
  EXPECT_EQ(lines.offset_of({-1, 5}, PositionEncoding::kUtf16), 0u);
  // Between the two units of one character: its start.
  EXPECT_EQ(lines.offset_of({2, 1}, PositionEncoding::kUtf16), 8u);
  // Within the bytes of one character: its start.
  EXPECT_EQ(lines.offset_of({1, 1}, PositionEncoding::kUtf8), 4u);
}

TEST(PositionEncoding, CharactersOfALine) {
  const LineIndex lines(kText);
  EXPECT_EQ(lines.offset_of_character(2, 1), 12u);
  EXPECT_EQ(lines.offset_of_character(1, 50), 7u);
  EXPECT_EQ(lines.line(1), "\xC3\xA0x");
  EXPECT_EQ(lines.line(3), "end");
}

}  // namespace
}  // namespace scenario::lsp
