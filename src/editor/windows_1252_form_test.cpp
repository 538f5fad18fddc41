#include "editor/windows_1252_form.h"

#include <gtest/gtest.h>

namespace scenario::editor {
namespace {

TEST(Windows1252Form, CharactersOfTheCodePageBecomeTheirBytes) {
  const Windows1252Form form =
      windows_1252_form("città,\xE2\x82\xAC\r\nx", records::SourceText::kLine);
  EXPECT_EQ(form.bytes, "citt\xE0,\x80\r\nx");
  EXPECT_TRUE(form.unrepresentable.empty());
}

TEST(Windows1252Form, ACharacterTheCodePageCannotHoldIsAnErrorAtItsPlace) {
  // "✓" (U+2713) on line 2 after CR LF, "😀" on line 3 after a lone CR.
  const Windows1252Form form =
      windows_1252_form("a\r\nsegnale,\xE2\x9C\x93,1\r\xF0\x9F\x98\x80", records::SourceText::kRun);
  EXPECT_EQ(form.bytes, "a\r\nsegnale,?,1\r?");
  ASSERT_EQ(form.unrepresentable.size(), 2u);
  const diagnostics::Diagnostic& check_mark = form.unrepresentable[0];
  EXPECT_EQ(check_mark.text, records::SourceText::kRun);
  EXPECT_EQ(check_mark.line, 2);
  EXPECT_EQ(check_mark.column, 9);
  EXPECT_EQ(check_mark.end_column, 9);
  EXPECT_EQ(check_mark.source_line, "segnale,?,1");
  EXPECT_EQ(check_mark.id, "unrepresentable_character");
  EXPECT_EQ(check_mark.message,
            "\"\xE2\x9C\x93\": il carattere U+2713 non ha forma in Windows-1252; il testo è "
            "controllato con \"?\" al suo posto");
  EXPECT_EQ(form.unrepresentable[1].line, 3);
  EXPECT_EQ(form.unrepresentable[1].column, 1);
}

TEST(Windows1252Form, LinesAndColumnsCountEveryLineEndAndCharacter) {
  // Lone LF, CR LF, lone CR and a CR at the very end each end a line; "à"
  // and "€" are one column each, so "✓" stands in column 5 of lines 4 and 5.
  const Windows1252Form form = windows_1252_form(
      "x\nab\r\nc\rd\xC3\xA0\xE2\x82\xAC,\xE2\x9C\x93\r\n"
      "\xC3\xA0\xC3\xA0\xC3\xA0\xE2\x82\xAC\xE2\x9C\x93 z\r",
      records::SourceText::kLine);
  EXPECT_EQ(form.bytes, "x\nab\r\nc\rd\xE0\x80,?\r\n\xE0\xE0\xE0\x80? z\r");
  ASSERT_EQ(form.unrepresentable.size(), 2u);
  EXPECT_EQ(form.unrepresentable[0].line, 4);
  EXPECT_EQ(form.unrepresentable[0].column, 5);
  EXPECT_EQ(form.unrepresentable[0].source_line, "d\xE0\x80,?");
  EXPECT_EQ(form.unrepresentable[1].line, 5);
  EXPECT_EQ(form.unrepresentable[1].column, 5);
  EXPECT_EQ(form.unrepresentable[1].source_line, "\xE0\xE0\xE0\x80? z");
}

}  // namespace
}  // namespace scenario::editor
