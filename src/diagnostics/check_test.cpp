// The check on short annotated texts: "{...}" marks where the diagnostic
// points and "<...>" the related place that explains it; every fix
// offered is applied and the texts checked again.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "diagnostics/check_test_cases.h"
#include "diagnostics/checker.h"
#include "diagnostics/fix_application.h"

namespace scenario::diagnostics {
namespace {

using records::SourceText;
using namespace check_cases;

// Every check uses line id "L", train "1" and the same last argument, so results differ only by
// the texts.
CheckOutcome check(const std::string& line, const std::string& run) {
  return check_scenario({line, run, "L", "1"}, 100);
}

// Lists one row per diagnostic, as "line:column id: message", for the failure output of an
// assertion.
std::string listed(const CheckOutcome& outcome) {
  std::string all;
  for (const Diagnostic& d : outcome.diagnostics)
    all += std::to_string(d.line) + ":" + std::to_string(d.column) + " " + d.id + ": " + d.message +
           "\n";
  return all;
}

TEST(Check, EachDiagnosticAtItsPlaceWithItsRelatedPlaceAndEachFixMendsIt) {
  for (const AnnotatedCase& c : annotated_cases()) {
    SCOPED_TRACE(c.id + ": " + c.message);
    const Unmarked line = unmark(c.line, SourceText::kLine);
    const Unmarked run = unmark(c.run, SourceText::kRun);
    // Each case marks its place in one of its texts, and a mark in the line text is taken first.
    const Place place = line.marked ? *line.marked : *run.marked;
    const CheckOutcome outcome = check(line.text, run.text);
    // Exactly one diagnostic is expected; if there are more or fewer, all of them are listed.
    ASSERT_EQ(outcome.diagnostics.size(), 1u) << listed(outcome);
    const Diagnostic& found = outcome.diagnostics.front();
    EXPECT_EQ(found.id, c.id);
    EXPECT_EQ(found.message, c.message);
    EXPECT_EQ(found.text, place.text);
    EXPECT_EQ(found.line, place.line);
    EXPECT_EQ(found.column, place.column);
    EXPECT_EQ(found.end_column, place.end_column);
    const std::optional<Place> related = line.related ? line.related : run.related;
    // This case's related place lies outside the annotated text, so it is checked by its row and
    // column rather than against a mark.
    if (c.id == "duplicate_general_entry") {
      // The first length is in the base text: its keyword field.
      ASSERT_EQ(found.related.size(), 1u);
      EXPECT_EQ(found.related[0].line, 2);
      EXPECT_EQ(found.related[0].column, 1);
      EXPECT_EQ(found.related[0].source_line, "lunghezza percorso, 10000");
    } else if (related) {
      ASSERT_EQ(found.related.size(), 1u);
      EXPECT_EQ(found.related[0].text, related->text);
      EXPECT_EQ(found.related[0].line, related->line);
      EXPECT_EQ(found.related[0].column, related->column);
      EXPECT_EQ(found.related[0].end_column, related->end_column);
      EXPECT_FALSE(found.related[0].message.empty());
    } else {
      EXPECT_TRUE(found.related.empty());
    }
    ASSERT_EQ(found.fixes.size(), c.fixes);
    for (const Fix& fix : found.fixes) {
      SCOPED_TRACE(fix.title);
      // Fresh copies of the texts, so each fix is judged on its own.
      std::string line_text = line.text;
      std::string run_text = run.text;
      ASSERT_TRUE(apply_fix(fix, line_text, run_text));
      const CheckOutcome mended = check(line_text, run_text);
      EXPECT_TRUE(mended.diagnostics.empty()) << listed(mended);
    }
  }
}

TEST(Check, ARelatedPlaceTellsTheOccupantAndTheRowItCameFrom) {
  // Signals at 2000 and 2020 m give one diagnostic, whose related place names the 2000 m signal,
  // the cell it occupies and its source row.
  const CheckOutcome outcome = check(line_with({}, {}), run_with({signal("2000"), signal("2020")}));
  ASSERT_EQ(outcome.diagnostics.size(), 1u);
  ASSERT_EQ(outcome.diagnostics[0].related.size(), 1u);
  const RelatedPlace& occupant = outcome.diagnostics[0].related[0];
  EXPECT_EQ(occupant.message, "il segnale a 2000 m occupa la cella 41 (km 2+050)");
  EXPECT_EQ(occupant.source_line, "segnale, 2000, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0");
}

// A comma ending every row is told on the first rows and then once for
// the rest, with one fix that mends them all.
TEST(Check, ARepeatedWarningIsFoldedIntoOneNoteWhoseFixMendsEveryRow) {
  const TextPair texts = trailing_comma_on_ten_rows();
  const std::string& line = texts.line;
  const CheckOutcome outcome = check(line, texts.run);
  // Ten notes are found: three are shown, and seven are folded into one note that starts at row 8,
  // the first row not shown. The run's warning comes fifth.
  EXPECT_EQ(outcome.found.notes, 10u);
  EXPECT_EQ(outcome.found.warnings, 1u);
  EXPECT_EQ(outcome.folded, 7u);
  ASSERT_EQ(outcome.diagnostics.size(), 5u) << listed(outcome);
  const Diagnostic& note = outcome.diagnostics[3];
  EXPECT_EQ(note.id, "repeated_diagnostics");
  EXPECT_EQ(note.line, 8);
  EXPECT_EQ(note.message,
            "altre 7 note trailing_comma come le 3 qui sopra, alle righe 8, 9, 10, 11, 12 e altre "
            "2 del testo della linea, non sono mostrate una per una");
  ASSERT_EQ(note.fixes.size(), 1u);
  EXPECT_EQ(note.fixes[0].title, "togli la virgola finale su tutte le 10 righe");
  // The run's warning is not drowned.
  EXPECT_EQ(outcome.diagnostics[4].id, "speed_not_multiple_of_5");
  std::string line_text = line;
  // The run is replaced by a speed that is a multiple of 5, so the rerun is clean only if the
  // folded note's fix mended all ten rows.
  std::string run_text = run_with({"velocita, 3000, 60"});
  ASSERT_TRUE(apply_fix(note.fixes[0], line_text, run_text));
  EXPECT_TRUE(check(line_text, run_text).diagnostics.empty());
}

TEST(FixApplication, ReplacesInsertsAndRefusesWhatDoesNotFit) {
  // Lines end in CR LF, LF and a lone CR, and each counts as a line end. Columns start at 1 and
  // end_column is inclusive, so an end one column before the start inserts without replacing.
  const std::string text = "ab, cd\r\nef\ngh\r";
  const auto edit = [](int line, int column, int end_line, int end_column, std::string new_text) {
    return TextEdit{SourceText::kRun, line, column, end_line, end_column, std::move(new_text)};
  };
  struct Apply {
    std::vector<TextEdit> edits;
    std::optional<std::string> result;
  };
  // edit(1, 3, 2, 1) removes ", cd", the line break and "e". On the line "ef", column 3 inserts at
  // the end but column 4 is refused. An edit for another text is ignored and leaves the text
  // unchanged.
  const Apply cases[] = {
      {{edit(1, 5, 1, 6, "XY")}, "ab, XY\r\nef\ngh\r"},
      {{edit(2, 3, 2, 2, "!")}, "ab, cd\r\nef!\ngh\r"},                      // at the line end
      {{edit(1, 1, 1, 0, ">")}, ">ab, cd\r\nef\ngh\r"},                      // before the first
      {{edit(1, 3, 2, 1, "")}, "abf\ngh\r"},                                 // across a line end
      {{edit(3, 1, 3, 2, "z"), edit(1, 1, 1, 2, "y")}, "y, cd\r\nef\nz\r"},  // any order
      {{edit(1, 1, 1, 3, "x"), edit(1, 3, 1, 4, "y")}, std::nullopt},        // overlapping
      {{edit(2, 4, 2, 4, "x")}, std::nullopt},                               // past the line end
      {{edit(5, 1, 5, 0, "x")}, std::nullopt},                               // no such line
      {{TextEdit{SourceText::kLine, 1, 1, 1, 2, "x"}}, text},                // another text's
  };
  for (const Apply& c : cases) {
    // apply_edits gives no text when it refuses the edits, as it does for overlapping ranges.
    EXPECT_EQ(apply_edits(text, SourceText::kRun, c.edits), c.result)
        << (c.result ? *c.result : "none");
  }
}

}  // namespace
}  // namespace scenario::diagnostics
