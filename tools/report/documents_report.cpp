/*
 * Reports the outcome of `documents` in the same two forms as `compile`. The person's form lists
 * the files written on `out`, and on `err` the diagnostics (only when the texts record an error
 * code or there are tool errors) and the refusal, if any. The JSON form puts the compile state
 * members, refusal, files and diagnostics into one object.
 */
#include "tools/report/documents_report.h"

#include "diagnostics/severity_policy.h"
#include "tools/report/compile_report.h"
#include "tools/report/diagnostic_report.h"
#include "tools/report/json_writer.h"

namespace scenario::tools {

void print_documents_report(const DocumentsOutcome& outcome, const app::AuthorTexts& texts,
                            std::ostream& out, std::ostream& err) {
  for (const std::string& file : outcome.files_written)
    out << "scritto " << file << '\n';
  // When nothing was written this line stands in place of the list, even when a refusal follows on
  // `err`.
  if (outcome.files_written.empty())
    out << "nessun documento scritto (quelli già presenti restano come erano)\n";
  if (outcome.state.error_code != 0 || diagnostics::tool_error_count(outcome.diagnostics) > 0)
    print_diagnostics(outcome.diagnostics, {texts.line_text, texts.run_text}, err);
  if (outcome.refusal)
    err << *outcome.refusal << '\n';
}

void print_documents_json(const DocumentsOutcome& outcome, const app::AuthorTexts& texts,
                          std::ostream& out) {
  JsonWriter json(out);
  json.begin_object();
  compile_state_json(outcome.state, texts, json);
  // The refusal is null when there is none; it goes between the state members and the files.
  json.member("refusal", outcome.refusal);
  files_and_diagnostics_json(outcome.files_written, outcome.diagnostics, texts, json);
  json.end_object();
  out << '\n';
}

}  // namespace scenario::tools
