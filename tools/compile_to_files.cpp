#include "tools/compile_to_files.h"

#include <filesystem>

#include "authoring/author_compile.h"
#include "finish/memorizza_percorso.h"
#include "identity/file_names.h"
#include "platform/file_error.h"
#include "tools/author_input.h"
#include "tools/folders.h"

namespace scenario::tools {
namespace {

// An output file that is one of the author's texts would replace it.
void refuse_overwriting(const std::string& text, const std::string& output) {
  std::error_code error;
  if (std::filesystem::equivalent(text, output, error))
    throw platform::FileError(text, "è anche un file binario da scrivere (" + output +
                                        "); l'autore non perde il suo testo");
}

}  // namespace

CompileOutcome compile_author_texts(const CompileRequest& request) {
  // Both texts read before anything is made, so that a missing one leaves
  // no trace. The compiler reads them from memory: the author's files are
  // never changed.
  const authoring::AuthorScenario scenario =
      accepted("compile", authoring::read_author_scenario(request.line_text, request.run_text,
                                                          {request.line_id, request.train_number},
                                                          request.encoding));

  ensure_folder(request.out_folder);
  const identity::ScenarioFileNames out =
      identity::scenario_file_names(request.out_folder, request.line_id, request.train_number);
  for (const std::string& text : {request.line_text, request.run_text}) {
    for (const std::string& output : {out.line_data, out.scenario_table, out.cell_file})
      refuse_overwriting(text, output);
  }

  const authoring::CompiledScenario compiled =
      authoring::compile_author_scenario(scenario, request.write_line_data ? 1 : 0);
  const records::ScenarioRecords& records = compiled.records;
  CompileOutcome outcome;
  outcome.state = records.state;
  outcome.diagnostics = compiled.diagnostics;
  if (compiled.outcome != finish::Outcome::kComplete)
    return outcome;
  if (records.state.error_code != 0 && !request.write_on_error) {
    outcome.held_back = true;
    return outcome;
  }
  finish::write_binary_files(records, {out.line_data, out.scenario_table, out.cell_file});
  if (records.plan)
    outcome.files_written.push_back(out.line_data);
  outcome.files_written.push_back(out.scenario_table);
  outcome.files_written.push_back(out.cell_file);
  return outcome;
}

}  // namespace scenario::tools
