/*
 * Checks that lines_of and line_end_length apply the line-end rule, and that place_of_byte counts
 * lines by it and columns in UTF-8 characters.
 */
#include "text/line_ends.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scenario::text {
namespace {

TEST(LineEnds, CrLfLfAndCrAloneEachEndOneLine) {
  // In "d\n\re" the LF and the CR are two ends, not one pair, which gives the empty fifth line.
  const std::string text = "a\r\nbb\ncc\rd\n\re";
  EXPECT_EQ(lines_of(text), (std::vector<std::string_view>{"a", "bb", "cc", "d", "", "e"}));
  EXPECT_EQ(lines_of("a\r\n"), (std::vector<std::string_view>{"a"}));
  EXPECT_TRUE(lines_of("").empty());
  EXPECT_EQ(line_end_length(text, 1), 2u);
  EXPECT_EQ(line_end_length(text, 2), 1u);  // the LF of CR LF, read alone
  EXPECT_EQ(line_end_length(text, 0), 0u);
  EXPECT_EQ(line_end_length("\r", 0), 1u);
}

TEST(LineEnds, APlaceCountsLinesByTheRuleAndColumnsInCharacters) {
  const std::string text = "ab\r\nc\xC3\xA8x\rz\n\nw";
  struct Case {
    std::size_t at;
    int line;
    int column;
  };
  // Byte 7 is the x after the two-byte è: c and the lead byte count, the continuation byte does
  // not, so column 3.
  for (const Case& c : {Case{0, 1, 1}, Case{1, 1, 2}, Case{4, 2, 1}, Case{7, 2, 3}, Case{9, 3, 1},
                        Case{11, 4, 1}, Case{12, 5, 1}}) {
    const TextPlace place = place_of_byte(text, c.at);
    EXPECT_EQ(place.line, c.line) << "byte " << c.at;
    EXPECT_EQ(place.column, c.column) << "byte " << c.at;
  }
}

}  // namespace
}  // namespace scenario::text
