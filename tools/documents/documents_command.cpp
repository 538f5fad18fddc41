/*
 * Builds the three paper documents of a run (train sheet, slow order and notes) from the author's
 * line text and run text. The command line is checked against a fixed grammar, and every input
 * text is read before anything else happens. The texts are then compiled the same way `compile`
 * compiles them. A recorded error, a time refusal or a document refusal ends the run with the
 * outcome's diagnostics or reason and no file written. Otherwise all three output names are
 * checked before the first is written. The outcome is then printed as JSON or as a report, and the
 * exit code depends only on whether any file was written.
 */
#include "tools/documents/documents_command.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

#include "authoring/author_compile.h"
#include "authoring/author_scenario.h"
#include "authoring/input_limits.h"
#include "diagnostics/severity_policy.h"
#include "finish/memorizza_percorso.h"
#include "identity/file_names.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/filesystem_path.h"
#include "platform/user_file.h"
#include "text/cp1252.h"
#include "text/line_list.h"
#include "tools/author_input.h"
#include "tools/command_line.h"
#include "tools/documents/document_refusal.h"
#include "tools/documents/run_documents.h"
#include "tools/documents/time_refusal.h"
#include "tools/exit_codes.h"
#include "tools/folders.h"
#include "tools/report/documents_report.h"

namespace scenario::tools {
namespace {

// Nine valued options, one flag and exactly two positional arguments: the line text first and the
// run text second.
const CommandSpec kGrammar{
    .name = "documents",
    .options = {{"--line-id"},
                {"--train"},
                {"--encoding"},
                {"--out"},
                {"--notes"},
                {"--classification"},
                {"--blocked-mass"},
                {"--rank"},
                {"--legend-note"}},
    .flags = {"--json"},
    .arguments = 2,
};

// A value of the command line as Windows-1252 bytes.
std::string cp1252_value(const std::string& option, const std::string& value) {
  // A value the conversion cannot encode becomes a UsageError naming the option and the value, so
  // the user sees which option failed.
  try {
    return text::utf8_to_cp1252(value);
  } catch (const std::invalid_argument& error) {
    throw UsageError("documents: " + option + " non rappresentabile in Windows-1252: " + value +
                     " (" + error.what() + ")");
  }
}

// A text for the train sheet: one line of it.
std::string sheet_text(const std::string& option, const std::string& value) {
  // A CR or LF is refused before conversion, because each of these values fills a one-line cell of
  // the sheet; the test shows "prima\nseconda" ending as a usage error.
  if (value.find_first_of("\r\n") != std::string::npos)
    throw UsageError("documents: " + option + " deve stare su una riga: " + value);
  return cp1252_value(option, value);
}

// An option that is not given leaves its field as SheetOptions holds it, and the sheet uses that
// value.
SheetOptions sheet_options(const CommandLine& command) {
  SheetOptions options;
  if (const auto value = command.value("--classification"))
    options.classification = sheet_text("--classification", *value);
  if (const auto value = command.value("--blocked-mass"))
    options.blocked_mass = sheet_text("--blocked-mass", *value);
  if (const auto value = command.value("--rank"))
    options.rank = sheet_text("--rank", *value);
  if (const auto value = command.value("--legend-note"))
    options.legend_note = sheet_text("--legend-note", *value);
  return options;
}

// A document that is one of the author's texts would replace it.
void refuse_overwriting(const std::vector<std::string>& texts, const std::string& output) {
  for (const std::string& text : texts) {
    // With the error_code overload, a failed comparison reports an error instead of throwing, so
    // only a confirmed match with an input refuses the output.
    std::error_code error;
    if (std::filesystem::equivalent(platform::filesystem_path(text),
                                    platform::filesystem_path(output), error))
      throw platform::FileError(text, "è anche un documento da scrivere (" + output +
                                          "); l'autore non perde il suo testo");
  }
}

DocumentsOutcome make_documents(const CommandLine& command) {
  const std::string& line_text = command.arguments()[0];
  const std::string& run_text = command.arguments()[1];
  const authoring::Identity identity = identity_option("documents", command);
  const std::string& line_id = identity.line_id;
  const std::string& train = identity.train_number;
  // Without --out the documents go to the current directory.
  const std::string out_folder = command.value("--out").value_or(".");

  DocumentChoices choices{.run_text = run_text, .sheet = sheet_options(command), .notes = {}};
  // Every text read before anything is made; the author's files are never
  // changed.
  const authoring::AuthorScenario scenario = accepted(
      "documents", authoring::read_author_scenario(line_text, run_text, {line_id, train},
                                                   encoding_option(command.value("--encoding"))));
  // Every file the author supplied is collected here, so refuse_overwriting can protect each of
  // them, including the notes.
  std::vector<std::string> inputs = {line_text, run_text};
  if (const auto notes = command.value("--notes")) {
    // The notes are read with their size limit before compiling, so an unreadable notes file stops
    // the command before any document is built.
    choices.notes = NotesText{*notes, platform::read_user_file(*notes, authoring::kNotesLimit)};
    inputs.push_back(*notes);
  }

  DocumentsOutcome outcome;
  // Compiled as `compile` compiles, line data included, so that a text it
  // refuses is refused here too, with the same diagnostics.
  const authoring::CompiledScenario compiled = authoring::compile_author_scenario(scenario, 1);
  const records::ScenarioRecords& records = compiled.records;
  outcome.state = records.state;
  outcome.diagnostics = compiled.diagnostics;
  // An error stops here with the compiler's diagnostics and an empty files_written, which
  // run_documents_command maps to kExitErrorRecorded.
  if (records.state.error_code != 0 || diagnostics::tool_error_count(compiled.diagnostics) > 0)
    return outcome;
  // A scenario with no recorded error is expected to be complete; anything else breaks that rule
  // and is treated as a program fault, not as user input.
  if (compiled.outcome != finish::Outcome::kComplete)
    throw std::logic_error("the records are not complete and no error was recorded");
  if (const auto refusal = refusal_of_times(compiled.diagnostics, run_text)) {
    outcome.refusal = *refusal;
    return outcome;
  }

  RunDocuments documents;
  // A DocumentRefusal (a name wider than its cell, a sheet that is too long) turns into the
  // outcome's reason before the output folder is created, so a refused run leaves no folder
  // behind.
  try {
    documents = run_documents(records, choices);
  } catch (const DocumentRefusal& refusal) {
    outcome.refusal = refusal.what();
    return outcome;
  }

  ensure_folder(out_folder);
  const identity::ScenarioFileNames names =
      identity::scenario_file_names(out_folder, line_id, train);
  // Every document's name checked before any is written: all three or none.
  for (const std::string& output : {names.train_sheet, names.slow_order, names.notes}) {
    refuse_overwriting(inputs, output);
    platform::refuse_unreplaceable(output);
  }
  // Each name is recorded only after its write returns, so files_written lists exactly what is on
  // disk, in the order the report prints it.
  text::write_lines(names.train_sheet, documents.train_sheet);
  outcome.files_written.push_back(names.train_sheet);
  text::write_lines(names.slow_order, documents.slow_order);
  outcome.files_written.push_back(names.slow_order);
  text::write_lines(names.notes, documents.notes);
  outcome.files_written.push_back(names.notes);
  return outcome;
}

}  // namespace

int run_documents_command(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  // A command line that does not fit the grammar, such as one with a single argument, ends in a
  // usage error before any file is read.
  const CommandLine command(kGrammar, args);
  const DocumentsOutcome outcome = make_documents(command);
  const app::AuthorTexts texts{command.arguments()[0], command.arguments()[1]};
  if (command.has("--json"))
    print_documents_json(outcome, texts, out);
  else
    print_documents_report(outcome, texts, out, err);
  // Success is defined by written files alone: errors, time refusals and document refusals all
  // leave the list empty.
  return outcome.files_written.empty() ? kExitErrorRecorded : kExitOk;
}

}  // namespace scenario::tools
