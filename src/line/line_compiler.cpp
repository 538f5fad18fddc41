/*
 * Compiles a line text into the scenario records. It clears the old track, finds and reads the
 * general section, and demands that a length built the cell array. It then orders the kilometric
 * references, starts the plan when the records carry one, and reads the main entries until the
 * text ends or an entry returns something other than kGoOn. kStop abandons the line with a hard
 * stop. kGoOn and kEndOfText both lead to finish_line, which fills the last gradient and, with a
 * plan, closes it. Whether a plan exists is the only switch deciding if curve entries are
 * recognised.
 */
#include "line/line_compiler.h"

#include <array>

#include "line/boards.h"
#include "line/general_section.h"
#include "line/gradients.h"
#include "line/kilometric_sort.h"
#include "line/line_compilation.h"
#include "line/plan_geometry.h"
#include "line/terrain_stretches.h"

namespace scenario::line {
namespace {

// The presence of the optional plan acts as the plan flag. It is used both as the curve entry's
// predicate and to guard plan start and finish.
bool computes_plan(const LineCompilation& line) {
  return line.records.plan.has_value();
}

// Every position is tested against the track first: (position + 100) / 50
// beyond the last cell ends the reading of the text (error 15).
constexpr text::ValueField kGradient[] = {
    {.name = "posizione",
     .unit = "m",
     .range = "entro il binario (errore 15); in ordine crescente",
     .becomes = "la cella round(posizione / 50) da cui vale la pendenza; le celle prima "
                "ricevono la pendenza precedente"},
    {.name = "pendenza",
     .unit = "per mille",
     .range = "da -100 a 155 (errore 208)",
     .becomes = "campo gradient delle celle dalla posizione fino alla pendenza seguente, come "
                "pendenza + 100"},
};
// Descriptive text only. The error numbers listed are recorded by compile_curve, not by this
// table.
constexpr text::ValueField kCurve[] = {
    {.name = "inizio",
     .unit = "m",
     .range = "entro il binario (errore 15) e il tracciato, lunghezza + 7000 m (errore 204); in "
              "ordine crescente, senza sovrapporsi",
     .becomes = "nel tracciato dei dati di linea la curva parte da qui, a sinistra con la s, a "
                "destra con la d della parola chiave, con la curvatura della sua cifra (da 1, la "
                "più larga, a 6; errore 103 senza); il tracciato prima è diritto"},
    {.name = "lunghezza",
     .unit = "m",
     .range = "inizio + lunghezza entro il tracciato (errore 204)",
     .becomes = "i metri di tracciato che curvano; solo nei dati di linea, non nelle celle"},
};
constexpr text::ValueField kStretch[] = {
    {.name = "inizio",
     .unit = "m",
     .range = "entro il binario (errore 15); le celle del tratto nel binario (errore 203)",
     .becomes = "la prima cella del tratto, round(inizio / 50)"},
    {.name = "fine",
     .unit = "m",
     .range = "le celle del tratto nel binario (errore 203)",
     .becomes = "l'ultima cella del tratto, round(fine / 50 - 1)"},
    {.name = "tipo",
     .range = "intero a 32 bit; oltre 10: una galleria",
     .becomes =
         "campo terrain delle celle del tratto (8 bit bassi); una galleria vi scrive il tipo "
         "meno 10 e fa della quarta, ottava, … cella del tratto, se libera, un segnale di "
         "galleria; un tratto che inizia entro 150 m dalla fine del precedente riceve il "
         "tipo 3"},
};
constexpr text::ValueField kSpeedIndicator[] = {
    {.name = "posizione",
     .unit = "m",
     .range = "entro il binario (errore 15); cella libera (errore 21), non prima della 0 (errore "
              "206)",
     .becomes = "la cella dell'indicatore di velocità, round(posizione / 50 + 1)"},
    {.name = "velocità del rango A a sinistra",
     .unit = "km/h",
     .range = "multiplo di 5; vuota con le altre due a sinistra: nessun cartello a sinistra",
     .becomes = "value_a della cella: sinistra × 20 + destra / 5, entro 16 bit (errore 25)"},
    {.name = "velocità del rango B a sinistra",
     .unit = "km/h",
     .range = "multiplo di 5",
     .becomes = "value_b della cella: sinistra × 20 + destra / 5, entro 16 bit (errore 25)"},
    {.name = "velocità del rango C a sinistra",
     .unit = "km/h",
     .range = "multiplo di 5",
     .becomes = "value_c della cella: sinistra × 20 + destra / 5, entro 16 bit (errore 25)"},
    {.name = "strisce a sinistra",
     .range = "intero a 16 bit; 0, 1 o 2",
     .becomes = "value_d della cella: sinistra × 10 + destra"},
    {.name = "velocità del rango A a destra",
     .unit = "km/h",
     .range = "multiplo di 5; vuota con le altre due a destra: nessun cartello a destra",
     .becomes = "value_a della cella, con la sinistra"},
    {.name = "velocità del rango B a destra",
     .unit = "km/h",
     .range = "multiplo di 5",
     .becomes = "value_b della cella, con la sinistra"},
    {.name = "velocità del rango C a destra",
     .unit = "km/h",
     .range = "multiplo di 5",
     .becomes = "value_c della cella, con la sinistra"},
    {.name = "strisce a destra",
     .range = "intero a 16 bit; 0, 1 o 2",
     .becomes = "value_d della cella, con la sinistra"},
};
constexpr text::ValueField kSignBoard[] = {
    {.name = "posizione",
     .unit = "m",
     .range = "entro il binario (errore 15); cella libera (errore 6), non prima della 0 (errore "
              "206); al più 81 cartelli (errore 205)",
     .becomes = "la cella del cartello con testo, round(posizione / 50 + 1); il suo value_a è lo "
                "slot del testo"},
    {.name = "testo del cartello",
     .is_text = true,
     .range = "fino alla virgola o alla fine della riga, al più 65535 byte (errore 25); ogni "
              "riga del cartello tra parentesi tonde, al più tre",
     .becomes = "tabella, text dello slot 80 per il primo cartello, 79 per il secondo, e così via"},
};

// After "[generale]" every entry is recognised by its keyword alone,
// wherever it stands, in any letter case; curves only where the plan is
// computed (elsewhere a curve's values are read as keyword fields).
constexpr std::array<text::EntryKind<LineCompilation>, 5> kLineEntries = {{
    {{"pendenza"}, {"pendenza", kGradient}, compile_gradient},
    {{"curva"}, {"curva", kCurve}, compile_curve, computes_plan},
    {{"montagna"}, {"montagna", kStretch}, compile_terrain_stretch},
    {{"indicatori_v"}, {"indicatori_vmax", kSpeedIndicator}, compile_speed_indicator},
    {{"indicat", "cartello"}, {"cartello_indicatore", kSignBoard}, compile_sign_board},
}};

// Returns the first outcome that is not kGoOn. kEndOfText from test_on_track stops the reading but
// still lets the line be finished, while running out of keywords returns kGoOn.
EntryOutcome compile_entries(LineCompilation& line) {
  while (auto keyword = text::next_keyword(line.reader, text::kEntryDashRule)) {
    // Copied rather than moved, because *keyword is passed to compile_entry below.
    line.keyword = *keyword;
    // Each entry's errors are reported against the line of its own keyword field.
    line.keyword_line = line.reader.field_line();
    if (const EntryOutcome outcome =
            text::compile_entry<LineCompilation>(*keyword, kLineEntries, line, line.observer);
        outcome != EntryOutcome::kGoOn)
      return outcome;
  }
  return EntryOutcome::kGoOn;
}

// Everything that reads the text. Returns kGoOn or kEndOfText when the line
// is to be finished, kStop when the compiler stops at once.
EntryOutcome read_line_text(LineCompilation& line) {
  // With no general section, keyword_line is taken from where the reader stopped. The error
  // therefore names that line rather than 0.
  if (!text::find_general_section(line.reader)) {
    line.keyword_line = line.reader.field_line();
    return line.stop(compiler::kErrorNoGeneralSection);
  }
  // Only kStop aborts here, because compile_general_section turns every failing entry into kStop.
  if (compile_general_section(line) == EntryOutcome::kStop)
    return EntryOutcome::kStop;
  // Without a length there is no cell array to compile the line into.
  if (line.records.cells.empty())
    return line.stop_at(compiler::kErrorNoLineLength, 0);
  // Runs once all three references of the general section are read and before any main entry.
  progressive_ordina(line.records.header);
  // The plan is started before the entries so that compile_entries can add curves to it.
  if (computes_plan(line))
    line.records.plan->start();
  return compile_entries(line);
}

// Runs for both kGoOn and kEndOfText. The cells not yet written take the gradient carried so far.
void finish_line(LineCompilation& line) {
  fill_last_gradient(line);
  if (computes_plan(line))
    finish_plan(line);
}

}  // namespace

// Lists the main-entry descriptions from the same table compile_entries matches against.
std::vector<text::EntryInfo> line_entry_kinds() {
  return text::entry_infos<LineCompilation>(kLineEntries);
}

// Returns hard_stop true for kStop or a missing text. Otherwise it returns the next free sign
// board slot for the compile that follows.
LineHandOver compile_line(records::ScenarioRecords& records, std::optional<std::string_view> text,
                          compiler::CompileObserver* observer) {
  // The track exists only once this text has given its length.
  records.clear_track();
  // The track has already been cleared, so a missing text leaves no cells and no plan, as the test
  // NoTextStopsWith101 checks.
  if (!text) {
    records.state.fail(compiler::kErrorNoLineText, records::SourceText::kLine);
    return {.hard_stop = true};
  }
  // The compilation holds a reference to records and hands the observer to its reader too.
  LineCompilation line(records, *text, observer);
  if (read_line_text(line) == EntryOutcome::kStop)
    return {.hard_stop = true};
  finish_line(line);
  // Sign boards take text slots downward, so after three boards from slot 80 this carries 77.
  return {.hard_stop = false, .next_board_slot = line.next_board_slot};
}

}  // namespace scenario::line
