/*
 * Tests rows_admitted by line position on a five-line text and row_of_keyword on folded and padded
 * fields, and checks the line ranges that sections_of gives. The text has one line before
 * "[generale]", then an entry, a second header and an entry after it. Lines are ended by CR LF, so
 * the tests also cover the two-byte line end.
 */
#include "editor/rows_admitted.h"

#include <gtest/gtest.h>

#include "editor/sections.h"

namespace scenario::editor {
namespace {

constexpr std::string_view kLineText =
    "prima\r\n[generale]\r\nlunghezza percorso, 3000\r\n[pendenze]\r\npendenza, 0, 5";

// Keeps only the first admitted keyword, or "(nessuna)" for an empty list, so each expectation is
// a single string.
std::string first_keyword(TextRole role, std::string_view text, std::size_t line) {
  const std::vector<text::EntryInfo> rows = rows_admitted(role, text, line);
  return rows.empty() ? "(nessuna)" : std::string(rows.front().keyword);
}

TEST(RowsAdmitted, ByTextAndSection) {
  EXPECT_EQ(first_keyword(TextRole::kLine, kLineText, 0), "(nessuna)");
  EXPECT_EQ(first_keyword(TextRole::kLine, kLineText, 2), "lunghezza percorso");
  EXPECT_EQ(first_keyword(TextRole::kLine, kLineText, 4), "pendenza");
  // The header is matched in any letter case, and a run text admits its rows on any line after it.
  EXPECT_EQ(first_keyword(TextRole::kRun, "[GENERALE]\nx", 1), "percentuale massa frenata");
  EXPECT_EQ(first_keyword(TextRole::kOther, kLineText, 2), "(nessuna)");
}

TEST(RowsAdmitted, TheRowAKeywordFieldNames) {
  const std::vector<text::EntryInfo> run = rows_admitted(TextRole::kRun, "[generale]\n", 1);
  const std::vector<text::EntryInfo> line = rows_admitted(TextRole::kLine, kLineText, 4);
  const struct {
    const std::vector<text::EntryInfo>* kinds;
    const char* field;
    const char* row;
  } cases[] = {
      {&run, "velocit\xC3\xA0", "velocita"},
      {&run, "  Stazione ", "stazione"},
      {&run, "-segnale", "segnale"},
      {&line, "indicatori_vmax", "indicatori_vmax"},
      {&line, "cartello_indicatore", "cartello_indicatore"},
      {&run, "nota", "(nessuna)"},
  };
  // The cases cover a non-ASCII letter, blanks around the keyword, a leading "-", keywords with
  // underscores, and a field that holds no keyword.
  for (const auto& c : cases) {
    const std::optional<text::EntryInfo> row = row_of_keyword(*c.kinds, c.field);
    EXPECT_EQ(row ? std::string(row->keyword) : "(nessuna)", c.row) << c.field;
  }
}

TEST(Sections, HeadersAndTheLinesUpToTheNext) {
  const std::vector<Section> sections = sections_of(kLineText);
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_EQ(sections[0].header, "[generale]");
  EXPECT_EQ(sections[0].first_line, 1u);
  EXPECT_EQ(sections[0].last_line, 2u);
  EXPECT_EQ(sections[1].first_line, 3u);
  EXPECT_EQ(sections[1].last_line, 4u);
  EXPECT_EQ(sections_of("  [fine]  \n").front().header, "[fine]");
  // "[fine]" is followed by a final LF, which adds no line, so last_line stays 0.
  EXPECT_EQ(sections_of("  [fine]  \n").front().last_line, 0u);
  EXPECT_EQ(builtin_section_headers(true).front(), "[generale]");
}

}  // namespace
}  // namespace scenario::editor
