/*
 * Writes a check's diagnostics in a compiler-like layout or as JSON. For a person, each diagnostic
 * gives a FILE:LINE:COLUMN place, with its source line and a caret line under the field, then its
 * related places as notes and its fixes. A summary line of counts follows, which also says how
 * many diagnostics are shown and why the others are not. The JSON form writes the same diagnostics
 * as an array inside an object the caller has opened, followed by the counts. file_of gives both
 * forms the file name for a source text; kNone gives no file prefix in text and null in JSON.
 */
#include "tools/report/diagnostic_report.h"

#include <algorithm>

#include "diagnostics/fix_application.h"
#include "diagnostics/warnings.h"
#include "text/cp1252.h"
#include "text/shown_text.h"

namespace scenario::tools {
namespace {

using diagnostics::Diagnostic;
using diagnostics::Severity;

// Example: counted(1, "errore", "errori") gives "1 errore"; a count of 0 or 2 takes the plural.
std::string counted(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The pointer is into `names`, so it is only valid while `names` lives.
const std::string* file_of(records::SourceText text, const TextNames& names) {
  switch (text) {
    case records::SourceText::kLine:
      return &names.line;
    case records::SourceText::kRun:
      return &names.run;
    case records::SourceText::kNone:
      break;
  }
  return nullptr;
}

const char* severity_word(Severity severity) {
  switch (severity) {
    case Severity::kError:
      return "errore";
    case Severity::kWarning:
      return "avviso";
    case Severity::kNote:
      return "nota";
  }
  // Reached only for a value outside the enum's three cases.
  return "";
}

// The line under the source line: blanks (a tab where the line has one) up
// to the field, then ^ and a ~ for each further column of it.
std::string caret_line(const std::string& source_line, int first_column, int end_column,
                       const text::ShownLine& shown) {
  // Columns are 1-based byte columns, while shown.columns maps each byte index to its place on the
  // shown line, with one more entry for the line's end. column_of clamps a column below 1 to the
  // first byte and one beyond the line to its end.
  const std::size_t bytes = source_line.size();
  const auto column_of = [&](int column) {
    const std::size_t byte = static_cast<std::size_t>(std::max(column, 1) - 1);
    return shown.columns[std::min(byte, bytes)];
  };
  const int start = column_of(first_column);
  // The caret covers at least one place, even for an empty or reversed field.
  const int end = std::max(start + 1, column_of(end_column + 1));
  std::string caret;
  // Each byte before the field becomes as many blanks as it takes on the shown line. A tab stays a
  // tab, so that the caret lines up under the same tab expansion. Example: with one place per byte
  // (columns[i] is i), columns 3 to 5 give two blanks, then "^~~".
  for (std::size_t i = 0; i < bytes && shown.columns[i] < start; ++i) {
    caret +=
        source_line[i] == '\t'
            ? std::string("\t")
            : std::string(static_cast<std::size_t>(shown.columns[i + 1] - shown.columns[i]), ' ');
  }
  caret += '^';
  caret.append(static_cast<std::size_t>(end - start - 1), '~');
  return caret;
}

// FILE:LINE:COLUMN: WHAT, then the source line and its caret line (none
// without a source line).
void print_place(records::SourceText text, int line, int column, int end_column,
                 const std::optional<std::string>& source_line, const std::string& what,
                 const TextNames& names, std::ostream& out) {
  // Without a file there is no place prefix at all, and a line of 0 drops LINE:COLUMN and the
  // source line.
  if (const std::string* file = file_of(text, names)) {
    out << *file;
    if (line > 0)
      out << ':' << line << ':' << column;
    out << ": ";
  }
  out << what << '\n';
  if (line > 0 && source_line) {
    const text::ShownLine shown = text::shown_line(*source_line);
    out << shown.shown << '\n' << caret_line(*source_line, column, end_column, shown) << '\n';
  }
}

// A fix as "FILE:LINE:COLUMN: correzione: TITLE" at its first edit; when
// all its edits are on the diagnostic's line, that line as the fix leaves
// it, with a caret under what it writes.
void print_fix(const Diagnostic& diagnostic, const diagnostics::Fix& fix, const TextNames& names,
               std::ostream& out) {
  // A fix without edits prints nothing.
  if (fix.edits.empty())
    return;
  const diagnostics::TextEdit& first = fix.edits.front();
  const bool on_own_line =
      std::all_of(fix.edits.begin(), fix.edits.end(), [&](const diagnostics::TextEdit& edit) {
        return edit.text == diagnostic.text && edit.line == diagnostic.line &&
               edit.end_line == diagnostic.line;
      });
  std::optional<std::string> mended;
  // A fix that writes a line of its own is not shown as one line.
  if (on_own_line && fix.edits.size() == 1 &&
      first.new_text.find_first_of("\r\n") == std::string::npos) {
    diagnostics::TextEdit on_its_own = first;
    on_its_own.line = on_its_own.end_line = 1;
    mended = diagnostics::apply_edits(diagnostic.source_line, first.text, {&on_its_own, 1});
  }
  const std::string what = "correzione: " + fix.title;
  if (!mended) {
    print_place(first.text, first.line, first.column, first.end_column, std::nullopt, what, names,
                out);
    return;
  }
  const int written = static_cast<int>(first.new_text.size());
  // The caret spans the bytes the edit writes, and at least one column for an edit that only
  // deletes. Example: "abc" written at column 5 is marked from column 5 to 7.
  print_place(first.text, first.line, first.column, first.column + std::max(written, 1) - 1,
              *mended, what, names, out);
}

// These notes summarise repeated diagnostics. They sit in the list but are not counted among the
// diagnostics shown.
std::size_t fold_notes(const diagnostics::CheckOutcome& outcome) {
  return static_cast<std::size_t>(std::count_if(
      outcome.diagnostics.begin(), outcome.diagnostics.end(),
      [](const Diagnostic& d) { return d.id == diagnostics::warning_id::kRepeatedDiagnostics; }));
}

void file_member(records::SourceText text, const TextNames& names, JsonWriter& json) {
  const std::string* file = file_of(text, names);
  json.member("file", file != nullptr ? std::optional<std::string>(*file) : std::nullopt);
}

}  // namespace

std::size_t error_count(const diagnostics::CheckOutcome& outcome) {
  return outcome.found.errors;
}

// Example: "2 errori, 1 avviso", with the notes added only when there are some. When nothing was
// folded, left out or stopped, that is the whole summary.
std::string diagnostics_summary(const diagnostics::CheckOutcome& outcome) {
  const diagnostics::DiagnosticCounts& found = outcome.found;
  std::string summary = counted(found.errors, "errore", "errori") + ", " +
                        counted(found.warnings, "avviso", "avvisi");
  if (found.notes > 0)
    summary += ", " + counted(found.notes, "nota", "note");
  if (outcome.folded == 0 && outcome.left_out == 0 && !outcome.stopped)
    return summary;
  // How many of those are shown, and why not the others.
  const std::size_t notes = fold_notes(outcome);
  // Example: 12 listed entries, one of them a fold note that stands for 5 repeats, give "… in
  // tutto, 11 mostrati (5 ripetuti riassunti in una nota)".
  const std::size_t shown = outcome.diagnostics.size() - notes;
  summary += " in tutto, " + std::to_string(shown) + (shown == 1 ? " mostrato" : " mostrati");
  std::string why;
  if (outcome.folded > 0)
    why = std::to_string(outcome.folded) + " ripetuti riassunti in " +
          (notes == 1 ? std::string("una nota") : std::to_string(notes) + " note");
  if (outcome.left_out > 0)
    why += (why.empty() ? "" : ", ") + std::to_string(outcome.left_out) + " oltre i " +
           std::to_string(outcome.most_diagnostics) + " che il controllo elenca";
  if (!why.empty())
    summary += " (" + why + ")";
  if (outcome.stopped)
    summary += "; il controllo si è fermato dopo " + std::to_string(outcome.most_diagnostics) +
               " diagnostiche: i testi possono averne altre";
  return summary;
}

void print_diagnostics(const diagnostics::CheckOutcome& outcome, const TextNames& names,
                       std::ostream& out) {
  for (const Diagnostic& diagnostic : outcome.diagnostics) {
    std::string what = severity_word(diagnostic.severity);
    // A diagnostic with a code shows its number. A tool error has no code and shows its id in
    // brackets instead, and a warning or note without a code shows neither.
    if (diagnostic.code)
      what += ' ' + std::to_string(*diagnostic.code);
    else if (diagnostic.severity == Severity::kError)
      what += " [" + diagnostic.id + "]";  // a tool error: no code, its id
    what += ": " + diagnostic.message;
    print_place(diagnostic.text, diagnostic.line, diagnostic.column, diagnostic.end_column,
                diagnostic.source_line, what, names, out);
    for (const diagnostics::RelatedPlace& place : diagnostic.related) {
      print_place(place.text, place.line, place.column, place.end_column, place.source_line,
                  "nota: " + place.message, names, out);
    }
    for (const diagnostics::Fix& fix : diagnostic.fixes)
      print_fix(diagnostic, fix, names, out);
  }
  out << diagnostics_summary(outcome) << '\n';
}

void diagnostics_json(const diagnostics::CheckOutcome& outcome, const TextNames& names,
                      JsonWriter& json) {
  json.key("diagnostics");
  json.begin_array();
  // For each diagnostic the members file, line, column, end_column, severity, code, id, message
  // and suggestion are written, then the arrays related and fixes; code is null when the
  // diagnostic has none.
  for (const Diagnostic& diagnostic : outcome.diagnostics) {
    json.begin_object();
    const std::string* file = file_of(diagnostic.text, names);
    json.member("file", file != nullptr ? std::optional<std::string>(*file) : std::nullopt);
    json.member("line", diagnostic.line);
    json.member("column", diagnostic.column);
    json.member("end_column", diagnostic.end_column);
    json.member("severity", severity_word(diagnostic.severity));
    json.member("code",
                diagnostic.code ? std::optional<std::int64_t>(*diagnostic.code) : std::nullopt);
    json.member("id", diagnostic.id);
    json.member("message", diagnostic.message);
    json.member("suggestion", diagnostic.suggestion);
    json.key("related");
    json.begin_array();
    for (const diagnostics::RelatedPlace& place : diagnostic.related) {
      json.begin_object();
      file_member(place.text, names, json);
      json.member("line", place.line);
      json.member("column", place.column);
      json.member("end_column", place.end_column);
      json.member("message", place.message);
      json.end_object();
    }
    json.end_array();
    json.key("fixes");
    json.begin_array();
    for (const diagnostics::Fix& fix : diagnostic.fixes) {
      json.begin_object();
      json.member("title", fix.title);
      json.key("edits");
      json.begin_array();
      for (const diagnostics::TextEdit& edit : fix.edits) {
        json.begin_object();
        file_member(edit.text, names, json);
        json.member("line", edit.line);
        json.member("column", edit.column);
        json.member("end_line", edit.end_line);
        json.member("end_column", edit.end_column);
        // Only the edit text is converted from cp1252 to UTF-8 here, as JSON text is UTF-8.
        json.member("new_text", text::cp1252_to_utf8(edit.new_text));
        json.end_object();
      }
      json.end_array();
      json.end_object();
    }
    json.end_array();
    json.end_object();
  }
  json.end_array();
  // The counts come after the array, in the same object the caller opened.
  json.member("errors", static_cast<std::int64_t>(outcome.found.errors));
  json.member("warnings", static_cast<std::int64_t>(outcome.found.warnings));
  json.member("notes", static_cast<std::int64_t>(outcome.found.notes));
  json.member("folded", static_cast<std::int64_t>(outcome.folded));
  json.member("left_out", static_cast<std::int64_t>(outcome.left_out));
  json.key("stopped");
  json.boolean(outcome.stopped);
}

}  // namespace scenario::tools
