// The check on short annotated texts: "{...}" marks where the diagnostic
// points and "<...>" the related place that explains it; every fix
// offered is applied and the texts checked again.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "diagnostics/checker.h"
#include "diagnostics/fix_application.h"

namespace scenario::diagnostics {
namespace {

using records::SourceText;

struct Place {
  SourceText text = SourceText::kNone;
  int line = 0;
  int column = 0;
  int end_column = 0;
};

// A text with its marks taken out, and the places they marked.
struct Unmarked {
  std::string text;
  std::optional<Place> marked;   // {...}
  std::optional<Place> related;  // <...>
};

Unmarked unmark(std::string_view annotated, SourceText which) {
  Unmarked result;
  int line = 1;
  int column = 1;
  Place open;
  for (std::size_t i = 0; i < annotated.size(); ++i) {
    const char c = annotated[i];
    if (c == '{' || c == '<') {
      open = {which, line, column, 0};
      continue;
    }
    if (c == '}' || c == '>') {
      open.end_column = column - 1;
      (c == '}' ? result.marked : result.related) = open;
      continue;
    }
    result.text += c;
    if (c == '\n') {
      ++line;
      column = 1;
    } else if (c != '\r') {
      ++column;
    }
  }
  return result;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line + "\r\n";
  return text;
}

// A line of 10000 m and a run over it that check clean, with rows added.
std::string line_with(const std::vector<std::string>& general,
                      const std::vector<std::string>& entries) {
  std::vector<std::string> lines{"[generale]", "lunghezza percorso, 10000"};
  lines.insert(lines.end(), general.begin(), general.end());
  lines.push_back("[curve]");
  lines.push_back("pendenza, 0, 2");
  lines.insert(lines.end(), entries.begin(), entries.end());
  lines.push_back("[fine]");
  return joined(lines);
}
std::string run_with(const std::vector<std::string>& rows) {
  std::vector<std::string> lines{"[generale]", "numero vetture, 4", "velocita, 0, 100",
                                 "aderenza, 0, 90"};
  lines.insert(lines.end(), rows.begin(), rows.end());
  lines.push_back("[fine]");
  return joined(lines);
}
std::string station(const std::string& position, const std::string& length,
                    const std::string& name) {
  return "stazione, " + position + ", 12, " + length +
         ", 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 22, 0, 0, " + name;
}
std::string signal(const std::string& position) {
  return "segnale, " + position + ", 1, 1, 0, 0, 0, 0, 0, 0, 0, 0";
}

CheckOutcome check(const std::string& line, const std::string& run) {
  return check_scenario({line, run, "L", "1"}, 100);
}

std::string listed(const CheckOutcome& outcome) {
  std::string all;
  for (const Diagnostic& d : outcome.diagnostics)
    all += std::to_string(d.line) + ":" + std::to_string(d.column) + " " + d.id + ": " + d.message +
           "\n";
  return all;
}

struct Case {
  std::string id;
  std::string line;  // annotated
  std::string run;   // annotated
  std::string message;
  std::size_t fixes = 0;
};

TEST(Check, EachDiagnosticAtItsPlaceWithItsRelatedPlaceAndEachFixMendsIt) {
  const Case cases[] = {
      // A misspelt keyword with values: the row is not read, an error of
      // the tools with the keyword's fix.
      {"unread_row", line_with({}, {"{pendnza}, 3000, 12"}), run_with({}),
       "la riga non è letta e i suoi 2 valori vanno perduti: \"pendnza\" non contiene alcuna "
       "parola chiave; forse \"pendenza\"?",
       1},
      {"unread_row", line_with({}, {}), run_with({"{segnael}, 2000, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0"}),
       "la riga non è letta e i suoi 11 valori vanno perduti: \"segnael\" non contiene alcuna "
       "parola chiave; forse \"segnale\"?",
       1},
      // The errors of the tools about headers, each fixed by writing one.
      {"rows_in_general_section",
       joined({"[generale]", "lunghezza percorso, 10000", "{curvad2}, 1000, 500", "[pendenze]",
               "pendenza, 0, 2", "[fine]"}),
       run_with({}),
       "la riga 3 sta ancora nella sezione \"[generale]\", che legge solo le sue voci: manca "
       "l'intestazione \"[curve]\", e la sua voce non è letta",
       1},
      {"run_text_unread", line_with({}, {}),
       joined(
           {"{[generali]}", "numero vetture, 4", "velocita, 0, 100", "aderenza, 0, 90", "[fine]"}),
       "\"[generali]\" non è \"[generale]\", l'intestazione da cui comincia la lettura del testo "
       "della corsa: nessuna delle sue 5 righe è letta, e la corsa resta senza stazioni, segnali "
       "né limiti di velocità",
       1},
      {"run_text_unread", line_with({}, {}),
       "{}" + joined({"numero vetture, 4", "velocita, 0, 100", "aderenza, 0, 90", "fine"}),
       "il testo della corsa non ha l'intestazione \"[generale]\", da cui comincia la lettura: "
       "nessuna delle sue 4 righe è letta, e la corsa resta senza stazioni, segnali né limiti di "
       "velocità",
       1},
      {"signal_cell_taken", line_with({}, {}), run_with({signal("<2000>"), signal("{2020}")}),
       "il segnale a 2020 m va nella cella 41 (km 2+050), già occupata dal segnale della riga 5 "
       "del testo della corsa"},
      {"sign_board_cell_taken",
       line_with({}, {"cartello_indicatore, <2000>, (A)", "cartello_indicatore, {2010}, (B)"}),
       run_with({}),
       "il cartello a 2010 m va nella cella 41 (km 2+050), già occupata dal cartello con testo "
       "della riga 5 del testo della linea"},
      {"slow_start_taken", line_with({}, {}),
       run_with({signal("<5000>"), "rallentamento, {5000}, 60, 500, 0, 0, 0"}),
       "l'inizio del rallentamento a 5000 m va nella cella 101 (km 5+050), già occupata dal "
       "segnale della riga 5 del testo della corsa"},
      {"stations_too_close", line_with({}, {}),
       run_with({station("<3000>", "500", "A"), station("{3300}", "500", "B")}),
       "l'area della stazione a 3300 m (da 3050 m a 3550 m) si sovrappone per 200 m all'area "
       "della stazione \"A\" della riga 5 del testo della corsa (da 2750 m a 3250 m): tra le due "
       "aree ne servono almeno 350 m"},
      {"stations_too_close", line_with({}, {}),
       run_with({station("<5000>", "500", "A"), station("{3000}", "500", "B")}),
       "la stazione a 3000 m viene dopo la stazione \"A\" a 5000 m: le stazioni vanno nell'ordine "
       "in cui il treno le raggiunge, e l'area della stazione a 3000 m (da 2750 m a 3250 m) deve "
       "iniziare almeno 350 m dopo la fine dell'area della stazione \"A\" della riga 5 del testo "
       "della corsa (da 4750 m a 5250 m)"},
      {"repetition_start_off_grid", line_with({"ripetizione segnali 4 codici, {1075}, 9000"}, {}),
       run_with({}), "l'inizio della ripetizione segnali, 1075 m, non è multiplo di 50", 1},
      {"repetition_without_code_count", line_with({"{ripetizione segnali codici}, 1000, 9000"}, {}),
       run_with({}),
       "la parola chiave \"ripetizione segnali codici\" non dice quanti codici ha la ripetizione "
       "segnali: deve contenere 4 o 9, come \"ripetizione segnali 4 codici\"",
       2},
      {"kilometric_reference_off_grid", line_with({"progressiva chilometrica uno, {75}, 0, 0"}, {}),
       run_with({}), "il primo valore della progressiva chilometrica, 75, non è multiplo di 50", 1},
      {"station_position_off_grid", line_with({}, {}), run_with({station("{2025}", "500", "A")}),
       "la posizione della stazione, 2025 m, non è multipla di 50", 1},
      {"station_length_off_grid", line_with({}, {}), run_with({station("2000", "{450}", "A")}),
       "la lunghezza dell'area della stazione, 450 m, non è multipla di 100", 1},
      {"speed_not_multiple_of_5", line_with({}, {}), run_with({"velocita, 3000, {62}"}),
       "la velocità 62 km/h non è multipla di 5: la cella la tiene in unità di 5 km/h, come 60 "
       "km/h",
       1},
      {"empty_number", line_with({}, {"pendenza, 3000, {}"}), run_with({}),
       "il campo pendenza in per mille della voce \"pendenza\" è vuoto e vale 0", 1},
      {"extra_values", line_with({}, {"pendenza, 3000, 5, {7}"}), run_with({}),
       "la riga ha valori in più dopo i 2 della voce \"pendenza\": \"7\" e i campi che seguono "
       "sulla riga sono letti come parole chiave, e vanno perduti",
       1},
      {"extra_values", line_with({}, {}),
       run_with({"segnale, 2000, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, {9}"}),
       "la riga ha valori in più dopo gli 11 della voce \"segnale\": \"9\" e i campi che seguono "
       "sulla riga sono letti come parole chiave, e vanno perduti",
       1},
      {"trailing_comma", line_with({}, {"pendenza, 3000, 5,{}"}), run_with({}),
       "la riga finisce con una virgola dopo i 2 valori della voce \"pendenza\": il campo vuoto "
       "che segue è letto come parola chiave e non ha effetto",
       1},
      {"utf8_text", line_with({}, {}), run_with({station("3000", "500", "CITT{\xC3\x80}")}),
       "il testo sembra salvato in UTF-8: \"Ã€\" è forse \"À\"; i testi sono in Windows-1252 (con "
       "--encoding utf-8 il testo è convertito)",
       1},
      {"gradient_out_of_order", line_with({}, {"pendenza, <3000>, 5", "pendenza, {2000}, 12"}),
       run_with({}),
       "la pendenza a 2000 m non segue quella a 3000 m della riga 5 del testo della linea: le "
       "pendenze vanno in ordine di posizione, e la precedente vale così per una sola cella"},
      {"duplicate_general_entry", line_with({"{lunghezza percorso}, 12000"}, {}), run_with({}),
       "la voce \"lunghezza percorso\" compare più di una volta: vale l'ultima"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id + ": " + c.message);
    const Unmarked line = unmark(c.line, SourceText::kLine);
    const Unmarked run = unmark(c.run, SourceText::kRun);
    const Place place = line.marked ? *line.marked : *run.marked;
    const CheckOutcome outcome = check(line.text, run.text);
    ASSERT_EQ(outcome.diagnostics.size(), 1u) << listed(outcome);
    const Diagnostic& found = outcome.diagnostics.front();
    EXPECT_EQ(found.id, c.id);
    EXPECT_EQ(found.message, c.message);
    EXPECT_EQ(found.text, place.text);
    EXPECT_EQ(found.line, place.line);
    EXPECT_EQ(found.column, place.column);
    EXPECT_EQ(found.end_column, place.end_column);
    const std::optional<Place> related = line.related ? line.related : run.related;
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
      std::string line_text = line.text;
      std::string run_text = run.text;
      ASSERT_TRUE(apply_fix(fix, line_text, run_text));
      const CheckOutcome mended = check(line_text, run_text);
      EXPECT_TRUE(mended.diagnostics.empty()) << listed(mended);
    }
  }
}

TEST(Check, ARelatedPlaceTellsTheOccupantAndTheRowItCameFrom) {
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
  std::vector<std::string> rows;
  for (int i = 0; i < 10; ++i)
    rows.push_back("pendenza, " + std::to_string(1000 + 500 * i) + ", 5,");
  const std::string line = line_with({}, rows);
  const CheckOutcome outcome = check(line, run_with({"velocita, 3000, 62"}));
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
  std::string run_text = run_with({"velocita, 3000, 60"});
  ASSERT_TRUE(apply_fix(note.fixes[0], line_text, run_text));
  EXPECT_TRUE(check(line_text, run_text).diagnostics.empty());
}

TEST(FixApplication, ReplacesInsertsAndRefusesWhatDoesNotFit) {
  const std::string text = "ab, cd\r\nef\ngh\r";
  const auto edit = [](int line, int column, int end_line, int end_column, std::string new_text) {
    return TextEdit{SourceText::kRun, line, column, end_line, end_column, std::move(new_text)};
  };
  struct Apply {
    std::vector<TextEdit> edits;
    std::optional<std::string> result;
  };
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
    EXPECT_EQ(apply_edits(text, SourceText::kRun, c.edits), c.result)
        << (c.result ? *c.result : "none");
  }
}

}  // namespace
}  // namespace scenario::diagnostics
