/*
 * Collects the warnings and notes of one compile pass by reading its trace and records: entries
 * whose values spill onto later lines or leave fields over, keyword fields that match nothing or
 * stand in the wrong text, empty number fields, gradients and curves out of order, values a cell
 * cannot hold, suspicious station names, signals too far past a slow section, and repeated general
 * entries. The Warnings class keeps references to the pass and the output vector, plus a set of
 * quiet lines. add_all runs the checks in a fixed order, and value_counts must run before
 * keyword_fields because it fills the quiet lines that keyword_fields reads. Each check appends
 * through warn, which returns the new diagnostic so the caller can attach related places and
 * fixes. add_reading_warnings and add_encoding_warning are separate entry points: one works on
 * dashed fields read as entries, the other on raw bytes.
 */
#include "diagnostics/warnings.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "diagnostics/entry_reference.h"
#include "diagnostics/italian_numbers.h"
#include "diagnostics/keyword_suggestion.h"
#include "diagnostics/occupants.h"
#include "line/line_compiler.h"
#include "records/track_geometry.h"
#include "run/run_compiler.h"
#include "text/cp1252.h"
#include "text/keyword_match.h"
#include "text/keyword_reader.h"
#include "text/shown_text.h"
#include "text/utf8.h"

namespace scenario::diagnostics {
namespace {

using records::SourceText;

// The finishing pass looks this many cells ahead of a slow section's end for
// the signal that gets a point.
constexpr std::int64_t kCellsLookedAheadAfterSection = 12;
// A slow order whose start (its first value) is at most this many metres gets a warning in
// positions_and_speeds; the limit is inclusive, so 1500 m is warned and 1501 m is not.
constexpr std::int32_t kLastStartWithoutWarningPoint = 1500;
// Speeds are checked against this unit. A speed that is not a multiple is shown rounded to the
// nearest unit: 62 gives 62/5 = 12.4, rounds to 12, and is kept as 60; 63 gives 12.6, rounds to
// 13, and is kept as 65.
constexpr std::int32_t kSpeedUnit = 5;

// Copies the trimmed view into a std::string owned by the caller, so it can be concatenated into
// messages and compared.
std::string trimmed(std::string_view text) {
  return std::string(text::trimmed(text));
}

// Counts an ASCII letter or any byte from 0xC0 up (the accented letters of Windows-1252) as a
// letter. A field made only of digits, signs and punctuation has none, and keyword_fields passes
// it over.
bool has_letter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte >= 0xC0;
  });
}

// The keywords people write, for suggestions: the entry kinds' keywords,
// the curves spelt out with side and class, both signal repetitions.
struct Keywords {
  // One list for each place a keyword may stand: the "[generale]" section, the rest of the line
  // text, and the run text.
  std::vector<std::string> general, line, run;
};

// Built once, on the first call, and shared by every later call.
const Keywords& keywords() {
  static const Keywords all = [] {
    Keywords k;
    for (const auto& kind : line::general_entry_kinds())
      k.general.emplace_back(kind.keyword);
    k.general.emplace_back("ripetizione segnali 9 codici");
    for (const auto& kind : line::line_entry_kinds()) {
      // A curve keyword is "curva" followed by side s or d and a class from 1 to 6. That gives
      // twelve keywords, "curvas1" to "curvad6", and the bare "curva" is not listed.
      if (kind.keyword == "curva") {
        for (const char side : {'s', 'd'})
          for (char digit = '1'; digit <= '6'; ++digit)
            k.line.push_back(std::string("curva") + side + digit);
      } else {
        k.line.emplace_back(kind.keyword);
      }
    }
    for (const auto& kind : run::run_row_kinds())
      k.run.emplace_back(kind.keyword);
    return k;
  }();
  return all;
}

// Whether any keyword of `words` is contained in the field, letter case
// aside.
bool contains_any(std::string_view field, const std::vector<std::string>& words) {
  // Gives false for an empty list. A field holding a keyword inside longer text also counts,
  // because the test is containment.
  return std::any_of(words.begin(), words.end(),
                     [&](const std::string& word) { return text::contains_any_case(field, word); });
}

// Built afresh for each add_warnings call. It holds only references, so the pass and the output
// vector must outlive it.
class Warnings {
 public:
  Warnings(const Pass& pass, bool stand_in_track, std::vector<Diagnostic>& out)
      : pass_(pass), stand_in_track_(stand_in_track), out_(out) {}

  void add_all();

 private:
  // The entry's keyword is an index into trace.keywords; this is the field where that keyword was
  // written.
  const TracedField& keyword_field(const TracedEntry& entry) const {
    return pass_.trace.keywords[static_cast<std::size_t>(entry.keyword)].field;
  }
  // Reads the i-th written value as a number. Gives nullopt when fewer values were written or when
  // number_of does not read the text as a number.
  std::optional<std::int64_t> value(const TracedEntry& entry, std::size_t i) const {
    if (i >= entry.values.size())
      return std::nullopt;
    return number_of(entry.values[i].raw);
  }
  // The index of the field called `name` in the entry's table (past the
  // end for none).
  static std::size_t index_of(const TracedEntry& entry, std::string_view name) {
    std::size_t i = 0;
    while (i < entry.kind.values.size() && entry.kind.values[i].name != name)
      ++i;
    return i;
  }
  // Finds the named field's index in the entry's table and reads the written value at that index.
  std::optional<std::int64_t> value(const TracedEntry& entry, std::string_view name) const {
    return value(entry, index_of(entry, name));
  }
  // Builds the diagnostic at the field through at_field, fills it in, appends it and returns the
  // appended element. The reference lasts only until the next push into out_, so callers attach
  // .related or .fixes straight away.
  Diagnostic& warn(SourceText text, const TracedField& field, std::string_view id,
                   std::string message, std::optional<std::string> suggestion = std::nullopt,
                   Severity severity = Severity::kWarning) {
    Diagnostic diagnostic = at_field(pass_, text, field);
    diagnostic.severity = severity;
    diagnostic.id = std::string(id);
    diagnostic.message = std::move(message);
    diagnostic.suggestion = std::move(suggestion);
    out_.push_back(std::move(diagnostic));
    return out_.back();
  }

  // Falls back to the keyword field when the value was not written, so a warning about a missing
  // value still points somewhere.
  const TracedField& at_value(const TracedEntry& entry, std::size_t i) const {
    return i < entry.values.size() ? entry.values[i] : keyword_field(entry);
  }
  const TracedField& at_value(const TracedEntry& entry, std::string_view name) const {
    return at_value(entry, index_of(entry, name));
  }
  std::string kind_of(const TracedEntry& entry) const {
    return text::quoted_text(entry.kind.keyword);
  }

  void value_counts();
  void keyword_fields();
  void empty_numbers();
  void order_of_gradients_and_curves();
  void positions_and_speeds();
  void stations();
  void signals_after_slow_sections();
  void general_section();

  const Pass& pass_;
  bool stand_in_track_;
  std::vector<Diagnostic>& out_;
  // Lines whose later fields are not to be taken for keywords of their own:
  // those of an entry with values in excess, or disabled by a dash.
  std::set<std::pair<SourceText, int>> quiet_lines_;
};

// An entry whose values run on past its line, or that leaves fields on its
// line unread.
void Warnings::value_counts() {
  const auto& entries = pass_.trace.entries;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const TracedEntry& entry = entries[i];
    // Entries the reader did not end are skipped here and in most of the checks below.
    if (!entry.ended)
      continue;
    // Of two entries one keyword field starts, the second reads on.
    const bool last_of_field = i + 1 == entries.size() || entries[i + 1].keyword != entry.keyword;
    const TracedField& keyword = keyword_field(entry);
    const int line = keyword.span.line;
    // Counts the values on the keyword's own line and keeps the first value taken from another
    // line. For example, a stazione with 17 values, 16 of them on its line, gives on_own_line 16
    // and first_elsewhere pointing at the name.
    std::size_t on_own_line = 0;
    const TracedField* first_elsewhere = nullptr;
    for (const TracedField& field : entry.values) {
      if (field.span.line == line)
        ++on_own_line;
      else if (first_elsewhere == nullptr)
        first_elsewhere = &field;
    }
    if (first_elsewhere != nullptr) {
      // The count of values on the line serves as the index of the first spilled value, because
      // those values come first in reading order.
      const std::size_t index = on_own_line;
      // A station's name is its last value; when only the name spilled, the whole next line was
      // taken as the name.
      const bool is_name = entry.kind.keyword == "stazione" && index + 1 == entry.values.size();
      std::string message = "la voce " + kind_of(entry) + " ha " + std::to_string(on_own_line) +
                            (on_own_line == 1 ? " valore" : " valori") +
                            " sulla sua riga, ne servono " +
                            std::to_string(entry.kind.values.size()) + ": ";
      if (is_name) {
        message += "il nome della stazione è stato preso dalla riga " +
                   std::to_string(first_elsewhere->span.line) + " (" +
                   text::quoted_text(trimmed(first_elsewhere->raw)) + "), che così va perduta";
      } else {
        message += "il valore " + field_named(entry.kind.values[index]) +
                   " è stato letto dalla riga " + std::to_string(first_elsewhere->span.line) +
                   " (" + text::quoted_text(first_elsewhere->raw) + ")";
      }
      warn(entry.text, keyword, warning_id::kMissingValues, message)
          .related.push_back(related_at(pass_, entry.text, *first_elsewhere,
                                        is_name ? "qui il nome della stazione"
                                                : "qui il valore " +
                                                      field_named(entry.kind.values[index]) +
                                                      " della voce " + kind_of(entry)));
      // An entry with spilled values is not also checked for extra fields on its line.
      continue;
    }
    // When the next entry starts at the same keyword field, the fields after this entry were read
    // as that entry's values, not left over.
    if (!last_of_field)
      continue;
    // Reading resumes at the keyword right after the entry's own. That field is a leftover only
    // when it is in the same text and on the same line.
    const std::size_t next = static_cast<std::size_t>(entry.keyword) + 1;
    if (next >= pass_.trace.keywords.size())
      continue;
    const TracedKeyword& following = pass_.trace.keywords[next];
    if (following.text != entry.text || following.field.span.line != line)
      continue;
    // Everything after the entry's last value up to the line end.
    const TracedField& last = entry.values.empty() ? keyword : entry.values.back();
    // The fix removes everything from just past the last value (or past the keyword, when there
    // are no values) to the end of the line.
    TextEdit removal;
    removal.text = entry.text;
    removal.line = removal.end_line = line;
    removal.column = last.span.last_column + 1;
    removal.end_column = static_cast<int>(line_of(pass_.text_of(entry.text), keyword.span).size());
    // alone_after is true when no other keyword field follows on the same line. An empty field
    // there can then only come from a final comma.
    const bool alone_after = next + 1 >= pass_.trace.keywords.size() ||
                             pass_.trace.keywords[next + 1].text != entry.text ||
                             pass_.trace.keywords[next + 1].field.span.line != line;
    const std::int64_t count = static_cast<std::int64_t>(entry.kind.values.size());
    // An empty last field is only a note; any other leftover is a warning. Both offer the same
    // removal.
    if (alone_after && trimmed(following.field.raw).empty()) {
      // A comma ending the row: the empty field after it matches no
      // keyword and has no effect.
      warn(entry.text, following.field, warning_id::kTrailingComma,
           "la riga finisce con una virgola dopo " + the_many(count) + " valori della voce " +
               kind_of(entry) +
               ": il campo vuoto che segue è letto come parola chiave e non ha "
               "effetto",
           std::nullopt, Severity::kNote)
          .fixes.push_back({"togli la virgola finale", {removal}});
    } else {
      warn(entry.text, following.field, warning_id::kExtraValues,
           "la riga ha valori in più dopo " + the_many(count) + " della voce " + kind_of(entry) +
               ": " + text::quoted_text(following.field.raw) +
               " e i campi che seguono sulla riga sono letti come parole chiave")
          .fixes.push_back({"togli i valori in più", {removal}});
    }
    // Marks the line so that keyword_fields does not warn again on each leftover field as an
    // unknown keyword.
    quiet_lines_.insert({entry.text, line});
  }
}

// Keyword fields that match nothing, or that a dash disabled.
void Warnings::keyword_fields() {
  // The line text starts inside "[generale]". The first section header met among the line text's
  // keywords, walked in trace order, ends it for the rest of the loop.
  const Keywords& all = keywords();
  bool in_general = true;
  for (const TracedKeyword& keyword : pass_.trace.keywords) {
    const std::string field = trimmed(keyword.field.raw);
    const auto quiet = std::make_pair(keyword.text, keyword.field.span.line);
    // A dash-disabled field gets a note only when the text after its dashes begins with a keyword
    // of its own text (or, in the line text, a general one), compared in Windows-1252 lower case.
    // For example, "--pendenza" leaves rest "pendenza".
    if (keyword.use == text::KeywordUse::kDashSkipped) {
      std::size_t start = field.find_first_not_of("- \t");
      // A field made only of dashes and blanks leaves rest empty.
      const std::string rest = start == std::string::npos ? "" : field.substr(start);
      const auto& own = keyword.text == SourceText::kRun ? all.run : all.line;
      const bool names_entry =
          std::any_of(own.begin(), own.end(),
                      [&](const std::string& word) {
                        return text::cp1252_lower(rest).starts_with(text::cp1252_lower(word));
                      }) ||
          (keyword.text == SourceText::kLine &&
           std::any_of(all.general.begin(), all.general.end(), [&](const std::string& word) {
             return text::cp1252_lower(rest).starts_with(text::cp1252_lower(word));
           }));
      if (names_entry) {
        warn(keyword.text, keyword.field, warning_id::kDisabledEntry,
             "la voce " + text::quoted_text(field) +
                 " è disattivata dal segno meno: i suoi valori sono letti come parole chiave e "
                 "ignorati",
             std::nullopt, Severity::kNote);
        quiet_lines_.insert(quiet);
      }
      // Disabled fields never reach the unknown-keyword checks, whether or not they named an
      // entry.
      continue;
    }
    if (keyword.text == SourceText::kLine && in_general && text::is_section_header(field))
      in_general = false;
    // A field that started an entry matched a keyword and needs nothing more.
    if (keyword.first_entry >= 0)
      continue;
    // Skips empty fields, fields without letters, lines marked quiet, and fields holding both "["
    // and "]", such as section headers.
    if (field.empty() || !has_letter(field) || quiet_lines_.contains(quiet) ||
        (text::contains(field, "[") && text::contains(field, "]")))
      continue;
    // A keyword where it has no effect.
    const bool run = keyword.text == SourceText::kRun;
    // A general keyword counts as out of place only in the line text after "[generale]" has ended.
    const bool general_here = !run && !in_general && contains_any(field, all.general);
    const bool line_in_run =
        run && (contains_any(field, all.line) || contains_any(field, all.general));
    const bool run_in_line = !run && contains_any(field, all.run);
    // In the line text, a field containing "curva" gets no unknown-keyword warning when
    // write_line_data is 0.
    const bool curve_without_plan =
        !run && pass_.records.write_line_data == 0 && text::contains_any_case(field, "curva");
    // These cases come before the typo search, so a correct keyword in the wrong place is reported
    // as such and gets no suggestion.
    if (general_here || line_in_run || run_in_line) {
      std::string where = general_here  ? "vale solo nella sezione \"[generale]\""
                          : line_in_run ? "è una voce del testo della linea"
                                        : "è una voce del testo della corsa";
      warn(keyword.text, keyword.field, warning_id::kKeywordOutOfPlace,
           text::quoted_text(field) + " " + where + ": qui è ignorata");
      continue;
    }
    if (curve_without_plan)
      continue;
    // The candidates are the keywords of the field's place: the run list, the general list while
    // still in "[generale]", otherwise the line list.
    std::vector<std::string> candidates = run ? all.run : all.line;
    if (!run && in_general)
      candidates = all.general;
    std::optional<std::string> nearest = nearest_keyword(field, candidates);
    // A typo of a keyword of the other text is worth naming as such.
    std::string elsewhere;
    // Only when nothing near is found among its own place's keywords are the other text's keywords
    // tried. For a run field these also include the general ones, and a hit is named as belonging
    // elsewhere.
    if (!nearest) {
      std::vector<std::string> others = run ? all.line : all.run;
      if (run)
        others.insert(others.end(), all.general.begin(), all.general.end());
      nearest = nearest_keyword(field, others);
      if (nearest)
        elsewhere = run ? ", una voce del testo della linea" : ", una voce del testo della corsa";
    }
    std::string message =
        text::quoted_text(field) + " non contiene alcuna parola chiave: il campo è ignorato";
    std::optional<std::string> suggestion;
    if (nearest) {
      // When the field equals the suggestion apart from letter case, the message adds the
      // lower-case rule.
      if (text::cp1252_lower(field) == text::cp1252_lower(*nearest)) {
        message += " (le parole chiave di \"[generale]\" vanno scritte in minuscolo)";
      }
      message += "; forse " + text::quoted_text(*nearest) + elsewhere + "?";
      // The keyword lists hold Windows-1252 bytes; the suggestion is converted to UTF-8.
      suggestion = text::cp1252_to_utf8(*nearest);
    }
    Diagnostic& unknown =
        warn(keyword.text, keyword.field, warning_id::kUnknownKeyword, message, suggestion);
    // A keyword of the other text would only be out of place here.
    if (nearest && elsewhere.empty()) {
      // The fix rewrites the whole keyword field as the suggested keyword.
      unknown.fixes.push_back({"scrivi " + text::quoted_text(*nearest),
                               {replacing(keyword.text, keyword.field, *nearest)}});
    }
  }
}

// An empty number field reads 0; only a board's side without a board is
// left empty on purpose.
void Warnings::empty_numbers() {
  for (const TracedEntry& entry : pass_.trace.entries) {
    for (std::size_t i = 0; i < entry.values.size() && i < entry.kind.values.size(); ++i) {
      // Text fields may be empty. Only number fields whose text is blank once trimmed are checked.
      if (entry.kind.values[i].is_text || !text::trimmed(entry.values[i].raw).empty())
        continue;
      // The speeds of a board's side, all three empty: no board there.
      const std::string_view name = entry.kind.values[i].name;
      // A name that does not end in "a sinistra" is taken as the right side.
      const std::string_view side = name.ends_with("a sinistra") ? "a sinistra" : "a destra";
      // A blank km/h field of indicatori_vmax is excused only when every km/h field of the same
      // side is blank. One blank speed among written ones on that side is still warned.
      if (entry.kind.keyword == "indicatori_vmax" && entry.kind.values[i].unit == "km/h") {
        bool side_empty = true;
        for (std::size_t k = 0; k < entry.values.size() && k < entry.kind.values.size(); ++k) {
          const text::ValueField& other = entry.kind.values[k];
          if (other.unit == "km/h" && other.name.ends_with(side))
            side_empty = side_empty && text::trimmed(entry.values[k].raw).empty();
        }
        if (side_empty)
          continue;
      }
      // An empty field ends where it begins: the edit inserts.
      TracedField empty = entry.values[i];
      empty.span.first_column = empty.span.last_column + 1;
      warn(entry.text, entry.values[i], warning_id::kEmptyNumber,
           "il campo " + field_named(entry.kind.values[i]) + " della voce " + kind_of(entry) +
               " è vuoto e vale 0")
          .fixes.push_back({"scrivi 0", {replacing(entry.text, empty, "0")}});
    }
  }
}

// Compares each line-text gradient with the previous gradient by position, and each curve with the
// previous curve's span, in trace order. A gradient or curve whose numbers cannot be read still
// becomes the new previous one, which turns the check off for the one after it.
void Warnings::order_of_gradients_and_curves() {
  int previous_gradient = -1;  // the index of the last gradient entry
  std::optional<std::int64_t> previous_gradient_position;
  const TracedEntry* previous_curve = nullptr;
  std::optional<std::int64_t> previous_curve_start;
  std::optional<std::int64_t> previous_curve_length;
  for (std::size_t i = 0; i < pass_.trace.entries.size(); ++i) {
    const TracedEntry& entry = pass_.trace.entries[i];
    if (!entry.ended || entry.text != SourceText::kLine)
      continue;
    if (entry.kind.keyword == "pendenza") {
      const std::optional<std::int64_t> position = value(entry, 0);
      // Equal positions also warn: a gradient at 500 m followed by another at 500 m is out of
      // order.
      if (previous_gradient >= 0 && position && previous_gradient_position &&
          *position <= *previous_gradient_position) {
        const TracedEntry& previous =
            pass_.trace.entries[static_cast<std::size_t>(previous_gradient)];
        warn(SourceText::kLine, at_value(entry, 0), warning_id::kGradientOutOfOrder,
             "la pendenza a " + std::to_string(*value(entry, 0)) + " m non segue quella a " +
                 std::to_string(*value(previous, 0)) + " m " +
                 entry_place(pass_, previous_gradient) +
                 ": le pendenze vanno in ordine di posizione, e la precedente vale così per una "
                 "sola cella")
            .related.push_back(related_at(
                pass_, SourceText::kLine, at_value(previous, 0),
                "la pendenza precedente, a " + std::to_string(*value(previous, 0)) + " m"));
      }
      previous_gradient = static_cast<int>(i);
      previous_gradient_position = position;
    }
    if (entry.kind.keyword == "curva") {
      const std::optional<std::int64_t> entry_start = value(entry, 0);
      // The previous curve needs both a readable start and a readable "lunghezza" for either check
      // to run.
      if (previous_curve != nullptr && entry_start && previous_curve_start &&
          previous_curve_length) {
        const std::int64_t start = *entry_start;
        const std::int64_t previous_start = *previous_curve_start;
        // The previous end is start plus length. A curve from 1000 m with length 300 ends at 1300.
        // A next curve at 900 m is out of order; one at 1200 m overlaps and is said to apply from
        // 1301 m; one at 1300 m passes.
        const std::int64_t previous_end = previous_start + *previous_curve_length;
        if (start < previous_start) {
          warn(SourceText::kLine, at_value(entry, 0), warning_id::kCurveOutOfOrder,
               "la curva a " + std::to_string(start) + " m viene dopo quella a " +
                   std::to_string(previous_start) +
                   " m: le curve vanno in ordine di posizione, e questa è applicata solo dal "
                   "punto in cui il tracciato era arrivato")
              .related.push_back(related_at(pass_, SourceText::kLine, at_value(*previous_curve, 0),
                                            "la curva precedente, da " +
                                                std::to_string(previous_start) + " a " +
                                                std::to_string(previous_end) + " m"));
        } else if (start < previous_end) {
          warn(SourceText::kLine, at_value(entry, 0), warning_id::kCurveOverlap,
               "la curva a " + std::to_string(start) + " m inizia prima della fine di quella da " +
                   std::to_string(previous_start) + " a " + std::to_string(previous_end) +
                   " m: le curve non si sovrappongono, e questa è applicata solo da " +
                   std::to_string(previous_end + 1) + " m")
              .related.push_back(related_at(pass_, SourceText::kLine, at_value(*previous_curve, 0),
                                            "la curva precedente, da " +
                                                std::to_string(previous_start) + " a " +
                                                std::to_string(previous_end) + " m"));
        }
      }
      previous_curve = &entry;
      previous_curve_start = entry_start;
      previous_curve_length = value(entry, "lunghezza");
    }
  }
}

void Warnings::positions_and_speeds() {
  // When the pass has no line length, the past-the-end check is skipped.
  const std::optional<std::int32_t> length = pass_.line_length();
  for (const TracedEntry& entry : pass_.trace.entries) {
    if (!entry.ended)
      continue;
    const std::string_view kind = entry.kind.keyword;
    // The kinds whose first value is a position along the line.
    const bool item = kind == "segnale" || kind == "rallentamento" || kind == "stazione" ||
                      kind == "abbattimento" || kind == "indicatori_vmax" ||
                      kind == "cartello_indicatore";
    // A position equal to the length is still inside the line; no position is checked when
    // stand_in_track_ is set.
    if (item && length && !stand_in_track_ && value(entry, 0) && *value(entry, 0) > *length) {
      warn(entry.text, at_value(entry, 0), warning_id::kItemInTail,
           "la voce " + kind_of(entry) + " a " + std::to_string(*value(entry, 0)) +
               " m sta oltre la fine della linea (" + std::to_string(*length) +
               " m), nei 7000 m di binario che la seguono");
    }
    if (kind == "velocita" && value(entry, "velocità") &&
        *value(entry, "velocità") % kSpeedUnit != 0) {
      const std::int64_t speed = *value(entry, "velocità");
      const std::int64_t kept =
          static_cast<std::int64_t>(records::round_half_even(speed / 5.0)) * kSpeedUnit;
      warn(entry.text, at_value(entry, "velocità"), warning_id::kSpeedNotMultipleOf5,
           "la velocità " + std::to_string(speed) +
               " km/h non è multipla di 5: la cella la tiene in unità di 5 km/h, come " +
               std::to_string(kept) + " km/h")
          .fixes.push_back(
              {"scrivi " + std::to_string(kept),
               {replacing(entry.text, at_value(entry, "velocità"), std::to_string(kept))}});
    }
    if (kind == "indicatori_vmax") {
      // Its speeds: the fields in km/h.
      for (std::size_t i = 0; i < entry.kind.values.size(); ++i) {
        // Only fields whose unit is km/h are speeds; the others read as nullopt and are skipped.
        const std::optional<std::int64_t> speed =
            entry.kind.values[i].unit == "km/h" ? value(entry, i) : std::nullopt;
        if (speed && *speed % kSpeedUnit != 0) {
          const std::string kept = std::to_string(
              static_cast<std::int64_t>(records::round_half_even(*speed / 5.0)) * kSpeedUnit);
          warn(entry.text, at_value(entry, i), warning_id::kSpeedNotMultipleOf5,
               "la velocità " + std::to_string(*speed) +
                   " km/h del cartello non è multipla di 5: il cartello la tiene in unità di 5 "
                   "km/h")
              .fixes.push_back(
                  {"scrivi " + kept, {replacing(entry.text, at_value(entry, i), kept)}});
        }
      }
    }
    // Read for every entry, but used only for aderenza entries.
    const std::optional<std::int64_t> adhesion = value(entry, "aderenza");
    // A value outside 0 to 255 is shown with its low 8 bits: 300 & 0xFF is 44, and -1 gives 255.
    if (kind == "aderenza" && adhesion && (*adhesion < 0 || *adhesion > 255)) {
      warn(entry.text, at_value(entry, "aderenza"), warning_id::kValueWrapped,
           "l'aderenza " + std::to_string(*adhesion) +
               " non sta in un byte: la cella ne tiene gli 8 bit bassi, " +
               std::to_string(*adhesion & 0xFF));
    }
    if (kind == "rallentamento" && value(entry, 0) &&
        *value(entry, 0) <= kLastStartWithoutWarningPoint) {
      warn(entry.text, at_value(entry, 0), warning_id::kSlowOrderWithoutWarningPoint,
           "il rallentamento a " + std::to_string(*value(entry, 0)) +
               " m inizia entro i primi 1500 m: non ha punto di avviso né celle di preavviso");
    }
  }
}

void Warnings::stations() {
  const Keywords& all = keywords();
  for (const TracedEntry& entry : pass_.trace.entries) {
    // Only station entries with all 17 values are checked.
    if (!entry.ended || entry.kind.keyword != "stazione" || entry.values.size() != 17)
      continue;
    const TracedField& name = entry.values.back();
    if (name.span.line != keyword_field(entry).span.line)
      continue;  // a missing value: said above
    const std::string shown = trimmed(name.raw);
    // A name that reads as a number, or that equals a run keyword apart from letter case, suggests
    // the row's values have shifted by one.
    const bool is_number = !shown.empty() && number_of(shown).has_value();
    const bool is_keyword =
        std::any_of(all.run.begin(), all.run.end(), [&](const std::string& word) {
          return text::cp1252_lower(shown) == text::cp1252_lower(word);
        });
    if (is_number || is_keyword) {
      warn(SourceText::kRun, name, warning_id::kSuspiciousStationName,
           "il nome della stazione è " + text::quoted_text(shown) + ", " +
               (is_number ? "un numero" : "una parola chiave") +
               ": manca o c'è in più un valore nella riga?");
    }
  }
}

// For each slow-start cell, finds the next slow-end cell, then the first signal cell at or after
// it, and warns when the gap is more than 12 cells. With the end at cell 40, a signal at cell 53
// (gap 13) is warned and one at 52 is not. When no end follows, end is past the last cell, so no
// signal is found and nothing is said.
void Warnings::signals_after_slow_sections() {
  const records::CellArray& cells = pass_.records.cells;
  if (stand_in_track_ || cells.empty())
    return;
  const std::int64_t last = static_cast<std::int64_t>(cells.size()) - 1;
  for (std::int64_t start = 0; start <= last; ++start) {
    if (cells[start].type != records::kSlowStart)
      continue;
    std::int64_t end = start + 1;
    while (end <= last && cells[end].type != records::kSlowEnd)
      ++end;
    std::int64_t signal = end;
    while (signal <= last && cells[signal].type != records::kSignal)
      ++signal;
    if (signal > last || signal - end <= kCellsLookedAheadAfterSection)
      continue;
    // owner_entry gives the entry that wrote a cell, or a negative value. The warning needs the
    // signal's entry; the slow section's entry only adds a related place.
    const int entry = owner_entry(pass_, signal);
    const int section = owner_entry(pass_, start);
    if (entry < 0)
      continue;
    const TracedEntry& traced = pass_.trace.entries[static_cast<std::size_t>(entry)];
    Diagnostic& warned =
        warn(traced.text, at_value(traced, 0), warning_id::kSignalWithoutPointAfterSlowOrder,
             "il primo segnale dopo la fine del rallentamento " + entry_place(pass_, section) +
                 " sta " + std::to_string(signal - end) +
                 " celle dopo la cella di fine, oltre le 12 in cui la passata finale mette un "
                 "punto di abbattimento davanti al primo segnale: questo non lo riceve");
    if (section >= 0) {
      const TracedEntry& slow = pass_.trace.entries[static_cast<std::size_t>(section)];
      warned.related.push_back(related_at(pass_, slow.text, at_value(slow, 0),
                                          "il rallentamento a " + trimmed(at_value(slow, 0).raw) +
                                              " m, che finisce nella " +
                                              cell_named(end).substr(3)));
    }
  }
}

void Warnings::general_section() {
  // Keeps the first entry of each general keyword. Every later one is warned and linked back to
  // that first one.
  std::map<std::string_view, const TracedEntry*> seen;
  for (const TracedEntry& entry : pass_.trace.entries) {
    if (entry.text != SourceText::kLine)
      continue;
    const bool general = std::any_of(keywords().general.begin(), keywords().general.end(),
                                     [&](const std::string& k) { return k == entry.kind.keyword; });
    if (!general)
      continue;
    const auto [first, inserted] = seen.emplace(entry.kind.keyword, &entry);
    if (!inserted) {
      warn(SourceText::kLine, keyword_field(entry), warning_id::kDuplicateGeneralEntry,
           "la voce " + kind_of(entry) + " compare più di una volta: vale l'ultima")
          .related.push_back(
              related_at(pass_, SourceText::kLine, keyword_field(*first->second),
                         "la voce " + kind_of(entry) + " compare qui la prima volta"));
    }
  }
  // The run text counts as unread when none of its keywords were traced, it is not blank, and the
  // outcome is not kNoTrack.
  const bool run_has_keywords =
      std::any_of(pass_.trace.keywords.begin(), pass_.trace.keywords.end(),
                  [](const TracedKeyword& k) { return k.text == SourceText::kRun; });
  if (!run_has_keywords && !text::trimmed(pass_.run_text.bytes()).empty() &&
      pass_.outcome != finish::Outcome::kNoTrack) {
    // The diagnostic is placed at the start of the run text, as no field was read from it.
    Diagnostic diagnostic = at_text_start(pass_, SourceText::kRun);
    diagnostic.severity = Severity::kWarning;
    diagnostic.id = std::string(warning_id::kRunWithoutGeneralSection);
    diagnostic.message =
        "il testo della corsa non ha un campo con \"[generale]\" seguito da altro: della corsa non "
        "è compilato nulla";
    out_.push_back(std::move(diagnostic));
  }
}

// value_counts and keyword_fields fill quiet_lines_ before keyword_fields checks them, so these
// two keep their order. Diagnostics come out grouped by check, in this order.
void Warnings::add_all() {
  value_counts();
  keyword_fields();
  empty_numbers();
  order_of_gradients_and_curves();
  positions_and_speeds();
  stations();
  signals_after_slow_sections();
  general_section();
}

}  // namespace

// Appends after whatever out already holds.
void add_warnings(const Pass& pass, bool stand_in_track, std::vector<Diagnostic>& out) {
  Warnings(pass, stand_in_track, out).add_all();
}

void add_reading_warnings(const Pass& pass, std::vector<Diagnostic>& out) {
  // A run pass reads only the keywords of the run text: those of the line
  // it stands on were told of by the line's own pass.
  const std::size_t first = pass.borrowed_line ? pass.borrowed_line->keywords : 0;
  for (std::size_t k = first; k < pass.trace.keywords.size(); ++k) {
    const TracedKeyword& keyword = pass.trace.keywords[k];
    // Trimming takes no "-" away: the test comes first, on the field as read.
    if (keyword.use != text::KeywordUse::kExamined || keyword.first_entry < 0 ||
        keyword.field.raw.find('-') == std::string::npos)
      continue;
    const std::string field = trimmed(keyword.field.raw);
    const TracedEntry& entry = pass.trace.entries[static_cast<std::size_t>(keyword.first_entry)];
    Diagnostic diagnostic = at_field(pass, keyword.text, keyword.field);
    diagnostic.severity = Severity::kWarning;
    diagnostic.id = std::string(warning_id::kCommentBecomesEntry);
    diagnostic.message = "il campo " + text::quoted_text(field) +
                         " contiene \"-\" ma è letto come voce " +
                         text::quoted_text(entry.kind.keyword) +
                         ": solo due campi con il segno meno di fila si saltano, il terzo è "
                         "esaminato";
    out.push_back(std::move(diagnostic));
  }
}

// Walks the bytes as UTF-8. ASCII bytes and sequences of length one are stepped over. A byte
// utf8_sequence cannot read at all ends the function with no warning, so only text that reads
// fully as UTF-8 is reported.
void add_encoding_warning(const Pass& pass, SourceText text, std::string_view bytes,
                          std::vector<Diagnostic>& out) {
  std::size_t first = std::string_view::npos;
  std::size_t first_length = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    // Most bytes are ASCII: one byte, one character.
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::optional<text::Utf8Sequence> sequence = text::utf8_sequence(bytes, i);
    if (!sequence)
      return;
    const std::size_t length = sequence->length;
    if (length == 1) {
      ++i;
      continue;
    }
    if (first == std::string_view::npos) {
      first = i;
      first_length = length;
    }
    i += length;
  }
  // With no sequence of two or more bytes there is nothing to report.
  if (first == std::string_view::npos)
    return;
  // The place of the first such character.
  TracedField field;
  // The diagnostic points at the first multi-byte character, from its first byte to just past its
  // last.
  field.span = span_at(bytes, first, first + first_length);
  Diagnostic diagnostic = at_field(pass, text, field);
  diagnostic.severity = Severity::kWarning;
  diagnostic.id = std::string(warning_id::kUtf8Text);
  const std::string_view character = bytes.substr(first, first_length);
  diagnostic.message = "il testo sembra salvato in UTF-8: " + text::quoted_text(character) +
                       " è forse \"" + std::string(character) +
                       "\"; i testi sono in Windows-1252 (con --encoding utf-8 il testo è "
                       "convertito)";
  diagnostic.suggestion = "--encoding utf-8";
  // Every character of more than one byte written as its Windows-1252 byte,
  // when the code page holds each of them.
  Fix converted{"converti il testo da UTF-8 a Windows-1252", {}};
  // A second walk, from the first multi-byte character, turns each such character into its
  // Windows-1252 byte. Each sequence there has a length, because the first walk has already
  // returned on any that did not. If any character has no Windows-1252 byte, utf8_to_cp1252 throws
  // and the whole fix is dropped, so the fix converts all characters or none.
  for (std::size_t i = first; i < bytes.size();) {
    const std::size_t length = text::utf8_sequence(bytes, i)->length;
    if (length > 1) {
      TracedField character;
      character.span = span_at(bytes, i, i + length);
      try {
        converted.edits.push_back(
            replacing(text, character, text::utf8_to_cp1252(bytes.substr(i, length))));
      } catch (const std::invalid_argument&) {
        converted.edits.clear();
        break;
      }
    }
    i += length;
  }
  // The warning is given with or without the fix.
  if (!converted.edits.empty())
    diagnostic.fixes.push_back(std::move(converted));
  out.push_back(std::move(diagnostic));
}

}  // namespace scenario::diagnostics
