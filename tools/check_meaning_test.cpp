// What `check` says of the meaning of what an author wrote, and what the
// tools refuse: rows the compile passes over and so loses (tool errors,
// which compile, documents and package refuse), values in an order or a
// range no author means, and a timetable no train can keep. Each with the
// exact lines an author reads, and what must stay silent.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_support.h"
#include "tools/check_test_support.h"
#include "tools/exit_codes.h"
#include "tools/test_texts.h"
#include "tools/tool_test_support.h"

namespace scenario::tools {
namespace {

using namespace test_texts;
using scenario::testing::TempFolder;
using scenario::testing::write_bytes;

// A station of kind 12, 500 m long, with a dwell of 30 s, leaving at
// `time` ("hours, minutes, seconds").
std::string timed(int position, const std::string& time, const std::string& name) {
  // The time string is spliced in unchanged, so its commas make three fields of their own. The
  // fixed prefix, with a four-digit position, is 56 characters long, so the time starts at column
  // 57 and a name after "8, 0, 0, " starts at column 66, as the expected carets show.
  return "stazione, " + std::to_string(position) + ", 12, 500, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, " +
         time + ", " + name;
}

// One row of the table: texts fed to check_texts, and the complete standard output that must come
// back for them.
struct Case {
  // The diagnostic code under test, shown by SCOPED_TRACE so a failing comparison names its case.
  // Codes repeat where one check has more than one form.
  std::string id;
  std::string line;
  std::string run;
  // Every line printed, each diagnostic with its source line and caret, closed by the count of
  // errors and warnings. Nothing may be added or left out, since the comparison is exact.
  std::string expected;
};

// Each case runs check_texts on one pair of texts. Errors mark rows the tools lose; warnings mark
// values that are read but take an effect no author means.
TEST(CheckMeaning, EveryToolErrorAndWarningOfMeaningWithItsPlace) {
  // Case order matters only for reading a failure, because every case is checked independently
  // with fresh texts.
  const Case cases[] = {
      {"unread_row", line_with({"pendnza, 9500, 12", "sfondo uno, 1"}),
       run_text({"rallentamneto, 3000, 60, 100, 0, 0, 0", "pendenza, 100, 2"}),
       "linea.txt:7:1: errore [unread_row]: la riga non è letta e i suoi 2 valori vanno perduti: "
       "\"pendnza\" non contiene alcuna parola chiave; forse \"pendenza\"?\n"
       "pendnza, 9500, 12\n"
       "^~~~~~~\n"
       "linea.txt:7:1: correzione: scrivi \"pendenza\"\n"
       "pendenza, 9500, 12\n"
       "^~~~~~~~\n"
       "linea.txt:8:1: errore [unread_row]: la riga non è letta e il suo valore va perduto: "
       "\"sfondo uno\" vale solo nella sezione \"[generale]\"\n"
       "sfondo uno, 1\n"
       "^~~~~~~~~~\n"
       "corsa.txt:5:1: errore [unread_row]: la riga non è letta e i suoi 6 valori vanno perduti: "
       "\"rallentamneto\" non contiene alcuna parola chiave; forse \"rallentamento\"?\n"
       "rallentamneto, 3000, 60, 100, 0, 0, 0\n"
       "^~~~~~~~~~~~~\n"
       "corsa.txt:5:1: correzione: scrivi \"rallentamento\"\n"
       "rallentamento, 3000, 60, 100, 0, 0, 0\n"
       "^~~~~~~~~~~~~\n"
       "corsa.txt:6:1: errore [unread_row]: la riga non è letta e i suoi 2 valori vanno perduti: "
       "\"pendenza\" è una voce del testo della linea\n"
       "pendenza, 100, 2\n"
       "^~~~~~~~\n"
       "4 errori, 0 avvisi\n"},
      {"unread_row", line_text({kGeneral[0], kGeneral[1], "Sfondo due, 1"}), run_text(),
       "linea.txt:4:1: errore [unread_row]: la riga non è letta e il suo valore va perduto: "
       "\"Sfondo due\" non contiene alcuna parola chiave: quelle di \"[generale]\" vanno scritte "
       "in minuscolo; forse \"sfondo due\"?\n"
       "Sfondo due, 1\n"
       "^~~~~~~~~~\n"
       "linea.txt:4:1: correzione: scrivi \"sfondo due\"\n"
       "sfondo due, 1\n"
       "^~~~~~~~~~\n"
       "1 errore, 0 avvisi\n"},
      {"rows_in_general_section",
       joined({"[generale]", kGeneral[0], kGeneral[1], "curvad2, 1000, 500", "curvas1, 2000, 200",
               "[pendenze]", "pendenza, 0, 2", "[fine]"}),
       run_text(),
       "linea.txt:4:1: errore [rows_in_general_section]: le righe da 4 a 5 stanno ancora nella "
       "sezione \"[generale]\", che legge solo le sue voci: manca l'intestazione \"[curve]\", e le "
       "loro 2 voci non sono lette\n"
       "curvad2, 1000, 500\n"
       "^~~~~~~\n"
       "linea.txt:4:1: correzione: scrivi \"[curve]\"\n"
       "1 errore, 0 avvisi\n"},
      // A header that does not end "[generale]" is named.
      {"rows_in_general_section",
       joined({"[generale]", kGeneral[0], kGeneral[1], "-[curve]", "curvad2, 1000, 500",
               "[pendenze]", "pendenza, 0, 2", "[fine]"}),
       run_text(),
       "linea.txt:5:1: errore [rows_in_general_section]: la riga 5 sta ancora nella sezione "
       "\"[generale]\", che legge solo le sue voci: manca l'intestazione \"[curve]\" (\"-[curve]\" "
       "della riga 4 non chiude \"[generale]\", che finisce a un campo con \"[\" e \"]\" senza "
       "\"-\" davanti), e la sua voce non è letta\n"
       "curvad2, 1000, 500\n"
       "^~~~~~~\n"
       "linea.txt:4:1: correzione: scrivi \"[curve]\"\n"
       "1 errore, 0 avvisi\n"},
      {"row_before_general_section", line_text(),
       joined({"velocita, 0, 80", "[generale]", "numero vetture, 4", "velocita, 0, 100", "[fine]"}),
       "corsa.txt:1:1: errore [row_before_general_section]: la riga sta prima di \"[generale]\", "
       "da dove comincia la lettura: non è letta\n"
       "velocita, 0, 80\n"
       "^~~~~~~~\n"
       "1 errore, 0 avvisi\n"},
      {"run_text_unread", line_text(),
       joined({"[generali]", "numero vetture, 4", "velocita, 0, 100", "[fine]"}),
       "corsa.txt:1:1: errore [run_text_unread]: \"[generali]\" non è \"[generale]\", "
       "l'intestazione da cui comincia la lettura del testo della corsa: nessuna delle sue 4 righe "
       "è letta, e la corsa resta senza stazioni, segnali né limiti di velocità\n"
       "[generali]\n"
       "^~~~~~~~~~\n"
       "corsa.txt:1:1: correzione: scrivi \"[generale]\"\n"
       "[generale]\n"
       "^~~~~~~~~~\n"
       "1 errore, 0 avvisi\n"},
      {"extra_values", line_text(), run_text({"segnale, 5150, 2, 2, 3, 0, 1, 2, 2, 1, 0, 0, 210"}),
       "corsa.txt:5:46: errore [extra_values]: la riga ha valori in più dopo gli 11 della voce "
       "\"segnale\": \"210\" e i campi che seguono sulla riga sono letti come parole chiave, e "
       "vanno perduti\n"
       "segnale, 5150, 2, 2, 3, 0, 1, 2, 2, 1, 0, 0, 210\n"
       "                                             ^~~\n"
       "corsa.txt:5:44: correzione: togli i valori in più\n"
       "segnale, 5150, 2, 2, 3, 0, 1, 2, 2, 1, 0, 0\n"
       "                                           ^\n"
       "1 errore, 0 avvisi\n"},
      {"missing_values", line_text(),
       run_text({"stazione, 3000, 12, 500, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 22, 0, 0", signal(5000)}),
       "corsa.txt:5:1: errore [missing_values]: la voce \"stazione\" ha 16 valori sulla sua riga, "
       "ne servono 17: il nome della stazione è stato preso dalla riga 6 (\"segnale\"), che così "
       "va perduta\n"
       "stazione, 3000, 12, 500, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 22, 0, 0\n"
       "^~~~~~~~\n"
       "corsa.txt:6:1: nota: qui il nome della stazione\n"
       "segnale, 5000, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0\n"
       "^~~~~~~\n"
       "1 errore, 0 avvisi\n"},
      {"position_before_line_start", line_text(),
       run_text({"velocita, -800, 60", "velocita, 3000, 80"}),
       "corsa.txt:5:11: avviso: la velocità a -800 m sta prima dell'inizio della linea: il suo "
       "valore, 60 km/h, vale al posto di 100 km/h della riga 3 del testo della corsa da 0 m\n"
       "velocita, -800, 60\n"
       "          ^~~~\n"
       "corsa.txt:3:11: nota: la velocità precedente, a 0 m\n"
       "velocita, 0, 100\n"
       "          ^\n"
       "0 errori, 1 avviso\n"},
      {"speed_out_of_order", line_text(), run_text({"velocita, 3000, 80", "velocita, 2000, 60"}),
       "corsa.txt:6:11: avviso: la velocità a 2000 m non segue quella a 3000 m della riga 5 del "
       "testo della corsa: le righe \"velocita\" vanno in ordine di posizione, e così il suo "
       "valore, 60 km/h, vale da 3050 m\n"
       "velocita, 2000, 60\n"
       "          ^~~~\n"
       "corsa.txt:5:11: nota: la velocità precedente, a 3000 m\n"
       "velocita, 3000, 80\n"
       "          ^~~~\n"
       "0 errori, 1 avviso\n"},
      {"adhesion_out_of_order", line_text(), run_text({"aderenza, 3000, 80", "aderenza, 3000, 70"}),
       "corsa.txt:6:11: avviso: l'aderenza a 3000 m non segue quella a 3000 m della riga 5 del "
       "testo della corsa: le righe \"aderenza\" vanno in ordine di posizione, e così il suo "
       "valore, 70, vale da 3050 m\n"
       "aderenza, 3000, 70\n"
       "          ^~~~\n"
       "corsa.txt:5:11: nota: l'aderenza precedente, a 3000 m\n"
       "aderenza, 3000, 80\n"
       "          ^~~~\n"
       "0 errori, 1 avviso\n"},
      {"first_row_not_at_start", line_text(),
       joined({"[generale]", "velocita, 900, 100", "aderenza, 100, 90", "[fine]"}),
       "corsa.txt:2:11: avviso: la prima velocità sta a 900 m, non a 0: il suo valore, 100 km/h, "
       "vale anche da 0 a 900 m\n"
       "velocita, 900, 100\n"
       "          ^~~\n"
       "corsa.txt:3:11: avviso: la prima aderenza sta a 100 m, non a 0: il suo valore, 90, vale "
       "anche da 0 a 100 m\n"
       "aderenza, 100, 90\n"
       "          ^~~\n"
       "0 errori, 2 avvisi\n"},
      {"time_does_not_exist", line_text(),
       run_text({timed(1000, "7, 40, 0", "ALFA"), timed(3000, "7, 75, 0", "BETA"),
                 timed(9000, "24, 10, 0", "GAMMA")}),
       "corsa.txt:6:57: avviso: l'orario 7:75:00 della stazione \"BETA\" non esiste (i minuti "
       "vanno da 0 a 59): la corsa lo tiene come 08:15:00, e documents e package rifiutano la "
       "corsa\n"
       "stazione, 3000, 12, 500, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 7, 75, 0, BETA\n"
       "                                                        ^~~~~~~~\n"
       "corsa.txt:7:57: avviso: l'orario 24:10:00 della stazione \"GAMMA\" non esiste (le ore "
       "vanno da 0 a 23): la corsa lo tiene come 00:10:00 del giorno dopo, e documents e package "
       "rifiutano la corsa\n"
       "stazione, 9000, 12, 500, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 24, 10, 0, GAMMA\n"
       "                                                        ^~~~~~~~~\n"
       "0 errori, 2 avvisi\n"},
      {"clock_does_not_exist", line_text(), run_text({"orologio, 22 61 0"}),
       "corsa.txt:5:11: avviso: l'orologio 22:61:00 non segna un'ora che esiste (i minuti vanno da "
       "0 a 59)\n"
       "orologio, 22 61 0\n"
       "          ^~~~~~~\n"
       "0 errori, 1 avviso\n"},
      {"time_goes_back", line_text(),
       run_text({timed(1000, "7, 40, 0", "ALFA"), timed(3000, "8, 15, 0", "BETA"),
                 timed(6000, "7, 47, 0", "GAMMA")}),
       "corsa.txt:7:57: avviso: la stazione \"GAMMA\" ha l'orario 7:47:00, prima di quello di "
       "\"BETA\" della riga 6 del testo della corsa, 8:15:00: gli orari vanno in ordine di corsa "
       "(un orario di almeno 12 ore prima passa la mezzanotte, una volta sola per corsa)\n"
       "stazione, 6000, 12, 500, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 7, 47, 0, GAMMA\n"
       "                                                        ^~~~~~~~\n"
       "corsa.txt:6:57: nota: l'orario di \"BETA\"\n"
       "stazione, 3000, 12, 500, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 8, 15, 0, BETA\n"
       "                                                        ^~~~~~~~\n"
       "0 errori, 1 avviso\n"},
      // The dwell at the second station counts; the stretch to the last one
      // is too short only for the slow order's 1000 m at 30 km/h.
      {"timetable_too_fast", line_text(),
       run_text({timed(1000, "8, 0, 0", "SAN PIETRO"), timed(5000, "8, 2, 0", "CORTE ALTA"),
                 timed(9000, "8, 5, 0", "VALLE"), "rallentamento, 6000, 30, 1000, 0, 0, 0"}),
       "corsa.txt:6:57: avviso: da SAN PIETRO a CORTE ALTA 4,0 km in 2 min: alle velocità "
       "consentite servono almeno 2 min 54 s, con la sosta di 30 s a CORTE ALTA\n"
       "stazione, 5000, 12, 500, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 8, 2, 0, CORTE ALTA\n"
       "                                                        ^~~~~~~\n"
       "corsa.txt:5:57: nota: la partenza da SAN PIETRO\n"
       "stazione, 1000, 12, 500, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 8, 0, 0, SAN PIETRO\n"
       "                                                        ^~~~~~~\n"
       "corsa.txt:7:57: avviso: da CORTE ALTA a VALLE 4,0 km in 3 min: alle velocità consentite "
       "servono almeno 3 min 48 s\n"
       "stazione, 9000, 12, 500, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 8, 5, 0, VALLE\n"
       "                                                        ^~~~~~~\n"
       "corsa.txt:6:57: nota: la partenza da CORTE ALTA\n"
       "stazione, 5000, 12, 500, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 8, 2, 0, CORTE ALTA\n"
       "                                                        ^~~~~~~\n"
       "0 errori, 2 avvisi\n"},
      // A speed-indicator board of 60 km/h at 3000 m: without it 5 min are enough.
      {"timetable_too_fast", line_with({"indicatori_vmax, 3000, 60, 60, 60, 0, , , , 0"}),
       run_text({timed(1000, "8, 0, 0", "ALFA"), timed(9000, "8, 5, 0", "BETA")}),
       "corsa.txt:6:57: avviso: da ALFA a BETA 8,0 km in 5 min: alle velocità consentite servono "
       "almeno 7 min 12 s\n"
       "stazione, 9000, 12, 500, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 8, 5, 0, BETA\n"
       "                                                        ^~~~~~~\n"
       "corsa.txt:5:57: nota: la partenza da ALFA\n"
       "stazione, 1000, 12, 500, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 8, 0, 0, ALFA\n"
       "                                                        ^~~~~~~\n"
       "0 errori, 1 avviso\n"},
      {"station_name_too_wide", line_text(),
       run_text({timed(1000, "8, 0, 0", std::string(23, 'A')),
                 timed(5000, "8, 5, 0", std::string(29, 'B')),
                 timed(9000, "8, 25, 0", std::string(22, 'D'))}),
       "corsa.txt:5:66: avviso: il nome della prima stazione ha 23 caratteri, ma la testata "
       "\"da:\" della scheda treno ne contiene 22: documents e package rifiutano la corsa\n"
       "stazione, 1000, 12, 500, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 8, 0, 0, AAAAAAAAAAAAAAAAAAAAAAA\n"
       "                                                                 ^~~~~~~~~~~~~~~~~~~~~~~\n"
       "corsa.txt:6:66: avviso: il nome della stazione ha 29 caratteri, ma la casella \"Localita' "
       "di Servizio\" della scheda treno ne contiene 28: documents e package rifiutano la corsa, e "
       "il modulo dei rallentamenti accorcia il nome a 28 caratteri\n"
       "stazione, 5000, 12, 500, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 8, 5, 0, "
       "BBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n"
       "                                                                 "
       "^~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n"
       "0 errori, 2 avvisi\n"},
  };
  // A failure in one case does not stop the others, since EXPECT_* keeps going and the trace tells
  // the cases apart.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // check_texts receives only strings, so no file on disk is shared between cases.
    const Checked checked = check_texts(c.line, c.run);
    // The exact comparison also fixes column numbers and caret widths. For "210" in the
    // extra_values row, the caret starts at column 46 and spans its three characters.
    EXPECT_EQ(checked.out, c.expected);
    // The exit status follows from the expected text alone. Any ": errore " line gives
    // kExitErrorRecorded, while warnings, notes and "correzione" lines leave kExitOk, so the
    // warning-only cases also prove warnings never fail the check.
    EXPECT_EQ(checked.status,
              c.expected.find(": errore ") == std::string::npos ? kExitOk : kExitErrorRecorded);
  }
}

// A line of one field that matches nothing (a section header, a note), a
// comment with a dash and a comma, a comma at the end of a row, an entry
// disabled by a dash: no error. Rows in order, times that exist, one pass
// through midnight, a timetable a train can keep and names that fit: no
// warning of meaning.
TEST(CheckMeaning, WhatIsLegalOrMeantGivesNoErrorAndNoWarningOfMeaning) {
  const Checked checked =
      check_texts(line_with({"[pendenze]", "nota", "- una nota, con virgola", "pendenza, 4000, 5,",
                             "-pendenza, 5000, 5"}),
                  run_text({"velocita, 2000, 80", "aderenza, 1500, 80",
                            timed(1000, "23, 50, 0", std::string(22, 'A')),
                            timed(5000, "0, 0, 0", std::string(28, 'B')),
                            timed(7000, "23, 59, 59", std::string(28, 'C')),
                            timed(9000, "0, 20, 0", std::string(22, 'D')), "orologio, 23 59 59"}));
  // The status stays kExitOk although the output below holds two warnings and two notes, because
  // only errors change it.
  EXPECT_EQ(checked.status, kExitOk);
  // The warnings here concern fields that match no keyword, not meaning. The output has no line
  // for the out-of-order-free speed and adhesion rows, the midnight crossing, the clock or the
  // names.
  EXPECT_EQ(checked.out,
            "linea.txt:8:1: avviso: \"nota\" non contiene alcuna parola chiave: il campo è "
            "ignorato\n"
            "nota\n"
            "^~~~\n"
            "linea.txt:9:13: avviso: \"con virgola\" non contiene alcuna parola chiave: il campo è "
            "ignorato\n"
            "- una nota, con virgola\n"
            "            ^~~~~~~~~~~\n"
            "linea.txt:10:19: nota: la riga finisce con una virgola dopo i 2 valori della voce "
            "\"pendenza\": il campo vuoto che segue è letto come parola chiave e non ha effetto\n"
            "pendenza, 4000, 5,\n"
            "                  ^\n"
            "linea.txt:10:18: correzione: togli la virgola finale\n"
            "pendenza, 4000, 5\n"
            "                 ^\n"
            "linea.txt:11:1: nota: la voce \"-pendenza\" è disattivata dal segno meno: i suoi "
            "valori sono letti come parole chiave e ignorati\n"
            "-pendenza, 5000, 5\n"
            "^~~~~~~~~\n"
            "0 errori, 2 avvisi, 2 note\n");
  // A title before "[generale]" is a line of one field: nothing is lost.
  const Checked titled =
      check_texts("Linea di prova\r\n" + line_text(), "Corsa 1\r\n" + run_text());
  // A single-field title line ending in CRLF, before "[generale]" in both texts, neither raises
  // row_before_general_section nor changes the status.
  EXPECT_EQ(titled.status, kExitOk);
  // The summary is printed even when there is nothing to report, so an empty result is this exact
  // line rather than empty output.
  EXPECT_EQ(titled.out, "0 errori, 0 avvisi\n");
}

// The texts of one test in a folder of their own, for the commands that
// write.
struct Texts {
  // Declared first so that it is constructed before line and run. Their initializers call
  // folder.file, which members declared earlier would not yet be able to do.
  TempFolder folder;
  // Path of the written line text, linea.txt, inside the folder, so diagnostics carry that file
  // name.
  std::string line;
  // Path of the written run text, corsa.txt, inside the same folder.
  std::string run;
  // The files are written at construction, so a Texts is ready for run_tool_here as soon as it
  // exists.
  Texts(const std::string& line_text, const std::string& run_text)
      : line(folder.file("linea.txt")), run(folder.file("corsa.txt")) {
    write_bytes(line, line_text);
    write_bytes(run, run_text);
  }
  // The output path is inside the folder but is never created here. Only a tool run can make it
  // exist.
  std::string out() const { return folder.file("out"); }
  // True once any command has created the output path. Used to show that a refused documents or
  // package run left no trace.
  bool wrote_anything() const { return std::filesystem::exists(out()); }
};

// One mistyped keyword, "pendnza", is enough for all three writing commands to refuse. Only
// compile with --write-on-error writes anyway.
TEST(CheckMeaning, ATextThatLosesRowsIsRefusedByCompileDocumentsAndPackage) {
  const Texts texts(line_with({"pendnza, 9500, 12"}), run_text());
  // With line id "P" and train "1", compile names its output P_1.dat, the file checked below.
  const std::vector<std::string> identity = {"--line-id", "P", "--train", "1"};
  // Builds the argument list in a fixed order: command words, then the line and run paths, the
  // identity, and last the output option with the folder's out path. The lambda captures by
  // reference, so texts and identity must outlive each call, which they do within this test.
  auto args = [&](std::vector<std::string> command, const std::string& out_option) {
    command.insert(command.end(), {texts.line, texts.run});
    command.insert(command.end(), identity.begin(), identity.end());
    command.insert(command.end(), {out_option, texts.out()});
    return command;
  };

  // documents takes its output folder through "--out".
  const ToolRun documents = run_tool_here(args({"documents"}, "--out"));
  EXPECT_EQ(documents.status, kExitErrorRecorded);
  // The refusal is printed to standard output, while the diagnostic that caused it goes to
  // standard error.
  EXPECT_EQ(documents.out, "nessun documento scritto (quelli già presenti restano come erano)\n");
  EXPECT_NE(documents.err.find("errore [unread_row]"), std::string::npos);

  // package takes its output path through "-o" rather than "--out".
  const ToolRun package = run_tool_here(args({"package"}, "-o"));
  EXPECT_EQ(package.status, kExitErrorRecorded);
  // package output has no clause about earlier files, unlike documents and compile.
  EXPECT_EQ(package.out,
            "nessun pacchetto scritto: i testi hanno errori che l'installatore non registra ma che "
            "perdono ciò che vi è scritto\n");
  // Checked before any compile run, because the forced compile below writes into the out path and
  // would make this true.
  EXPECT_FALSE(texts.wrote_anything());

  // Uses the same "--out" option as documents.
  const ToolRun compiled = run_tool_here(args({"compile"}, "--out"));
  EXPECT_EQ(compiled.status, kExitErrorRecorded);
  EXPECT_EQ(compiled.out,
            "nessun file binario scritto: i testi hanno errori che l'installatore non registra ma "
            "che perdono ciò che vi è scritto (quelli già presenti restano come erano; con "
            "--write-on-error sono scritti come li scrive l'installatore)\n");
  EXPECT_NE(compiled.err.find("errore [unread_row]"), std::string::npos);
  // The binary is looked for under its own name, because the refusal must hold for the file itself
  // and not only for the folder.
  EXPECT_FALSE(std::filesystem::exists(texts.out() + "/P_1.dat"));

  // Written despite them on request, as the installer would write them.
  const ToolRun forced = run_tool_here(args({"compile", "--write-on-error"}, "--out"));
  // Writing on request does not clear the error, so the status stays kExitErrorRecorded.
  EXPECT_EQ(forced.status, kExitErrorRecorded);
  // Only a substring is checked, so other lines of the output may vary.
  EXPECT_NE(forced.out.find("i file binari sono scritti come li scriverebbe l'installatore, "
                            "senza ciò che le righe in errore dicono\n"),
            std::string::npos);
  // The file now exists, written without what the erroneous row said.
  EXPECT_TRUE(std::filesystem::exists(texts.out() + "/P_1.dat"));
}

// The unchanged line_text compiled with "--no-line-data" must report nothing at all.
TEST(CheckMeaning, WithoutLineDataCurvesAreNoRowsLost) {
  // Standard texts with no added rows, so any diagnostic could only come from the line data being
  // left out.
  const Texts texts(line_text(), run_text());
  const ToolRun compiled = run_tool_here({"compile", texts.line, texts.run, "--line-id", "P",
                                          "--train", "1", "--out", texts.out(), "--no-line-data"});
  // kExitOk together with an empty standard error means neither errors nor warnings were printed.
  EXPECT_EQ(compiled.status, kExitOk);
  EXPECT_EQ(compiled.err, "");
}

// A minute of 75 in a station time is only a warning to check. documents and package still refuse
// the run, and compile accepts it.
TEST(CheckMeaning, DocumentsAndPackageRefuseATimeThatDoesNotExistNamingItsRow) {
  const Texts texts(line_text(),
                    run_text({timed(1000, "7, 40, 0", "ALFA"), timed(9000, "7, 75, 0", "BETA")}));
  // The refusal gives only path and line ("corsa.txt:6:"), with no column, source line or caret,
  // unlike check's diagnostics. The text after it matches check's time_does_not_exist warning.
  const std::string refusal =
      texts.run +
      ":6: l'orario 7:75:00 della stazione \"BETA\" non esiste (i minuti vanno da 0 a 59): la "
      "corsa lo tiene come 08:15:00, e documents e package rifiutano la corsa\n";
  const ToolRun documents = run_tool_here(
      {"documents", texts.line, texts.run, "--line-id", "P", "--train", "1", "--out", texts.out()});
  // The refusal counts as a recorded error for documents even though check only warns about it.
  EXPECT_EQ(documents.status, kExitErrorRecorded);
  EXPECT_EQ(documents.out, "nessun documento scritto (quelli già presenti restano come erano)\n");
  // Compared exactly, so documents prints nothing else on standard error.
  EXPECT_EQ(documents.err, refusal);
  const ToolRun package = run_tool_here(
      {"package", texts.line, texts.run, "--line-id", "P", "--train", "1", "-o", texts.out()});
  EXPECT_EQ(package.status, kExitErrorRecorded);
  // For package the refusal only has to appear somewhere in standard error, so other lines may
  // accompany it.
  EXPECT_NE(package.err.find(refusal), std::string::npos);
  // Checked after both refusals and before compile, which writes to the out path.
  EXPECT_FALSE(texts.wrote_anything());
  // compile writes the scenario: the simulator runs it, with the time it adds up.
  const ToolRun compiled = run_tool_here(
      {"compile", texts.line, texts.run, "--line-id", "P", "--train", "1", "--out", texts.out()});
  // compile accepts the same texts with status kExitOk and writes the scenario, keeping the
  // impossible time as the total it adds up to.
  EXPECT_EQ(compiled.status, kExitOk);
}

}  // namespace
}  // namespace scenario::tools
