/*
 * Turns one recorded compile error code into an Italian diagnostic for the author: where it
 * points, a message, related places, offered fixes and the entry to blame. explain_code builds an
 * Explainer from the pass (the trace of entries, keywords, placements and failure, plus the
 * compiled records) and the traced code. explain first blames the code's entry and points at its
 * keyword, or at the start of the text being compiled. A switch on the error code then sends the
 * work to a case or helper that may repoint the diagnostic, write message_, add related places or
 * fixes, or change the blamed entry. The message is copied into the diagnostic only at the end.
 */
#include "diagnostics/error_explanations.h"

#include <algorithm>
#include <string>

#include "compiler/error_codes.h"
#include "diagnostics/entry_reference.h"
#include "diagnostics/italian_numbers.h"
#include "diagnostics/occupants.h"
#include "records/kilometre_text.h"
#include "records/track_geometry.h"
#include "run/memo_rallentamento.h"
#include "text/keyword_match.h"
#include "text/shown_text.h"

namespace scenario::diagnostics {
namespace {

using records::SourceText;
using Reason = text::CompileFailure::Reason;

// The station's range margin, as the run compiler tests it.
constexpr std::int32_t kStationRangeMargin = 800;

std::string number(std::int64_t value) {
  return std::to_string(value);
}

std::string metres(std::int64_t value) {
  return number(value) + " m";
}

// Messages give a position both as "N m" and, in brackets, in the kilometre form that
// records::kilometre_text produces.
std::string km(std::int64_t value) {
  return "km " + records::kilometre_text(value);
}

// The multiple of `unit` nearest to `value`, the larger of two as near.
std::int64_t nearest_multiple(std::int64_t value, std::int64_t unit) {
  // below is the multiple at or under value, rounded toward minus infinity for negatives too. With
  // unit 50, 2330 gives 2300 and -30 gives -50. The nearer of below and below + unit wins, and a
  // tie goes up: 2330 → 2350 (30 against 20 away), 2325 → 2350, -30 → -50 (20 against 30).
  const std::int64_t below =
      value >= 0 ? value / unit * unit : -((-value + unit - 1) / unit * unit);
  return value - below < below + unit - value ? below : below + unit;
}

// "di un campo a 8 bit (da 0 a 255)", from the reader's own words for the
// field a number did not fit.
std::string field_range(std::string_view what) {
  // Picks the range by the bit width named in the reader's text. A text naming neither 8 nor 16
  // bits is given the 32-bit range.
  if (what.find("a 8 bit") != std::string_view::npos)
    return "di un campo a 8 bit (da 0 a 255)";
  if (what.find("a 16 bit") != std::string_view::npos)
    return "di un campo a 16 bit (da -32768 a 32767)";
  return "di un campo a 32 bit (da -2147483648 a 2147483647)";
}

// What to say of one compile's code: the pass, the code and its entry.
class Explainer {
 public:
  // entry_ stays null when the code has no entry (a negative index). Then every point_at_* helper
  // except point_at_entry leaves the diagnostic where explain put it, and value() answers none.
  Explainer(const Pass& pass, const TracedCode& code) : pass_(pass), code_(code) {
    if (code.entry >= 0)
      entry_ = &pass.trace.entries[static_cast<std::size_t>(code.entry)];
  }

  ExplainedCode explain();

 private:
  // An entry refers to its keyword by index into the trace's keyword list. The keyword's field
  // holds the raw text and span that diagnostics fall back to.
  const TracedField& keyword_field(const TracedEntry& entry) const {
    return pass_.trace.keywords[static_cast<std::size_t>(entry.keyword)].field;
  }
  std::string keyword(const TracedEntry& entry) const {
    return text::quoted_text(keyword_field(entry).raw);
  }
  // The value field called `name` of the entry, as its kind's table names
  // it; none when the entry has no such field or did not read it.
  static const TracedField* field_named_in(const TracedEntry& entry, std::string_view name) {
    // Walks the kind's table and the values read side by side and stops at the shorter. A field
    // the reading never reached therefore gives null.
    for (std::size_t i = 0; i < entry.kind.values.size() && i < entry.values.size(); ++i) {
      if (entry.kind.values[i].name == name)
        return &entry.values[i];
    }
    return nullptr;
  }
  const TracedField* field(std::string_view name) const {
    return entry_ == nullptr ? nullptr : field_named_in(*entry_, name);
  }
  // Parses the raw text with number_of. It answers none both when the field was not read and when
  // its text does not parse.
  std::optional<std::int64_t> value(std::string_view name) const {
    const TracedField* read = field(name);
    return read == nullptr ? std::nullopt : number_of(read->raw);
  }
  std::int64_t value_or(std::string_view name, std::int64_t fallback) const {
    return value(name).value_or(fallback);
  }
  // Points at the field of the entry called `name`, or at its keyword when
  // it was not read.
  void point_at_value(std::string_view name) {
    if (entry_ == nullptr)
      return;
    const TracedField* read = field(name);
    // Falling back to the keyword keeps the diagnostic on the entry's line even when reading
    // stopped before the named field.
    result_.diagnostic =
        with_code(at_field(pass_, entry_->text, read != nullptr ? *read : keyword_field(*entry_)));
  }
  // Points at the field the reading stopped in: the entry's last one read.
  void point_at_last_read() {
    if (entry_ == nullptr)
      return;
    // The last value read is where the reader stopped, so text and range failures point there. An
    // entry with no values read points at its keyword instead.
    result_.diagnostic = with_code(
        at_field(pass_, entry_->text,
                 entry_->values.empty() ? keyword_field(*entry_) : entry_->values.back()));
  }
  // Points at where the entry stands: its position, the first field of
  // every item.
  void point_at_position() {
    // position_field is looked up by the code's own entry index; with no entry the diagnostic is
    // left as it was.
    if (entry_ != nullptr)
      result_.diagnostic =
          with_code(at_field(pass_, entry_->text, position_field(pass_, code_.entry)));
  }
  void point_at_keyword() {
    if (entry_ != nullptr)
      result_.diagnostic = with_code(at_field(pass_, entry_->text, keyword_field(*entry_)));
  }
  // Points at the field called `name` of another entry (empty: its
  // position), and blames that entry.
  void point_at_entry(int entry, std::string_view name = {}) {
    // A negative index leaves both the diagnostic and the blamed entry untouched. With no name
    // given, or a name whose field was not read, it points at that entry's position.
    if (entry < 0)
      return;
    const TracedEntry& traced = pass_.trace.entries[static_cast<std::size_t>(entry)];
    const TracedField* named = name.empty() ? nullptr : field_named_in(traced, name);
    const TracedField& at = named != nullptr ? *named : position_field(pass_, entry);
    result_.diagnostic = with_code(at_field(pass_, traced.text, at));
    result_.blamed_entry = entry;
  }
  // Tells where the occupant of `cell` came from, as it stood when this
  // entry began.
  void relate_occupant(std::int64_t cell, int before_entry) {
    // Nothing is added when occupant_place finds no place. A place already related, or the very
    // place the diagnostic points at, is skipped, so one row is never listed twice.
    std::optional<RelatedPlace> place = occupant_place(pass_, cell, before_entry);
    if (!place)
      return;
    for (const RelatedPlace& known : result_.diagnostic.related) {
      if (known.text == place->text && known.line == place->line && known.column == place->column)
        return;
    }
    if (place->text == result_.diagnostic.text && place->line == result_.diagnostic.line &&
        place->column == result_.diagnostic.column)
      return;  // the row pointed at itself
    result_.diagnostic.related.push_back(std::move(*place));
  }
  // Offers to write the field called `name` as the multiple of `unit`
  // nearest to what it holds.
  void offer_multiple(std::string_view name, std::int64_t unit) {
    // No fix is offered when the field was not read or is not a number. Otherwise the fix replaces
    // the field's text: "posizione" 2330 with unit 50 becomes "scrivi 2350". A value read means
    // entry_ and the field exist, so the dereferences below hold.
    const std::optional<std::int64_t> read = value(name);
    if (!read)
      return;
    const std::string mended = number(nearest_multiple(*read, unit));
    result_.diagnostic.fixes.push_back(
        {"scrivi " + mended, {replacing(entry_->text, *field(name), mended)}});
  }
  // Where the author put the entry: "a 2300 m", as written.
  std::string written_at() const {
    // Repeats the first value's own text, trimmed, rather than a parsed number, so the message
    // shows what the author typed.
    if (entry_ == nullptr || entry_->values.empty())
      return "";
    return "a " + std::string(text::trimmed(entry_->values.front().raw)) + " m";
  }
  // The slot the station being compiled fills: the next after the
  // stations the run stored before it.
  int station_slot() const {
    // Counts only run-text "stazione" entries before this one that ended. With two such stations
    // before it, this one fills slot 3. The result is at least 1, so slot_index - 1 in
    // station_spacing is never negative.
    int stations = 0;
    for (int i = 0; i < code_.entry; ++i) {
      const TracedEntry& traced = pass_.trace.entries[static_cast<std::size_t>(i)];
      if (traced.text == SourceText::kRun && traced.kind.keyword == "stazione" && traced.ended)
        ++stations;
    }
    return stations + 1;
  }
  Diagnostic with_code(Diagnostic diagnostic) const {
    // Every diagnostic built here is an error carrying the code's number. The id is set only when
    // the code appears in the compiler's error-code table.
    diagnostic.severity = Severity::kError;
    diagnostic.code = code_.state.error_code;
    if (const compiler::ErrorCode* row = compiler::find_error_code(code_.state.error_code))
      diagnostic.id = std::string(row->name);
    return diagnostic;
  }

  void taken_cell(std::int64_t cell, const std::string& what);
  void slow_section_cell();
  void beyond_track();
  void station_spacing();
  void kilometric_reference();
  void finishing_code();
  void stamp_conflict(bool identification);
  void failure();
  void value_too_large(const TracedFailure& failure);

  // Both references are held, not copied, so the Explainer must not outlive the pass and code
  // passed to explain_code.
  const Pass& pass_;
  const TracedCode& code_;
  const TracedEntry* entry_ = nullptr;
  // Built up by explain and its helpers; message_ goes into it last.
  ExplainedCode result_;
  // Stays empty until a case writes it. The pre-warning case relies on this to tell that no taken
  // cell was found.
  std::string message_;
};

// Points at the entry's position and names the cell it landed in and whatever held that cell
// before this entry. The test's case reads "il cartello a 2000 m va nella cella 41 (km 2+050), già
// occupata …". substr(3) drops the first three characters of cell_named so the name reads after
// "nella".
void Explainer::taken_cell(std::int64_t cell, const std::string& what) {
  point_at_position();
  message_ = what + " " + written_at() + " va nella " + cell_named(cell).substr(3) +
             ", già occupata " + occupied_by(pass_, cell, code_.entry);
  relate_occupant(cell, code_.entry);
}

void Explainer::slow_section_cell() {
  // Rebuilds the section's row from the fields read, using 0 for any field missing.
  // SlowSectionCells can then recompute the warning, start, end and pre-warning cells that the
  // messages name.
  run::SlowSectionRow row;
  row.x = static_cast<std::int32_t>(value_or("inizio", 0));
  row.v = static_cast<std::int32_t>(value_or("velocità", 0));
  row.l = static_cast<std::int32_t>(value_or("lunghezza", 0));
  row.f_ta = static_cast<std::int32_t>(value_or("f_ta", 0));
  const run::SlowSectionCells at(row);
  point_at_position();
  const std::string section = "del rallentamento " + written_at();
  // Only the four slow-section codes reach here. Each names the one cell found taken and relates
  // its occupant.
  switch (code_.state.error_code) {
    case compiler::kErrorWarningPointTaken:
      message_ = "il punto di avviso " + section + ", 1200 m prima del suo inizio, va nella " +
                 cell_named(at.warning).substr(3) + ", già occupata " +
                 occupied_by(pass_, at.warning, code_.entry);
      relate_occupant(at.warning, code_.entry);
      break;
    case compiler::kErrorSlowStartTaken:
      message_ = "l'inizio " + section + " va nella " + cell_named(at.start).substr(3) +
                 ", già occupata " + occupied_by(pass_, at.start, code_.entry);
      relate_occupant(at.start, code_.entry);
      break;
    case compiler::kErrorSlowEndTaken:
      message_ = "la fine " + section + " lungo " + metres(row.l) + ", a " +
                 metres(std::int64_t{row.x} + row.l) + ", va nella " +
                 cell_named(at.end).substr(3) + ", già occupata " +
                 occupied_by(pass_, at.end, code_.entry);
      relate_occupant(at.end, code_.entry);
      break;
    case compiler::kErrorPreWarningTaken:
      // The four pre-warning cells run downward from first_pre_warning, so 120 means cells 120,
      // 119, 118 and 117. The first one named is the one that held an earlier placement before
      // this entry or is not free in the final records.
      for (std::int64_t i = 0; i < 4; ++i) {
        const std::int64_t cell = at.first_pre_warning - i;
        const TracedPlacement* before = pass_.trace.occupant_before(cell, code_.entry);
        if (before != nullptr || !records::is_free(pass_.records.cells[cell])) {
          message_ = "le quattro celle di preavviso " + section + " (da " +
                     number(at.first_pre_warning) + " a " + number(at.first_pre_warning - 3) +
                     ") non sono tutte libere: " + cell_named(cell) + " è già occupata " +
                     occupied_by(pass_, cell, code_.entry);
          relate_occupant(cell, code_.entry);
          break;
        }
      }
      // If none of the four shows as taken, a message without a cell still reports the failure.
      // Either way the note that the section stays without pre-warning cells is appended.
      if (message_.empty())
        message_ = "una delle quattro celle di preavviso del rallentamento è già occupata";
      message_ += " (il rallentamento resta, senza celle di preavviso)";
      break;
  }
}

void Explainer::beyond_track() {
  point_at_position();
  const bool station = entry_ != nullptr && entry_->kind.keyword == "stazione";
  // A station is tested with the 800 m station margin and any other item with
  // records::kItemRangeMargin. The message spells out the test: a station at 10000 m gives (10000
  // + 800) / 50 = 216, compared with the last cell.
  const std::int32_t margin = station ? kStationRangeMargin : records::kItemRangeMargin;
  const std::int64_t position = code_.state.error_position;
  const std::optional<std::int32_t> length = pass_.line_length();
  const std::string item =
      entry_ != nullptr
          ? "la voce " + keyword(*entry_) + " a " + metres(position) + " (" + km(position) + ")"
          : "la voce a " + metres(position) + " (" + km(position) + ")";
  message_ = item + " sta oltre la fine del binario: (" + number(position) + " + " +
             number(margin) + ") / 50 supera l'ultima cella, " + number(pass_.last_cell());
  // The line's length is added only when the pass knows it.
  if (length)
    message_ += " (la linea è lunga " + metres(*length) + " e il binario prosegue per " +
                metres(records::kTrackBeyondLine) + ")";
  // Any text other than the line text is reported as the run text.
  if (code_.compiling == SourceText::kLine)
    message_ += "; qui finisce la lettura del testo della linea";
  else
    message_ += "; qui finisce la lettura del testo della corsa";
}

// The area of a station must start 350 m or more after the end of the
// area of the station before it: said as the gap, the overlap, or the two
// stations out of order, never as a negative distance.
void Explainer::station_spacing() {
  point_at_position();
  const int slot_index = station_slot();
  // previous becomes the index of the last stored station before this entry, or -1 if there is
  // none. The messages read long_a and long_b of the two header records as the area's ends, and
  // long_c as the station's place.
  int previous = -1;
  for (int i = 0; i < code_.entry; ++i) {
    const TracedEntry& traced = pass_.trace.entries[static_cast<std::size_t>(i)];
    if (traced.text == SourceText::kRun && traced.kind.keyword == "stazione" && traced.ended)
      previous = i;
  }
  const records::TableRecord& slot = pass_.records.header[static_cast<std::size_t>(slot_index)];
  const records::TableRecord& before =
      pass_.records.header[static_cast<std::size_t>(slot_index - 1)];
  const std::string area = "l'area della stazione " + written_at() + " (da " + metres(slot.long_a) +
                           " a " + metres(slot.long_b) + ")";
  // other.substr(2) drops "l'" so the phrase can follow "dell'" or "all'".
  const std::string other = "l'area della stazione " + text::quoted_text(before.text) +
                            (previous >= 0 ? " " + entry_place(pass_, previous) : std::string()) +
                            " (da " + metres(before.long_a) + " a " + metres(before.long_b) + ")";
  // With this area starting at 5000 m and the previous one ending at 4800 m, the gap is 200 and
  // the message reads "inizia 200 m dopo". Starting at 4700 m gives a gap of -100, said as an
  // overlap of 100 m. A smaller long_c than the previous station's is reported as out of order,
  // whatever the gap.
  const std::int64_t gap = std::int64_t{slot.long_a} - before.long_b;
  if (slot.long_c < before.long_c) {
    message_ = "la stazione " + written_at() + " viene dopo la stazione " +
               text::quoted_text(before.text) + " a " + metres(before.long_c) +
               ": le stazioni vanno nell'ordine in cui il treno le raggiunge, e " + area +
               " deve iniziare almeno 350 m dopo la fine dell'" + other.substr(2);
  } else if (gap < 0) {
    message_ = area + " si sovrappone per " + metres(-gap) + " all'" + other.substr(2) +
               ": tra le due aree ne servono almeno 350 m";
  } else {
    message_ = area + " inizia " + metres(gap) + " dopo la fine dell'" + other.substr(2) +
               ": ne servono almeno 350";
  }
  // The previous station is related only when its entry is known. Otherwise the header record
  // alone names it in the message.
  if (previous >= 0) {
    result_.diagnostic.related.push_back(
        related_at(pass_, SourceText::kRun, position_field(pass_, previous),
                   "la stazione " + text::quoted_text(before.text) + " a " + metres(before.long_c) +
                       ", con l'area da " + metres(before.long_a) + " a " + metres(before.long_b)));
  }
}

void Explainer::kilometric_reference() {
  // The run text's end checks the references the line text gave.
  for (std::size_t i = 0; i < pass_.trace.entries.size(); ++i) {
    const TracedEntry& traced = pass_.trace.entries[i];
    if (traced.text != SourceText::kLine || !traced.kind.keyword.starts_with("progressiva"))
      continue;
    for (const std::string_view name : {"primo valore", "secondo valore"}) {
      const TracedField* on_grid = field_named_in(traced, name);
      const std::optional<std::int64_t> read =
          on_grid != nullptr ? number_of(on_grid->raw) : std::nullopt;
      if (read && !records::on_cell_grid(*read)) {
        point_at_entry(static_cast<int>(i), name);
        message_ = "il " + std::string(name) + " della progressiva chilometrica, " + number(*read) +
                   ", non è multiplo di 50";
        const std::string mended = number(nearest_multiple(*read, records::kMetresPerCell));
        result_.diagnostic.fixes.push_back(
            {"scrivi " + mended, {replacing(traced.text, *on_grid, mended)}});
        result_.blamed_entry = -1;  // found at the very end: nothing behind it
        return;
      }
    }
  }
  // When no such value turns up among the traced entries, the diagnostic falls back to the start
  // of the line text with a general message.
  result_.diagnostic = with_code(at_text_start(pass_, SourceText::kLine));
  message_ = "un valore di progressiva chilometrica non è multiplo di 50";
}

// The finishing pass names the cell it was handling; the entry that placed
// what stands there is the one to blame.
void Explainer::finishing_code() {
  // The error position is in metres. Dividing by records::kMetresPerCell gives the cell, so 5000 m
  // with 50 m cells is cell 100. owner_entry then gives the entry whose placement holds that cell.
  const std::int64_t cell = code_.state.error_position / records::kMetresPerCell;
  const int owner = owner_entry(pass_, cell);
  switch (code_.state.error_code) {
    case compiler::kErrorSignalNotCovered:
      // Names and relates the two cells just behind the signal. Here relate_occupant gets -1 as
      // before_entry, unlike the entry-time cases that pass this entry.
      point_at_entry(owner);
      message_ = "nessuna delle due celle davanti al segnale (" + number(cell - 1) + " e " +
                 number(cell - 2) + ") è libera o è un punto di abbattimento: vi stanno " +
                 occupant_of(pass_, cell - 1) + " e " + occupant_of(pass_, cell - 2) +
                 "; il segnale sta entro 20 celle prima del punto di avviso di un rallentamento";
      relate_occupant(cell - 1, -1);
      relate_occupant(cell - 2, -1);
      break;
    case compiler::kErrorWindowTaken: {
      point_at_entry(owner);
      // The window whose three cells the finishing pass found taken.
      std::string cells;
      // Tries three windows of three cells behind the section start: 5–7, 11–13 and 18–20 cells
      // back. Any window that would reach cell 0 or below is skipped. A cell counts as taken only
      // if it is not free and was not placed without an entry (entry < 0) for this same start. For
      // a start in cell 100 the first window is cells 95, 94 and 93.
      for (const auto& [nearest, farthest] : {std::pair{5, 7}, {11, 13}, {18, 20}}) {
        if (cell <= farthest)
          continue;
        bool all_taken = true;
        for (int back = nearest; back <= farthest; ++back) {
          const TracedPlacement* placed = pass_.trace.occupant(cell - back);
          all_taken = all_taken && !records::is_free(pass_.records.cells[cell - back]) &&
                      !(placed != nullptr && placed->entry < 0 && placed->for_cell == cell);
        }
        if (!all_taken)
          continue;
        cells = "le celle " + number(cell - nearest) + ", " + number(cell - nearest - 1) + " e " +
                number(cell - farthest) + " (da " + number(nearest) + " a " + number(farthest) +
                " celle prima dell'inizio) sono occupate: " + occupant_of(pass_, cell - nearest) +
                ", " + occupant_of(pass_, cell - nearest - 1) + ", " +
                occupant_of(pass_, cell - farthest);
        for (int back = nearest; back <= farthest; ++back)
          relate_occupant(cell - back, -1);
        break;
      }
      // When no window shows in the trace as fully taken, a general phrase stands in for the list
      // of cells.
      message_ =
          "il rallentamento che inizia nella " + cell_named(cell).substr(3) +
          " non trova posto per un punto di abbattimento davanti a sé: " +
          (cells.empty() ? std::string("una finestra di tre celle è tutta occupata") : cells);
      break;
    }
    case compiler::kErrorNoRoomForPoint: {
      // Two cases share this code. If the cell holds a section end, the point was sought ahead of
      // the first signal after it; otherwise the cell lies along the section.
      if (pass_.records.cells[static_cast<std::size_t>(cell)].type == records::kSlowEnd) {
        // Ahead of the first signal after the section.
        point_at_entry(owner);
        std::int64_t signal = cell;
        // Scans forward for the first cell of type kSignal, going no further than the last cell.
        while (signal <= pass_.last_cell() &&
               pass_.records.cells[static_cast<std::size_t>(signal)].type != records::kSignal)
          ++signal;
        message_ = "il primo segnale dopo la fine del rallentamento (" + cell_named(signal) +
                   ") non trova posto per un punto di abbattimento davanti a sé: vi stanno " +
                   occupant_of(pass_, signal - 1) + " e " + occupant_of(pass_, signal - 2);
        relate_occupant(signal, -1);
        relate_occupant(signal - 1, -1);
        relate_occupant(signal - 2, -1);
        break;
      }
      // Along the section: the nearest section start behind the cell.
      std::int64_t start = cell;
      // Scans back to the nearest kSlowStart cell, stopping at cell 0. This puts the blame on the
      // entry that placed the section's start, not on whatever holds the cell.
      while (start > 0 &&
             pass_.records.cells[static_cast<std::size_t>(start)].type != records::kSlowStart)
        --start;
      point_at_entry(owner_entry(pass_, start));
      message_ = "lungo il rallentamento non c'è posto per il punto di abbattimento attorno alla " +
                 cell_named(cell).substr(3) + ": vi stanno " + occupant_of(pass_, cell) + ", " +
                 occupant_of(pass_, cell - 1) + " e " + occupant_of(pass_, cell + 1) +
                 "; lungo il resto del rallentamento non ne sono posti altri";
      for (const std::int64_t around : {cell, cell - 1, cell + 1})
        relate_occupant(around, -1);
      break;
    }
    case compiler::kErrorSectionEndMissing:
      point_at_entry(owner);
      message_ = "il rallentamento che inizia nella " + cell_named(cell).substr(3) +
                 " non ha cella di fine: inizio e fine cadono nella stessa cella (un "
                 "rallentamento più corto di 50 m) e nessun rallentamento segue";
      break;
  }
  // Set after the switch, so it overrides the blame that point_at_entry gave. The diagnostic still
  // points at the owner, but no entry is marked as blamed.
  result_.blamed_entry = -1;  // the finishing pass stops nothing
}

void Explainer::stamp_conflict(bool identification) {
  // The entry that placed something in cell 1 is pointed at and blamed. When no entry did, the
  // diagnostic goes to the run text's start. value_b is shown for the identification code and
  // value_a for the format stamp.
  const int owner = owner_entry(pass_, 1);
  point_at_entry(owner);
  if (owner < 0)
    result_.diagnostic = with_code(at_text_start(pass_, SourceText::kRun));
  const records::CellRecord& first = pass_.records.cells[1];
  const std::string field = identification ? "value_b" : "value_a";
  message_ = "la cella 1 (km 0+050) deve restare libera per " +
             std::string(identification ? "il codice d'identificazione" : "il timbro di formato") +
             ", ma " + field + " vale " + number(identification ? first.value_b : first.value_a) +
             ": vi sta " + occupant_of(pass_, 1) + "; nessun file binario sarebbe scritto";
  relate_occupant(1, -1);
  result_.blamed_entry = owner;
}

void Explainer::value_too_large(const TracedFailure& failure) {
  // Special cases are tried in this order: speed indicator boards, stations, a run-text "velocita"
  // row on the failing line, and kilometric references whose third value is 1. Anything else shows
  // the reader's own text.
  if (entry_ != nullptr && entry_->kind.keyword == "indicatori_vmax") {
    point_at_value("velocità del rango A a sinistra");
    message_ =
        "i valori del cartello non stanno nei 16 bit della cella: ogni rango vale "
        "velocità a sinistra × 20 + velocità a destra / 5, le strisce sinistra × 10 + "
        "destra";
    return;
  }
  if (entry_ != nullptr && entry_->kind.keyword == "stazione") {
    point_at_value("lunghezza dell'area");
    message_ =
        "l'area o l'orario della stazione non stanno in un campo a 32 bit (" + failure.what + ")";
    return;
  }
  // Applies only to run-text failures. A row matches when its keyword lies on the failure's line
  // and its "velocità" field was read.
  if (failure.text == SourceText::kRun) {
    // A speed too high for its cell is found when the cells get it: blame
    // the row that gave it.
    for (std::size_t i = 0; i < pass_.trace.entries.size(); ++i) {
      const TracedEntry& traced = pass_.trace.entries[i];
      const TracedField* speed = field_named_in(traced, "velocità");
      if (traced.kind.keyword == "velocita" && keyword_field(traced).span.line == failure.line &&
          speed != nullptr) {
        point_at_entry(static_cast<int>(i), "velocità");
        message_ = "la velocità " + std::string(speed->raw) +
                   " km/h non sta nella cella, che tiene da 0 a 1275 km/h in unità di 5 km/h";
        return;
      }
    }
  }
  // The kilometric references are sorted after "[generale]": a second value
  // so large that adding 100 overflows.
  for (std::size_t i = 0; i < pass_.trace.entries.size(); ++i) {
    const TracedEntry& traced = pass_.trace.entries[i];
    if (traced.text == SourceText::kLine && traced.kind.keyword.starts_with("progressiva") &&
        field_named_in(traced, "terzo valore") != nullptr &&
        number_of(field_named_in(traced, "terzo valore")->raw) == 1) {
      point_at_entry(static_cast<int>(i), "secondo valore");
      message_ =
          "il secondo valore della progressiva chilometrica, con il terzo a 1, riceve 100 "
          "in più e non sta più in un campo a 32 bit";
      return;
    }
  }
  message_ = failure.what;
}

void Explainer::failure() {
  // With no traced failure, the code's meaning from the table is shown at the entry's keyword.
  if (!pass_.trace.failure) {
    point_at_keyword();
    message_ = std::string(compiler::kErrorUnexpectedFailure.meaning);
    return;
  }
  const TracedFailure& caught = *pass_.trace.failure;
  if (caught.reason == Reason::kValueTooLarge) {
    value_too_large(caught);
    return;
  }
  if (entry_ == nullptr) {
    // Outside any entry only the dash rule of "[generale]" reads on.
    const auto last = std::find_if(pass_.trace.keywords.rbegin(), pass_.trace.keywords.rend(),
                                   [&](const TracedKeyword& k) { return k.text == caught.text; });
    if (last != pass_.trace.keywords.rend()) {
      result_.diagnostic = with_code(at_field(pass_, caught.text, last->field));
      result_.blamed_field = last->field;
    } else {
      result_.diagnostic = with_code(at_text_start(pass_, caught.text));
    }
    message_ =
        caught.reason == Reason::kNoText
            ? "il testo non c'è"
            : "il testo finisce dopo un campo con \"-\": nella sezione \"[generale]\" fino a "
              "dieci campi con il segno meno di fila si saltano senza guardare se il testo "
              "è finito";
    return;
  }
  // total is how many values the kind's table lists; read is how many the reader got. For kPastEnd
  // with 3 read out of 17 the message says "ha 3 valori dei 17 che le servono", since
  // of_the_many(17) gives "dei 17".
  const std::size_t total = entry_->kind.values.size();
  const std::size_t read = entry_->values.size();
  const std::string kind = text::quoted_text(entry_->kind.keyword);
  const TracedField& keyword = keyword_field(*entry_);
  if (caught.reason == Reason::kPastEnd) {
    point_at_keyword();
    message_ = "il testo finisce prima della fine della voce " + kind + ": ha " + number(read) +
               (read == 1 ? " valore" : " valori") + " " +
               of_the_many(static_cast<std::int64_t>(total)) + " che le servono";
    return;
  }
  // From here on, the last value read is the one that failed, and expected is its table entry at
  // the same index.
  const TracedField& failed = entry_->values.back();
  const text::ValueField& expected = entry_->kind.values[read - 1];
  if (caught.reason == Reason::kTextTooLong) {
    point_at_last_read();
    // The length reported is the raw text's size in bytes, set against the 65535 the table file
    // holds.
    message_ = "il " + field_named(expected) + " è lungo " + number(failed.raw.size()) +
               " byte, oltre i 65535 che il file della tabella può contenere";
    return;
  }
  // On the entry's own line: the field read is the one at fault; on a later
  // line: the entry has too few values and took the next line's fields.
  int on_own_line = 0;
  for (const TracedField& field : entry_->values)
    on_own_line += field.span.line == keyword.span.line ? 1 : 0;
  if (failed.span.line != keyword.span.line) {
    point_at_keyword();
    message_ =
        "la voce " + kind + " ha " + number(on_own_line) +
        (on_own_line == 1 ? " valore" : " valori") + " sulla sua riga, ne servono " +
        number(total) + ": il valore " + field_named(expected) + " è stato letto alla riga " +
        number(failed.span.line) + ", dove c'è " + text::quoted_text(failed.raw) +
        (caught.reason == Reason::kNotANumber ? ", che non è un numero"
                                              : ", fuori dai limiti " + field_range(caught.what));
    result_.diagnostic.related.push_back(
        related_at(pass_, entry_->text, failed,
                   "qui è stato letto il valore " + field_named(expected) + " della voce " + kind));
    return;
  }
  // On the entry's own line the value itself is at fault. It is either not a number or outside the
  // range field_range derives from the reader's text.
  const std::string what = caught.reason == Reason::kNotANumber
                               ? "atteso un numero (" + field_named(expected) + "), trovato " +
                                     text::quoted_text(failed.raw)
                               : field_named(expected) + " vale " + std::string(failed.raw) +
                                     ", fuori dai limiti " + field_range(caught.what);
  point_at_last_read();
  message_ = what;
}

ExplainedCode Explainer::explain() {
  // Defaults set before the switch: blame the code's entry and point at its keyword. With no
  // entry, point at the start of the text being compiled, where any value other than kRun counts
  // as the line text. Cases that find a better place replace the diagnostic.
  result_.blamed_entry = code_.entry;
  result_.diagnostic =
      with_code(entry_ != nullptr ? at_field(pass_, entry_->text, keyword_field(*entry_))
                                  : at_text_start(pass_, code_.compiling == SourceText::kRun
                                                             ? SourceText::kRun
                                                             : SourceText::kLine));
  const std::int64_t position = code_.state.error_position;
  switch (code_.state.error_code) {
    case compiler::kErrorLineTooLong:
      point_at_value("lunghezza del percorso");
      message_ = "la lunghezza del percorso è di " + metres(value_or("lunghezza del percorso", 0)) +
                 ", oltre il massimo di 1000000 m";
      break;
    case compiler::kErrorNegativeLineLength:
      point_at_value("lunghezza del percorso");
      message_ =
          "la lunghezza del percorso è negativa: " + metres(value_or("lunghezza del percorso", 0));
      break;
    case compiler::kErrorRepetitionStart:
      point_at_value("inizio");
      message_ = "l'inizio della ripetizione segnali, " + metres(value_or("inizio", 0)) +
                 ", non è multiplo di 50";
      // Offers the nearest multiple of records::kMetresPerCell as a fix that replaces the field's
      // text.
      offer_multiple("inizio", records::kMetresPerCell);
      break;
    case compiler::kErrorRepetitionEnd:
      point_at_value("fine");
      message_ = "la fine della ripetizione segnali, " + metres(value_or("fine", 0)) +
                 ", non è multipla di 50";
      offer_multiple("fine", records::kMetresPerCell);
      break;
    case compiler::kErrorRepetitionCodes:
      point_at_keyword();
      message_ = "la parola chiave " + keyword(*entry_) +
                 " non dice quanti codici ha la ripetizione segnali: deve contenere 4 o 9, come "
                 "\"ripetizione segnali 4 codici\"";
      // Adds two fixes, one for each count the message accepts. Each replaces the whole keyword
      // field.
      for (const char* written : {"ripetizione segnali 4 codici", "ripetizione segnali 9 codici"}) {
        result_.diagnostic.fixes.push_back(
            {std::string("scrivi \"") + written + "\"",
             {replacing(entry_->text, keyword_field(*entry_), written)}});
      }
      break;
    case compiler::kErrorSignBoardCell:
      // records::item_cell maps the position to the item's cell; taken_cell names that cell and
      // its occupant.
      taken_cell(records::item_cell(static_cast<double>(value_or("posizione", 0))), "il cartello");
      break;
    case compiler::kErrorSpeedIndicatorCell:
      taken_cell(records::item_cell(static_cast<double>(value_or("posizione", 0))),
                 "l'indicatore di velocità");
      break;
    case compiler::kErrorSignalCellTaken:
      taken_cell(records::item_cell(static_cast<double>(value_or("posizione", 0))), "il segnale");
      break;
    case compiler::kErrorAbatementCellTaken:
      // Abatement points take their cell from records::stretch_first_cell, not from item_cell.
      taken_cell(records::stretch_first_cell(static_cast<double>(value_or("posizione", 0))),
                 "il punto di abbattimento");
      break;
    case compiler::kErrorWarningPointTaken:
    case compiler::kErrorSlowStartTaken:
    case compiler::kErrorSlowEndTaken:
    case compiler::kErrorPreWarningTaken:
      slow_section_cell();
      break;
    case compiler::kErrorStationPosition:
      point_at_position();
      message_ = "la posizione della stazione, " + metres(position) + ", non è multipla di 50";
      offer_multiple("posizione", records::kMetresPerCell);
      break;
    case compiler::kErrorStationLength:
      point_at_value("lunghezza dell'area");
      message_ = "la lunghezza dell'area della stazione, " +
                 metres(value_or("lunghezza dell'area", 0)) + ", non è multipla di 100";
      // The area length is rounded to a multiple of two cells, which the message calls 100.
      offer_multiple("lunghezza dell'area", 2 * records::kMetresPerCell);
      break;
    case compiler::kErrorStationsReachBoardTexts: {
      point_at_keyword();
      // Counts the sign-board placements in the trace, to say how many board-text slots are in
      // use.
      int boards = 0;
      for (const TracedPlacement& placement : pass_.trace.placements)
        boards += placement.type == records::kSignBoard ? 1 : 0;
      message_ =
          "non c'è più posto nella tabella per altre stazioni: le stazioni occupano gli "
          "slot da 1 in su e i " +
          number(boards) + " testi dei cartelli quelli da 80 in giù; qui si incontrano";
      break;
    }
    case compiler::kErrorBeyondTrack:
      beyond_track();
      break;
    case compiler::kErrorStationSpacing:
      station_spacing();
      break;
    case compiler::kErrorStationAtLineStart: {
      point_at_position();
      const records::TableRecord& slot =
          pass_.records.header[static_cast<std::size_t>(station_slot())];
      message_ = "l'area della stazione " + written_at() + " (da " + metres(slot.long_a) + " a " +
                 metres(slot.long_b) +
                 ") finisce entro i primi 100 m: la sua cella di fermata cadrebbe nella cella 1 o "
                 "prima";
      break;
    }
    case compiler::kErrorKilometricReference:
      kilometric_reference();
      break;
    case compiler::kErrorUnexpectedFailure:
      failure();
      break;
    case compiler::kErrorNoGeneralSection:
      message_ =
          "nessun campo contiene \"[generale]\" prima della fine del testo della linea: "
          "non c'è nulla da compilare";
      break;
    case compiler::kErrorPlan:
      point_at_keyword();
      // A curve keyword with none of the digits 1 to 6 lacks its curvature class. Otherwise the
      // plan error is reported as the curve running past 1000000 m.
      if (entry_ != nullptr &&
          std::none_of(keyword_field(*entry_).raw.begin(), keyword_field(*entry_).raw.end(),
                       [](char c) { return c >= '1' && c <= '6'; })) {
        message_ = "la parola chiave della curva " + keyword(*entry_) +
                   " non ha la cifra della classe di curvatura, da 1 a 6 (come \"curvas2\")";
      } else {
        message_ = "la curva porta il tracciato oltre 1000000 m";
      }
      break;
    case compiler::kErrorNoLineLength: {
      // Where the section ended: the last keyword field it read.
      const auto last =
          std::find_if(pass_.trace.keywords.rbegin(), pass_.trace.keywords.rend(),
                       [](const TracedKeyword& k) { return k.text == SourceText::kLine; });
      if (last != pass_.trace.keywords.rend())
        result_.diagnostic = with_code(at_field(pass_, SourceText::kLine, last->field));
      message_ =
          "la sezione \"[generale]\" finisce senza la voce \"lunghezza percorso\": non c'è "
          "un binario in cui compilare la linea";
      break;
    }
    case compiler::kErrorStretchOutsideCells: {
      point_at_value("inizio");
      // The first cell comes from stretch_first_cell of the start and the last from
      // stretch_last_cell of the end. Both are shown against the valid cells, 0 to last_cell.
      const std::int64_t first =
          records::stretch_first_cell(static_cast<double>(value_or("inizio", 0)));
      const std::int64_t last =
          records::stretch_last_cell(static_cast<double>(value_or("fine", 0)));
      message_ = "il tratto di terreno da " + metres(value_or("inizio", 0)) + " a " +
                 metres(value_or("fine", 0)) + " copre le celle da " + number(first) + " a " +
                 number(last) + ", fuori dal binario (celle da 0 a " + number(pass_.last_cell()) +
                 ")";
      break;
    }
    case compiler::kErrorCurveBeyondPlan:
      point_at_value("lunghezza");
      message_ = "la curva da " + metres(value_or("inizio", 0)) + " lunga " +
                 metres(value_or("lunghezza", 0)) + " arriva a " +
                 metres(value_or("inizio", 0) + value_or("lunghezza", 0)) +
                 ", oltre la fine del tracciato a " +
                 metres(pass_.line_length().value_or(0) + records::kTrackBeyondLine);
      break;
    case compiler::kErrorNoBoardSlotLeft:
      point_at_keyword();
      message_ = "un 82° cartello con testo: gli slot dei testi, da 80 a 0, sono tutti occupati";
      break;
    case compiler::kErrorBoardBeforeLineStart:
      point_at_position();
      message_ = "il cartello a " + metres(value_or("posizione", 0)) + " cadrebbe nella cella " +
                 number(records::item_cell(static_cast<double>(value_or("posizione", 0)))) +
                 ", prima della cella 0";
      break;
    case compiler::kErrorGradientFillPastTrack:
      point_at_position();
      message_ = "con le pendenze fuori ordine le celle riempite arrivano oltre l'ultima cella, " +
                 number(pass_.last_cell()) +
                 ": ogni pendenza che non segue la precedente ne "
                 "riempie comunque una";
      break;
    case compiler::kErrorGradientOutOfRange:
      point_at_value("pendenza");
      message_ = "la pendenza " + number(value_or("pendenza", 0)) +
                 " per mille è fuori dall'intervallo da -100 a 155 che la cella può contenere";
      break;
    case compiler::kErrorSignalOutsideCells:
      point_at_position();
      message_ = "il segnale a " + metres(value_or("posizione", 0)) + " cadrebbe nella cella " +
                 number(records::item_cell(static_cast<double>(value_or("posizione", 0)))) +
                 ", prima della cella 0";
      break;
    case compiler::kErrorSlowSectionOutsideCells: {
      point_at_position();
      // Speed is not read here. The message lists the start and end cells, and adds the warning
      // and pre-warning cells only when SlowSectionCells reports them.
      run::SlowSectionRow row;
      row.x = static_cast<std::int32_t>(value_or("inizio", 0));
      row.l = static_cast<std::int32_t>(value_or("lunghezza", 0));
      row.f_ta = static_cast<std::int32_t>(value_or("f_ta", 0));
      const run::SlowSectionCells at(row);
      std::string cells =
          "inizio nella cella " + number(at.start) + ", fine nella " + number(at.end);
      if (at.has_warning)
        cells += ", avviso nella " + number(at.warning);
      if (at.has_pre_warning)
        cells += ", preavvisi da " + number(at.first_pre_warning) + " a " +
                 number(at.first_pre_warning - 3);
      message_ = "il rallentamento a " + metres(value_or("inizio", 0)) + " lungo " +
                 metres(value_or("lunghezza", 0)) + " (" + cells +
                 ") cadrebbe fuori dal binario, celle da 0 a " + number(pass_.last_cell());
      break;
    }
    case compiler::kErrorStationStopOutsideCells: {
      point_at_position();
      const records::TableRecord& slot =
          pass_.records.header[static_cast<std::size_t>(station_slot())];
      // The stop cell is recomputed from the area's end: one less than its value in
      // records::in_cells units, passed through rounded_cell.
      message_ = "la cella di fermata della stazione " + written_at() + ", con l'area fino a " +
                 metres(slot.long_b) + ", cadrebbe nella cella " +
                 number(records::rounded_cell(records::in_cells(slot.long_b) - 1)) +
                 ", oltre l'ultima cella, " + number(pass_.last_cell());
      break;
    }
    case compiler::kErrorAbatementOutsideCells:
      point_at_position();
      message_ =
          "il punto di abbattimento a " + metres(value_or("posizione", 0)) +
          " cadrebbe nella cella " +
          number(records::stretch_first_cell(static_cast<double>(value_or("posizione", 0)))) +
          ", prima della cella 0";
      break;
    // The finishing pass's codes share one helper, which finds the blame through the owner of a
    // cell.
    case compiler::kErrorSignalNotCovered:
    case compiler::kErrorWindowTaken:
    case compiler::kErrorNoRoomForPoint:
    case compiler::kErrorSectionEndMissing:
      finishing_code();
      break;
    case compiler::kErrorFormatStampSet:
      stamp_conflict(false);
      break;
    case compiler::kErrorIdentificationCodeSet:
      stamp_conflict(true);
      break;
    // An unknown code keeps the default place and blame.
    default:
      message_ = "codice sconosciuto";
      break;
  }
  // message_ is copied in only here, so helpers can write it before or after repointing the
  // diagnostic without losing it.
  result_.diagnostic.message = message_;
  return result_;
}

}  // namespace

// Each call builds a fresh Explainer, so result_ and message_ start empty for every code.
ExplainedCode explain_code(const Pass& pass, const TracedCode& code) {
  return Explainer(pass, code).explain();
}

}  // namespace scenario::diagnostics
