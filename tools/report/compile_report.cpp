/*
 * Writes the outcome of `compile` in two forms, for a person or as JSON. The person's form sends
 * the diagnostics and any write failure to `err`, and the files written, with a line on what they
 * hold or why none were written, to `out`. The JSON form builds a single object from
 * compile_state_json and files_and_diagnostics_json. These two write members into an object the
 * caller has already opened, which lets documents_report build its object from them too.
 */
#include "tools/report/compile_report.h"

#include "diagnostics/severity_policy.h"
#include "records/kilometre_text.h"
#include "tools/report/diagnostic_report.h"
#include "tools/report/error_json.h"
#include "tools/report/json_writer.h"

namespace scenario::tools {

void print_compile_report(const CompileOutcome& outcome, const app::AuthorTexts& texts,
                          std::ostream& out, std::ostream& err) {
  // Diagnostics are printed only when there are some, so a clean compile prints no summary line on
  // `err`.
  if (!outcome.diagnostics.diagnostics.empty())
    print_diagnostics(outcome.diagnostics, {texts.line_text, texts.run_text}, err);
  const std::int32_t code = outcome.state.error_code;
  if (outcome.write_failure) {
    err << "scenario_tool: " << outcome.write_failure->path() << ": "
        << outcome.write_failure->reason() << '\n';
  }
  for (const std::string& file : outcome.files_written)
    out << "scritto " << file << '\n';
  const std::size_t tool_errors = diagnostics::tool_error_count(outcome.diagnostics);
  // A recorded error code takes precedence: files written with a code hold that error, as the
  // installer would write it. Only when there is no code do tool errors give the second message,
  // that the lines in error are left out.
  if (!outcome.files_written.empty() && code != 0) {
    out << "i file binari sono incompleti: vi è registrato l'errore " << code
        << ", come li scriverebbe l'installatore\n";
  } else if (!outcome.files_written.empty() && tool_errors > 0) {
    out << "i file binari sono scritti come li scriverebbe l'installatore, senza ciò che le righe "
           "in errore dicono\n";
  }
  // A held-back outcome wrote nothing. The reason given is the recorded code when there is one,
  // otherwise the tool errors, together with the hint about --write-on-error.
  if (outcome.held_back) {
    out << "nessun file binario scritto: "
        << (code != 0 ? "è registrato l'errore " + std::to_string(code)
                      : std::string("i testi hanno errori che l'installatore non registra ma che "
                                    "perdono ciò che vi è scritto"))
        << " (quelli già presenti restano come erano; con --write-on-error sono scritti come li "
           "scrive l'installatore)\n";
  } else if (outcome.files_written.empty()) {
    out << "nessun file binario scritto (quelli già presenti restano come erano)\n";
  }
}

void compile_state_json(const records::CompileState& state, const app::AuthorTexts& texts,
                        JsonWriter& json) {
  json.member("code", state.error_code);
  // Without an error the five members are still written, as null, so that the object always has
  // the same keys.
  if (state.error_code == 0) {
    for (const char* name : {"position", "km", "file", "line", "meaning"}) {
      json.key(name);
      json.null();
    }
    return;
  }
  const app::ErrorReport report = app::error_report(state, texts);
  json.member("position", report.position);
  std::optional<std::string> km;
  // The km member is the kilometre text of the position, and is null when the report has no
  // position.
  if (report.position)
    km = records::kilometre_text(*report.position);
  json.member("km", km);
  json.member("file", report.file);
  json.member("line", report.line);
  json.member("meaning", report.meaning);
}

void files_and_diagnostics_json(const std::vector<std::string>& files,
                                const diagnostics::CheckOutcome& diagnostics,
                                const app::AuthorTexts& texts, JsonWriter& json) {
  json.key("files");
  json.begin_array();
  for (const std::string& file : files)
    json.string(file);
  json.end_array();
  diagnostics_json(diagnostics, {texts.line_text, texts.run_text}, json);
}

void print_compile_json(const CompileOutcome& outcome, const app::AuthorTexts& texts,
                        std::ostream& out) {
  JsonWriter json(out);
  json.begin_object();
  compile_state_json(outcome.state, texts, json);
  // The members therefore come in this order: code, position, km, file, line, meaning, files, then
  // the diagnostics members, with error last when a write failed.
  files_and_diagnostics_json(outcome.files_written, outcome.diagnostics, texts, json);
  if (outcome.write_failure)
    file_error_json(*outcome.write_failure, json);
  json.end_object();
  out << '\n';
}

}  // namespace scenario::tools
