/*
 * Tests three parts of the diagnostics. nearest_keyword suggests a keyword for a mistyped field.
 * explain_recorded_code gives the Italian message and place for the last code a compile records.
 * the_many and of_the_many choose the Italian article for a number. Each test pairs an input with
 * the exact output expected, so any change of wording in those functions has to be made here as
 * well.
 */
#include <gtest/gtest.h>

#include "diagnostics/check_test_cases.h"
#include "diagnostics/checker.h"
#include "diagnostics/italian_numbers.h"
#include "diagnostics/keyword_suggestion.h"

namespace scenario::diagnostics {
namespace {

// Each case is a field and the suggestion expected for it. Transposed, missing or doubled letters
// and a change of case map to the keyword. A different word, a whole sentence and blanks get no
// suggestion.
TEST(KeywordSuggestion, ATypoAwayAndNoFurther) {
  const std::vector<std::string> keywords = {"segnale", "stazione",   "velocita",
                                             "sabbia",  "sfondo due", "curvad3"};
  // A nearest left empty means no keyword may be suggested for that field.
  struct Case {
    const char* field;
    std::optional<std::string> nearest;
  };
  for (const Case& c :
       {Case{"segnael", "segnale"}, Case{"SEGNALE", "segnale"}, Case{"stazoine", "stazione"},
        Case{"cruvad3", "curvad3"}, Case{"Sfondo due", "sfondo due"}, Case{"velocitaa", "velocita"},
        Case{"sbbia", "sabbia"}, Case{"segreto", std::nullopt},
        Case{"una nota qualunque sul segnale", std::nullopt}, Case{"   ", std::nullopt}}) {
    // The field is streamed into the failure, so a failing case names itself.
    EXPECT_EQ(nearest_keyword(c.field, keywords), c.nearest) << c.field;
  }
}

// The installer tells the code it records last in the author's terms.
TEST(ExplainRecordedCode, TellsTheLastCodeTheCompileRecords) {
  // The fixture pairs a line text and a run text in which two sign boards fall in the same cell.
  const check_cases::TextPair texts = check_cases::sign_boards_on_one_cell();
  const std::string& run = texts.run;
  const std::optional<Diagnostic> explained = explain_recorded_code({texts.line, run, "L", "1"});
  ASSERT_TRUE(explained.has_value());
  EXPECT_EQ(explained->code, 6);
  EXPECT_EQ(explained->text, records::SourceText::kLine);
  EXPECT_EQ(explained->line, 5);
  EXPECT_EQ(explained->column, 22);
  // The message gives the board's metres, the cell with its kilometre form, and where the earlier
  // board stands: its row in the line text.
  EXPECT_EQ(explained->message,
            "il cartello a 2000 m va nella cella 41 (km 2+050), già occupata dal cartello con "
            "testo della riga 4 del testo della linea");
  // A line text with only a length in "[generale]" and CRLF line endings gives no explanation at
  // all.
  EXPECT_FALSE(explain_recorded_code(
                   {"[generale]\r\nlunghezza percorso, 10000\r\n[fine]\r\n", run, "L", "1"})
                   .has_value());
}

// "dopo gli 11", "dei 17": the article of the number as it is read.
TEST(ItalianNumbers, TheArticleOfANumberAsItIsRead) {
  // Numbers read aloud with a vowel first (8, 11, 80, 88, 800, 8000, 11000) take "gli". The rest
  // take "i", including 110, 1000, 18, 0 and -8.
  for (const auto& [n, article] :
       std::initializer_list<std::pair<std::int64_t, const char*>>{{2, "i 2"},
                                                                   {17, "i 17"},
                                                                   {8, "gli 8"},
                                                                   {11, "gli 11"},
                                                                   {80, "gli 80"},
                                                                   {88, "gli 88"},
                                                                   {800, "gli 800"},
                                                                   {8000, "gli 8000"},
                                                                   {11000, "gli 11000"},
                                                                   {110, "i 110"},
                                                                   {1000, "i 1000"},
                                                                   {18, "i 18"},
                                                                   {0, "i 0"},
                                                                   {-8, "i -8"}}) {
    EXPECT_EQ(the_many(n), article);
  }
  // of_the_many joins "di" with the same article, giving "degli" and "dei".
  EXPECT_EQ(of_the_many(11), "degli 11");
  EXPECT_EQ(of_the_many(17), "dei 17");
}

}  // namespace
}  // namespace scenario::diagnostics
