/*
 * Compiles the text of a train's run into the scenario records. compile_run rejects an absent
 * text, wraps the text in a FieldReader that carries the observer, and builds a RunCompilation
 * over the records, reader, next board slot and observer. Once find_general_section succeeds,
 * read_rows matches each keyword against kRunRows, whose entries pair keywords with a described
 * name and field table and the function that compiles the row. A row ending in kStop skips
 * finish_run_text; any other ending, or a text with no general section, still reaches it.
 * run_row_kinds reports the same tables.
 */
#include "run/run_compiler.h"

#include <array>

#include "run/abatement_point.h"
#include "run/end_of_text.h"
#include "run/memo_rallentamento.h"
#include "run/memo_segnale.h"
#include "run/run_compilation.h"
#include "run/station.h"
#include "run/track_fill.h"
#include "run/train_values.h"
#include "text/compile_failure.h"

namespace scenario::run {
namespace {

using text::ValueField;

// Every position is tested against the track first: (position + 100) / 50
// beyond the last cell (for a station (position + 800) / 50) ends the
// reading of the text (error 15).
constexpr ValueField kBrakeMass[] = {
    {.name = "percentuale di massa frenata",
     .range = "intero a 32 bit",
     .becomes = "tabella, slot 84 long_a, per il simulatore; la compilazione non lo usa"},
};
// Each field table is description only: the row's compile function does the reading. The Italian
// texts give each field's name, unit, accepted range and error numbers, and where its value ends
// up.
constexpr ValueField kCars[] = {
    {.name = "numero di vetture",
     .range = "intero a 32 bit",
     .becomes = "tabella, slot 84 long_c, per il simulatore; la compilazione non lo usa"},
};
// As described, a position names a cell by round(position / 50), and each row's value holds from
// there to the next row's cell. The speed is kept in 5 km/h units, so 0 to 1275 km/h becomes 0 to
// 255; for example, 120 km/h is stored as 24.
constexpr ValueField kSpeed[] = {
    {.name = "posizione",
     .unit = "m",
     .range = "entro il binario (errore 15); la prima a 0, poi in ordine crescente",
     .becomes = "la cella round(posizione / 50) da cui vale la velocità"},
    {.name = "velocità",
     .unit = "km/h",
     .range = "da 0 a 1275, tenuta in unità di 5 km/h (errore 25 fuori)",
     .becomes = "campo speed_limit delle celle dalla posizione fino alla riga seguente, in unità "
                "di 5 km/h"},
};
// The adhesion row follows the speed row's pattern: cells from its position up to the next row's,
// but the value is stored as given, and outside 0 to 255 only its low 8 bits are kept.
constexpr ValueField kAdhesion[] = {
    {.name = "posizione",
     .unit = "m",
     .range = "entro il binario (errore 15); la prima a 0, poi in ordine crescente",
     .becomes = "la cella round(posizione / 50) da cui vale l'aderenza"},
    {.name = "aderenza",
     .range = "da 0 a 255 (fuori, gli 8 bit bassi)",
     .becomes = "campo adhesion delle celle dalla posizione fino alla riga seguente"},
};
// The three clock values only fill table slots for the simulator, as their texts say; none of them
// is checked against a range beyond its 16 bits.
constexpr ValueField kClock[] = {
    {.name = "ore",
     .range = "intero a 16 bit",
     .becomes = "tabella, slot 86 short_c, per il simulatore"},
    {.name = "minuti",
     .range = "intero a 16 bit",
     .becomes = "tabella, slot 86 short_d, per il simulatore"},
    {.name = "secondi",
     .range = "intero a 16 bit",
     .becomes = "tabella, slot 86 short_e, per il simulatore"},
};
constexpr ValueField kSand[] = {
    {.name = "sabbia",
     .range = "intero a 16 bit",
     .becomes = "tabella, slot 86 short_a, per il simulatore; la compilazione non lo usa"},
};
// The signal's cell is round(position / 50 + 1): a signal at 1230 m lands in round(25.6) = cell
// 26. The digits pack by tens; for example, rapp 4, sx 2 and dx 1 give value_d 4 × 10 + 2 × 3 + 1
// = 47. The same sx and dx give approach marks (2 × 3 + 1) × 10 + 1 to + 4, that is 71 to 74, in
// cells 2, 4, 6 and 8 before the signal.
constexpr ValueField kSignal[] = {
    {.name = "posizione",
     .unit = "m",
     .range = "entro il binario (errore 15); cella libera (errore 16), non prima della 0 (errore "
              "221)",
     .becomes = "la cella del segnale, round(posizione / 50 + 1); le celle 2, 4, 6 e 8 prima "
                "ricevono in approach (sx × 3 + dx) × 10 + 1, 2, 3, 4; la passata finale mette un "
                "punto di abbattimento davanti al segnale entro 20 celle prima di un punto di "
                "avviso, e davanti al primo segnale entro 12 celle dopo un rallentamento"},
    {.name = "sx",
     .range = "intero a 32 bit; 1 segnale di avviso, 2 segnale principale",
     .becomes = "value_d della cella: rapp × 10 + sx × 3 + dx; con sx = 2 la cella tiene il "
                "tempo"},
    {.name = "s1", .range = "intero a 32 bit", .becomes = "value_a della cella: s1 × 10 + d1"},
    {.name = "s2", .range = "intero a 32 bit", .becomes = "value_b della cella: s2 × 10 + d2"},
    {.name = "s3", .range = "intero a 32 bit", .becomes = "value_c della cella: s3 × 10 + d3"},
    {.name = "rapp",
     .range = "intero a 32 bit",
     .becomes = "value_d della cella: rapp × 10 + sx × 3 + dx"},
    {.name = "dx",
     .range = "intero a 32 bit",
     .becomes = "value_d della cella: rapp × 10 + sx × 3 + dx"},
    {.name = "d1", .range = "intero a 32 bit", .becomes = "value_a della cella: s1 × 10 + d1"},
    {.name = "d2", .range = "intero a 32 bit", .becomes = "value_b della cella: s2 × 10 + d2"},
    {.name = "d3", .range = "intero a 32 bit", .becomes = "value_c della cella: s3 × 10 + d3"},
    {.name = "tempo",
     .range = "da 1 a 100 vale 101; 0 o meno: nessuno",
     .becomes = "campo tempo della cella (8 bit bassi) con sx = 2, altrimenti 0"},
};
// Start and end cells are round(metres / 50 + 1): a section starting at 1000 m and 50 m long
// starts in cell 21 and ends in cell 22. This is why the length must be at least 50. A start
// beyond 1500 m also places a warning point 1200 m earlier, which has to fall in a free cell.
constexpr ValueField kSlowSection[] = {
    {.name = "inizio",
     .unit = "m",
     .range = "entro il binario (errore 15); le celle del rallentamento nel binario (errore 222)",
     .becomes = "la cella di inizio, round(inizio / 50 + 1), libera (errore 18); oltre 1500 m "
                "anche un punto di avviso 1200 m prima, in una cella libera (errore 17); la "
                "passata finale mette punti di abbattimento davanti all'inizio"},
    {.name = "velocità",
     .unit = "km/h",
     .range = "intero a 32 bit (16 bit bassi)",
     .becomes = "value_a delle celle di inizio, fine e avviso; sotto 110 km/h la passata finale "
                "mette un punto di abbattimento ogni 400 m lungo il rallentamento"},
    {.name = "lunghezza",
     .unit = "m",
     .range = "almeno 50, perché inizio e fine cadano in celle diverse (errore 241)",
     .becomes = "la cella di fine, round((inizio + lunghezza) / 50 + 1), libera (errore 19)"},
    {.name = "f_tt",
     .range = "intero a 32 bit (16 bit bassi)",
     .becomes = "value_c delle celle di inizio e fine, per il simulatore; la compilazione non lo "
                "usa"},
    {.name = "f_ta",
     .range = "0 o altro",
     .becomes = "diverso da 0, con l'inizio oltre 1500 m: quattro celle di preavviso prima del "
                "punto di avviso, tutte libere (errore 20)"},
    {.name = "d_v",
     .range = "intero a 32 bit (16 bit bassi)",
     .becomes = "diverso da 0: value_b delle celle di inizio, fine e avviso, e da 1 a 4 in "
                "quello delle celle di preavviso"},
};
// Unlike signals and slow sections, the abatement point uses round(position / 50) with no + 1.
// Whether a speed is given decides the cell's point type.
constexpr ValueField kAbatement[] = {
    {.name = "posizione",
     .unit = "m",
     .range = "entro il binario (errore 15); cella libera (errore 7), non prima della 0 (errore "
              "224)",
     .becomes = "la cella del punto di abbattimento, round(posizione / 50)"},
    {.name = "velocità",
     .unit = "km/h",
     .range = "intero a 32 bit (16 bit bassi); 0 o meno: nessuna",
     .becomes = "value_a della cella, di tipo punto con velocità; 0 o meno: tipo punto senza "
                "velocità"},
};
// The station's area is reckoned from the position and the area length, by type. For type 0 at
// 5000 m with a 400 m area, the area runs from 4800 to 5200 m. The departure time packs into
// seconds: 8 h 15 min 30 s gives (8 × 60 + 15) × 60 + 30 = 29730. The range check for a station
// adds 800 m rather than the 100 m used for other positions, so (5000 + 800) / 50 = 116 must be
// within the track.
constexpr ValueField kStation[] = {
    {.name = "posizione",
     .unit = "m",
     .range = "multiplo di 50 (errore 8); (posizione + 800) / 50 entro il binario (errore 15)",
     .becomes = "tabella, long_c dello slot della stazione (il primo libero da 1 in su, "
                "nell'ordine del testo, che è quello in cui il treno le raggiunge)"},
    {.name = "tipo di stazione",
     .range = "da 0 a 255",
     .becomes = "kind dello slot; sotto 25 una cella di fermata alla fine dell'area (errori 24 e "
                "223) e, salvo 5 e 6, quattro marcatori di avvicinamento (approach da 81 a 84) "
                "prima di essa; 5 e 6 e 7 e 8 stendono l'area in altro modo"},
    {.name = "lunghezza dell'area",
     .unit = "m",
     .range = "multiplo di 100 (errore 9)",
     .becomes = "non memorizzata: dà l'area in long_a e long_b, da posizione - lunghezza / 2 a "
                "posizione + lunghezza / 2 (tipi 5 e 6: da posizione - lunghezza a posizione + "
                "150; 7 e 8: da posizione - lunghezza a posizione + lunghezza); l'area inizia "
                "almeno 350 m dopo la fine della precedente (errore 22)"},
    {.name = "primo flag",
     .range = "da 0 a 255",
     .becomes = "byte_a dello slot, per il simulatore"},
    {.name = "secondo flag",
     .range = "da 0 a 255",
     .becomes = "byte_e dello slot, per il simulatore; 0 con un'area sotto 600 m e alla prima "
                "stazione"},
    {.name = "flag dell'area più lunga",
     .range = "da 0 a 255",
     .becomes = "byte_d dello slot; diverso da 0 l'area finisce 50 m più in là; 0 per i tipi da "
                "5 a 8 e alla prima stazione"},
    {.name = "primo codice",
     .range = "intero a 16 bit",
     .becomes = "short_a dello slot, per il simulatore"},
    {.name = "secondo codice",
     .range = "intero a 16 bit",
     .becomes = "short_b dello slot, per il simulatore"},
    {.name = "terzo codice",
     .range = "da 0 a 255",
     .becomes = "byte_b dello slot, per il simulatore"},
    {.name = "quarto codice",
     .range = "intero a 16 bit",
     .becomes = "short_c dello slot, per il simulatore"},
    {.name = "quinto codice",
     .range = "intero a 16 bit",
     .becomes = "short_d dello slot, per il simulatore"},
    {.name = "sesto codice",
     .range = "intero a 16 bit",
     .becomes = "short_e dello slot, per il simulatore"},
    {.name = "sosta", .unit = "s", .range = "da 0 a 255", .becomes = "byte_c dello slot"},
    {.name = "ore della partenza",
     .range = "intero a 32 bit",
     .becomes = "long_d dello slot, l'orario in secondi: (ore × 60 + minuti) × 60 + secondi, "
                "entro 32 bit (errore 25); all'ultima stazione l'arrivo, 0 dove il treno non "
                "ferma"},
    {.name = "minuti della partenza", .range = "intero a 32 bit", .becomes = "long_d, con le ore"},
    {.name = "secondi della partenza", .range = "intero a 32 bit", .becomes = "long_d, con le ore"},
    {.name = "nome della stazione",
     .is_text = true,
     .range = "fino alla virgola o alla fine della riga, al più 65535 byte (errore 25)",
     .becomes = "text dello slot"},
};

// Every keyword in any letter case, in this order; "velocit" takes
// "velocita" however its last letter is written.
constexpr std::array<text::EntryKind<RunCompilation>, 10> kRunRows = {{
    {{"frenata", "massa"}, {"percentuale massa frenata", kBrakeMass}, compile_brake_mass_row},
    {{"vetture"}, {"numero vetture", kCars}, compile_cars_row},
    {{"velocit"}, {"velocita", kSpeed}, compile_speed_row},
    {{"aderenza"}, {"aderenza", kAdhesion}, compile_adhesion_row},
    {{"orologio"}, {"orologio", kClock}, compile_clock_row},
    {{"sabbia"}, {"sabbia", kSand}, compile_sand_row},
    {{"segnale"}, {"segnale", kSignal}, compile_signal_row},
    {{"rallentamento"}, {"rallentamento", kSlowSection}, compile_slow_section_row},
    {{"abbattimento"}, {"abbattimento", kAbatement}, compile_abatement_row},
    {{"stazione"}, {"stazione", kStation}, compile_station_row},
}};

// Reads rows until the end of the text or a row that stops the reading.
EntryOutcome read_rows(RunCompilation& run) {
  // next_keyword yields nothing once the text is exhausted, which ends the loop.
  while (auto keyword = text::next_keyword(run.reader, text::kEntryDashRule)) {
    // The row's line is stored on the compilation before the row is compiled, so the row's compile
    // function can refer to the line it came from.
    run.row_line = run.reader.field_line();
    // Any outcome other than kGoOn stops the reading here and is passed up; compile_run treats
    // only kStop as a reason to skip the finishing pass.
    if (const EntryOutcome outcome =
            text::compile_entry<RunCompilation>(*keyword, kRunRows, run, run.observer);
        outcome != EntryOutcome::kGoOn)
      return outcome;
  }
  // The whole text has been read, so the finishing pass still runs.
  return EntryOutcome::kGoOn;
}

}  // namespace

std::vector<text::EntryInfo> run_row_kinds() {
  // The entries come back in the same order that keywords are matched in.
  return text::entry_infos<RunCompilation>(kRunRows);
}

void compile_run(records::ScenarioRecords& records, std::optional<std::string_view> text,
                 std::int32_t next_board_slot, compiler::CompileObserver* observer) {
  if (!text)
    throw text::CompileFailure(0, text::CompileFailure::Reason::kNoText,
                               "testo della corsa assente");
  text::FieldReader reader(*text);
  // The reader gets the observer as well as the compilation does, so observed events can come from
  // the field reading itself.
  reader.set_observer(observer);
  RunCompilation run(records, reader, next_board_slot, observer);
  // With no general section, no rows are read, but the run is still finished below.
  if (text::find_general_section(reader) && read_rows(run) == EntryOutcome::kStop)
    return;
  // Runs after the last row, so it sees every signal, slow section and station together; the field
  // descriptions credit the final pass with the abatement points placed ahead of signals and slow
  // sections.
  finish_run_text(run);
}

}  // namespace scenario::run
