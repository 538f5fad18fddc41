#include "platform/utf8_boundary.h"

#include <gtest/gtest.h>

#include <string>

namespace scenario::platform {
namespace {

TEST(WholeUtf8Prefix, KeepsBackOnlyACutCharacter) {
  struct Case {
    std::string bytes;
    std::size_t whole;
  };
  const Case cases[] = {
      {"", 0},
      {"abc", 3},
      {"citt\xC3\xA0", 6},          // à whole
      {"citt\xC3", 4},              // à cut after its lead byte
      {"\xE2\x82\xAC", 3},          // € whole
      {"a\xE2\x82", 1},             // € cut after two of three bytes
      {"a\xE2", 1},                 // € cut after its lead byte
      {"\xF0\x9F\x9A\x86", 4},      // a four-byte character whole
      {"x\xF0\x9F\x9A", 1},         // ... and cut before its last byte
      {"\x80\x80\x80\x80\x80", 5},  // no lead byte at all: handed on
      {"a\xC3\xA0\x80", 4},         // a stray continuation byte: handed on
  };
  for (const Case& c : cases)
    EXPECT_EQ(whole_utf8_prefix(c.bytes), c.whole) << testing::PrintToString(c.bytes);
}

}  // namespace
}  // namespace scenario::platform
