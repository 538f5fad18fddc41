#include "diagnostics/check_test_cases.h"

namespace scenario::diagnostics {

// Enum fields such as text and severity are printed as their integer values through static_cast.
// Each related place and each fix goes on its own indented line, so two diagnostics that differ
// only there still print differently.
void PrintTo(const Diagnostic& diagnostic, std::ostream* out) {
  *out << static_cast<int>(diagnostic.text) << ":" << diagnostic.line << ":" << diagnostic.column
       << "-" << diagnostic.end_column << " " << diagnostic.id << " ["
       << static_cast<int>(diagnostic.severity) << "] " << diagnostic.message << " | "
       << diagnostic.source_line;
  for (const RelatedPlace& place : diagnostic.related)
    *out << "\n  " << static_cast<int>(place.text) << ":" << place.line << ":" << place.column
         << "-" << place.end_column << " " << place.message << " | " << place.source_line;
  for (const Fix& fix : diagnostic.fixes) {
    *out << "\n  fix " << fix.title;
    for (const TextEdit& edit : fix.edits)
      *out << " " << static_cast<int>(edit.text) << ":" << edit.line << ":" << edit.column << "-"
           << edit.end_line << ":" << edit.end_column << "=" << edit.new_text;
  }
}

namespace check_cases {

using records::SourceText;

// Columns count only the characters that are kept, so a mark never shifts the columns after it.
// For example, "{pendnza}, 3000" opens at column 1, the seven letters advance the column to 8, and
// the closing brace sets end_column to 7. An empty "{}" at column c gives end_column c - 1.
Unmarked unmark(std::string_view annotated, SourceText which) {
  Unmarked result;
  int line = 1;
  int column = 1;
  // Holds the start of the latest opening mark. A closing mark with no opening one stores this
  // default place, whose text is kNone and whose line is 0.
  Place open;
  for (std::size_t i = 0; i < annotated.size(); ++i) {
    const char c = annotated[i];
    // Marks are never copied into the text, so a literal brace or angle bracket cannot appear in
    // an annotated text.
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

// Every line gets CR LF, the last one included. An empty vector gives an empty string.
std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line + "\r\n";
  return text;
}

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
  // The length is the fourth value and the name the last. Between them sit fourteen fixed values,
  // so a case can vary only the position, the length and the name.
  return "stazione, " + position + ", 12, " + length +
         ", 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 22, 0, 0, " + name;
}
std::string signal(const std::string& position) {
  // The position is followed by ten fixed values, eleven in all. That count is the one the
  // misspelt "segnael" case reports as lost.
  return "segnale, " + position + ", 1, 1, 0, 0, 0, 0, 0, 0, 0, 0";
}

const std::vector<AnnotatedCase>& annotated_cases() {
  // Built once on first call and shared by every caller through the returned reference. A case
  // with no trailing number expects no fixes.
  static const std::vector<AnnotatedCase> cases = {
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
  return cases;
}

TextPair sign_boards_on_one_cell() {
  // Both boards sit at 2000 m, so they fall on one cell. Neither text ends with "[fine]", and the
  // run has only a speed entry.
  return {"sign_boards_on_one_cell",
          "[generale]\r\nlunghezza percorso, 10000\r\n[curve]\r\n"
          "cartello_indicatore, 2000, (A)\r\ncartello_indicatore, 2000, (B)\r\n",
          "[generale]\r\nvelocita, 0, 100\r\n"};
}

TextPair trailing_comma_on_ten_rows() {
  std::vector<std::string> rows;
  // Rows at 1000, 1500 and so on up to 5500 m, each ending with a comma. The run adds a speed of
  // 62 km/h, which is not a multiple of 5.
  for (int i = 0; i < 10; ++i)
    rows.push_back("pendenza, " + std::to_string(1000 + 500 * i) + ", 5,");
  return {"trailing_comma_on_ten_rows", line_with({}, rows), run_with({"velocita, 3000, 62"})};
}

TextPair more_than_a_hundred_unread_rows() {
  std::string line = "[generale]\r\nlunghezza percorso, 10000\r\n[curve]\r\n";
  // Rows "nota0" through "nota119" hold no keyword. The misspelt "pendnza" row comes after all of
  // them.
  for (int i = 0; i < 120; ++i)
    line += "nota" + std::to_string(i) + "\r\n";
  line += "pendnza, 9500, 12\r\n[fine]\r\n";
  return {"more_than_a_hundred_unread_rows", line,
          "[generale]\r\nvelocita, 0, 100\r\naderenza, 0, 90\r\n[fine]\r\n"};
}

std::vector<TextPair> faulty_pairs() {
  std::vector<TextPair> pairs;
  // Only the stripped texts are kept: the marked places and the expected message and fix count are
  // dropped. The line half is unmarked as kLine and the run half as kRun.
  for (const AnnotatedCase& c : annotated_cases()) {
    pairs.push_back(
        {c.id, unmark(c.line, SourceText::kLine).text, unmark(c.run, SourceText::kRun).text});
  }
  // The three unannotated pairs follow the annotated ones, so each annotated case keeps its index
  // in annotated_cases().
  pairs.push_back(sign_boards_on_one_cell());
  pairs.push_back(trailing_comma_on_ten_rows());
  pairs.push_back(more_than_a_hundred_unread_rows());
  return pairs;
}

}  // namespace check_cases
}  // namespace scenario::diagnostics
