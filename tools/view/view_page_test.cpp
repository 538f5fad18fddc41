/*
 * Feeds script_data_text plain JSON, which must pass unchanged, and strings holding "</script>",
 * "<!--<script>", "&" and an existing "<\/". It also checks that U+2028 and U+2029 are escaped
 * while the neighbouring U+2027 and "à" stay raw bytes.
 */
#include "tools/view/view_page.h"

#include <gtest/gtest.h>

namespace scenario::tools {
namespace {

TEST(ScriptDataText, LeavesNoCharacterThatTheHtmlParserOrJavaScriptReadsInAScript) {
  struct Case {
    std::string json;
    std::string safe;
  };
  const Case cases[] = {
      {R"({"a":[1,-2.5e+3,null,true]})", R"({"a":[1,-2.5e+3,null,true]})"},
      {R"(["</script>"])", R"(["\u003c/script\u003e"])"},
      {R"(["<!--<script>"])", R"(["\u003c!--\u003cscript\u003e"])"},
      {R"(["a&amp;b","<\/"])", R"(["a\u0026amp;b","\u003c\/"])"},
      {"[\"\xE2\x80\xA8|\xE2\x80\xA9|\xE2\x80\xA7\xC3\xA0\"]",
       "[\"\\u2028|\\u2029|\xE2\x80\xA7\xC3\xA0\"]"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(script_data_text(c.json), c.safe) << c.json;
}

}  // namespace
}  // namespace scenario::tools
