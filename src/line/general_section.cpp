/*
 * Reads the general section of a line text. A loop takes each keyword field until a section header
 * or the end of the text. It matches the field against a table of eight entry kinds, and each
 * kind's reader pulls int32 values from the shared reader into header slots of the scenario
 * records. The route length entry also builds the track that the later entries of the line compile
 * need. Errors go through stop and stop_at, which record the code against keyword_line, so that
 * field must be set before an entry is compiled.
 */
#include "line/general_section.h"

#include <array>

#include "line/line_compiler.h"
#include "text/keyword_match.h"

namespace scenario::line {
namespace {

using text::contains;

// Upper bound for the route length in metres. The test below uses a strict greater-than, so
// exactly 1000000 is accepted.
constexpr std::int32_t kLongestLine = 1000000;

// Stores the length before testing it, so a rejected length is still left in the train values
// slot. Zero passes both tests and still builds a track.
EntryOutcome read_line_length(LineCompilation& line) {
  records::ScenarioRecords& records = line.records;
  const std::int32_t length = line.reader.read_int32();
  records.header[records::kTrainValuesSlot].long_b = length;
  // The too-long test runs before the negative test, and only the negative error carries the value
  // as its position.
  if (length > kLongestLine)
    return line.stop(compiler::kErrorLineTooLong);
  if (length < 0)
    return line.stop_at(compiler::kErrorNegativeLineLength, length);
  // The track is built only after both tests pass. For a length of 97000 the test suite expects
  // 2081 cells.
  records.create_track(length);
  return EntryOutcome::kGoOn;
}

// Stores three int32 values into long_a, long_b and long_c of the chosen slot exactly as read.
// Nothing here checks or orders them.
template <int slot>
EntryOutcome read_kilometric_reference(LineCompilation& line) {
  records::TableRecord& record = line.records.header[slot];
  record.long_a = line.reader.read_int32();
  record.long_b = line.reader.read_int32();
  record.long_c = line.reader.read_int32();
  return EntryOutcome::kGoOn;
}

// Slot 85 keeps "sfondo uno", "sfondo tre", "sfondo due" in this order.
template <std::int32_t records::TableRecord::*field>
EntryOutcome read_background(LineCompilation& line) {
  // The member pointer picks which field of the line slot receives the value. The entry table maps
  // uno to long_a, due to long_c and tre to long_b.
  line.records.header[records::kLineSlot].*field = line.reader.read_int32();
  return EntryOutcome::kGoOn;
}

// Start and end are stored before their grid tests, so a failing value stays in the slot. Start is
// tested before end.
EntryOutcome read_signal_repetition(LineCompilation& line) {
  records::TableRecord& record = line.records.header[records::kRunSlot];
  record.long_a = line.reader.read_int32();
  record.long_b = line.reader.read_int32();
  if (!records::on_cell_grid(record.long_a))
    return line.stop(compiler::kErrorRepetitionStart);
  if (!records::on_cell_grid(record.long_b))
    return line.stop(compiler::kErrorRepetitionEnd);
  // The digit 4 is looked for first, so a keyword containing both digits yields 4. A keyword with
  // neither digit stops the compile even when the end is 0.
  if (contains(line.keyword, "4")) {
    record.long_c = 4;
  } else if (contains(line.keyword, "9")) {
    record.long_c = 9;
  } else {
    return line.stop(compiler::kErrorRepetitionCodes);
  }
  // An end of 0 overrides the digit, so "4 codici" with end 0 leaves long_c at 0.
  if (record.long_b == 0)
    record.long_c = 0;
  return EntryOutcome::kGoOn;
}

// These value descriptions are text handed out through general_entry_kinds. The readers above do
// not consult them.
constexpr text::ValueField kLength[] = {
    {.name = "lunghezza del percorso",
     .unit = "m",
     .range = "da 0 a 1000000 (errore 1 oltre, 202 se negativa)",
     .becomes = "tabella, slot 84 long_b; crea il binario: una cella ogni 50 m, dalla 0 alla "
                "round((lunghezza + 7000) / 50), e il tracciato fino a lunghezza + 7000 m"},
};
constexpr text::ValueField kReference[] = {
    {.name = "primo valore",
     .range = "multiplo di 50 (errore 2, detto alla fine del testo della corsa)",
     .becomes = "tabella, long_a di uno degli slot da 81 a 83: le tre progressive chilometriche "
                "vanno in ordine decrescente del primo valore (con i primi valori a somma 0, "
                "secondo il secondo valore; senza un ordine, tutte a 0)"},
    {.name = "secondo valore",
     .range = "multiplo di 50 (errore 2, detto alla fine del testo della corsa)",
     .becomes = "long_b dello stesso slot, con 100 in più quando il terzo valore è 1"},
    {.name = "terzo valore",
     .range = "intero a 32 bit",
     .becomes = "long_c dello stesso slot; 1 aggiunge 100 al secondo valore"},
};
constexpr text::ValueField kBackgroundOne[] = {
    {.name = "valore",
     .range = "intero a 32 bit",
     .becomes = "tabella, slot 85 long_a, per il simulatore; la compilazione non lo usa"},
};
constexpr text::ValueField kBackgroundTwo[] = {
    {.name = "valore",
     .range = "intero a 32 bit",
     .becomes = "tabella, slot 85 long_c, per il simulatore; la compilazione non lo usa"},
};
constexpr text::ValueField kBackgroundThree[] = {
    {.name = "valore",
     .range = "intero a 32 bit",
     .becomes = "tabella, slot 85 long_b, per il simulatore; la compilazione non lo usa"},
};
constexpr text::ValueField kRepetition[] = {
    {.name = "inizio",
     .unit = "m",
     .range = "multiplo di 50 (errore 3)",
     .becomes = "tabella, slot 86 long_a: dove inizia la ripetizione segnali"},
    {.name = "fine",
     .unit = "m",
     .range = "multiplo di 50 (errore 4); 0 la spegne",
     .becomes = "tabella, slot 86 long_b; il numero di codici, la cifra 4 o 9 della parola "
                "chiave (errore 5 senza), va in long_c, 0 quando la fine è 0"},
};

// The length is found in any letter case, the other entries only as
// written.
constexpr std::array<text::EntryKind<LineCompilation>, 8> kGeneralEntries = {{
    {{"percorso", "lunghezza"}, {"lunghezza percorso", kLength}, read_line_length},
    {{"tre", "progressiva", false},
     {"progressiva chilometrica tre", kReference},
     read_kilometric_reference<records::kKilometricSlotTre>},
    {{"due", "progressiva", false},
     {"progressiva chilometrica due", kReference},
     read_kilometric_reference<records::kKilometricSlotDue>},
    {{"uno", "progressiva", false},
     {"progressiva chilometrica uno", kReference},
     read_kilometric_reference<records::kKilometricSlotUno>},
    {{"sfondo", "uno", false},
     {"sfondo uno", kBackgroundOne},
     read_background<&records::TableRecord::long_a>},
    {{"sfondo", "due", false},
     {"sfondo due", kBackgroundTwo},
     read_background<&records::TableRecord::long_c>},
    {{"sfondo", "tre", false},
     {"sfondo tre", kBackgroundThree},
     read_background<&records::TableRecord::long_b>},
    {{"segnali", "ripetizione", false},
     {"ripetizione segnali 4 codici", kRepetition},
     read_signal_repetition},
}};

}  // namespace

// Builds the list of entry descriptions from the same table that compile_general_section matches
// against, so the list cannot drift from the accepted entries.
std::vector<text::EntryInfo> general_entry_kinds() {
  return text::entry_infos<LineCompilation>(kGeneralEntries);
}

EntryOutcome compile_general_section(LineCompilation& line) {
  // A null result from next_keyword means the text ended inside the section.
  while (auto keyword = text::next_keyword(line.reader, text::kGeneralSectionDashRule)) {
    line.keyword = std::move(*keyword);
    // Set before compile_entry so that any error recorded by the entry points at this keyword's
    // line.
    line.keyword_line = line.reader.field_line();
    // Every outcome other than kGoOn, including kEndOfText, becomes kStop here.
    if (text::compile_entry<LineCompilation>(line.keyword, kGeneralEntries, line, line.observer) !=
        EntryOutcome::kGoOn)
      return EntryOutcome::kStop;
    // The header test comes after compile_entry, so a header field is first offered to the entry
    // table. Returning kGoOn leaves the reader just past the header for the main entries.
    if (text::is_section_header(line.keyword))
      return EntryOutcome::kGoOn;
  }
  // The text ended inside the section: a code recorded next (no length)
  // names the line of the field read last.
  line.keyword_line = line.reader.field_line();
  // kGoOn is returned even though no header was found. The caller then finds the cell array empty
  // if no length was read.
  return EntryOutcome::kGoOn;
}

}  // namespace scenario::line
