/*
 * Formats a compile error recorded in CompileState as text for people. compile_error_message
 * writes the installer's one-line message, either from the state alone or from an explained
 * Diagnostic. error_report gathers code, position, blamed file, line and meaning into a report,
 * and author_error_message prints that report in "FILE:LINE:" form. Both paths take the meaning
 * from the error code catalogue through meaning_of.
 */
#include "app/compile_error_message.h"

#include "compiler/error_codes.h"
#include "records/kilometre_text.h"

namespace scenario::app {
namespace {

// Returns "" when no text was being read; otherwise, for example, " (testo della corsa, riga 12)",
// with the line left out when it is 0 or less.
std::string source_of(const records::CompileState& state) {
  std::string source;
  switch (state.text) {
    case records::SourceText::kNone:
      return "";
    case records::SourceText::kLine:
      source = "testo della linea";
      break;
    case records::SourceText::kRun:
      source = "testo della corsa";
      break;
  }
  if (state.line > 0) {
    source += ", riga " + std::to_string(state.line);
  }
  return " (" + source + ")";
}

// The catalogue's meaning, followed by what the compiler's trap caught.
std::string meaning_of(const records::CompileState& state) {
  // A code missing from the catalogue still gets a meaning, so a message is never left without
  // one.
  const compiler::ErrorCode* code = compiler::find_error_code(state.error_code);
  std::string text = code != nullptr ? std::string(code->meaning) : "codice sconosciuto";
  if (!state.detail.empty())
    text += " (" + state.detail + ")";
  return text;
}

}  // namespace

// For example, "prog: errore 13 alla posizione 10050 m (testo della linea, riga 4): ...".
std::string compile_error_message(const std::string& program_name,
                                  const records::CompileState& state,
                                  const diagnostics::Diagnostic* explained) {
  std::string message = program_name + ": errore " + std::to_string(state.error_code) +
                        " alla posizione " + std::to_string(state.error_position) + " m";
  if (explained == nullptr)
    return message + source_of(state) + ": " + meaning_of(state);
  // The explained place is printed only when it names a text and a positive line, and then it
  // includes the column.
  if (explained->text != records::SourceText::kNone && explained->line > 0) {
    message += std::string(" (testo della ") +
               (explained->text == records::SourceText::kLine ? "linea" : "corsa") + ", riga " +
               std::to_string(explained->line) + ", colonna " + std::to_string(explained->column) +
               ")";
  }
  return message + ": " + explained->message;
}

ErrorReport error_report(const records::CompileState& state, const AuthorTexts& texts) {
  ErrorReport report;
  report.code = state.error_code;
  const compiler::ErrorCode* code = compiler::find_error_code(state.error_code);
  // Only codes that record their own position report it; for the others the position stays empty.
  if (code != nullptr && code->own_position)
    report.position = state.error_position;
  // The text the code blames, or for codes of either text the one that was
  // being read.
  compiler::Blame blame = code != nullptr ? code->blame : compiler::Blame::kNone;
  // For a code of either text, the blame follows state.text, and with no text being read no file
  // is named.
  if (blame == compiler::Blame::kTextBeingRead) {
    blame = state.text == records::SourceText::kLine  ? compiler::Blame::kLineText
            : state.text == records::SourceText::kRun ? compiler::Blame::kRunText
                                                      : compiler::Blame::kNone;
  }
  if (blame == compiler::Blame::kLineText)
    report.file = texts.line_text;
  else if (blame == compiler::Blame::kRunText)
    report.file = texts.run_text;
  // A line number is kept only alongside a file name, so "FILE:LINE" never appears without its
  // file.
  if (report.file && state.line > 0)
    report.line = state.line;
  report.meaning = meaning_of(state);
  return report;
}

// For a report with no file and no position, this gives just "errore 2: MEANING".
std::string author_error_message(const ErrorReport& report) {
  std::string message;
  if (report.file) {
    message = *report.file;
    if (report.line)
      message += ":" + std::to_string(*report.line);
    message += ": ";
  }
  message += "errore " + std::to_string(report.code);
  if (report.position)
    message += " a km " + records::kilometre_text(*report.position);
  return message + ": " + report.meaning;
}

}  // namespace scenario::app
