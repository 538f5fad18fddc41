#include "tools/compile_to_files.h"

#include <array>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>

#include "authoring/author_compile.h"
#include "diagnostics/severity_policy.h"
#include "finish/memorizza_percorso.h"
#include "identity/file_names.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/filesystem_path.h"
#include "platform/folder_lock.h"
#include "platform/processor_placement.h"
#include "platform/user_file.h"
#include "tools/author_input.h"
#include "tools/command_line.h"
#include "tools/folders.h"

namespace scenario::tools {
namespace {

// An output file that is one of the author's texts would replace it.
void refuse_overwriting(const std::string& text, const std::string& output) {
  std::error_code error;
  if (std::filesystem::equivalent(platform::filesystem_path(text),
                                  platform::filesystem_path(output), error))
    throw platform::FileError(text, "è anche un file binario da scrivere (" + output +
                                        "); l'autore non perde il suo testo");
}

// The binary files written, under the folder's lock, as the installer
// writes its own (a compile or installation of another scenario into the
// same folder never mixes its files with these), but each first under a
// temporary name: they take their targets' places, in the installer's
// order, only once `take_places` says they may. Returns whether they did.
bool write_as_one_act(const std::string& folder, const records::ScenarioRecords& records,
                      const finish::BinaryFiles& files, const std::function<bool()>& take_places) {
  const std::array<const std::string*, 3> paths = {&files.line_data, &files.scenario_table,
                                                   &files.cell_file};
  for (const std::string* path : paths)
    platform::check_path_length(*path);
  const platform::FolderLock lock(folder, platform::kFolderLockWait);
  platform::remove_leftover_temporaries(paths);
  // The check holds the other processor: the plan is walked once, here.
  std::vector<platform::PendingFile> pending =
      finish::prepare_binary_files(records, files, records::PlanWalks::kOne);
  if (!take_places())
    return false;
  for (platform::PendingFile& file : pending)
    file.commit();
  return true;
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
  const std::int32_t write_line_data = request.write_line_data ? 1 : 0;

  // The check runs beside the compile and the writing of the files, which
  // take their places only once it has found nothing that holds them back:
  // on two cores the check then costs hardly more than the compile alone.
  // Its thread is placed on the other processor at once, not queued behind
  // this one (platform/processor_placement.h).
  std::packaged_task<diagnostics::CheckOutcome()> check([&] {
    return authoring::check_author_scenario(scenario, authoring::kMostDiagnostics, write_line_data);
  });
  std::future<diagnostics::CheckOutcome> checking = check.get_future();
  std::jthread checker(std::move(check));
  platform::place_on_another_processor(checker);
  const authoring::CompiledScenario compiled =
      authoring::compile_author_records(scenario, write_line_data);
  const records::ScenarioRecords& records = compiled.records;
  CompileOutcome outcome;
  outcome.state = records.state;
  const auto diagnostics = [&]() -> const diagnostics::CheckOutcome& {
    if (checking.valid())
      outcome.diagnostics = checking.get();
    return outcome.diagnostics;
  };
  const auto refused = [&] {
    return records.state.error_code != 0 || diagnostics::tool_error_count(diagnostics()) > 0;
  };
  if (compiled.outcome != finish::Outcome::kComplete) {
    diagnostics();
    return outcome;
  }
  if (records.state.error_code != 0 && !request.write_on_error) {
    diagnostics();
    outcome.held_back = true;
    return outcome;
  }
  // A folder still to be made is made only for files that are written.
  std::error_code no_folder;
  if (!request.write_on_error &&
      !std::filesystem::is_directory(platform::filesystem_path(request.out_folder), no_folder) &&
      refused()) {
    outcome.held_back = true;
    return outcome;
  }
  // The diagnostics are the author's whatever happens to the files: a file
  // that cannot be written is told after them.
  try {
    ensure_folder(request.out_folder);
    const identity::ScenarioFileNames out =
        identity::scenario_file_names(request.out_folder, request.line_id, request.train_number);
    const std::vector<std::string> outputs = {out.line_data, out.scenario_table, out.cell_file};
    for (const std::string& output : outputs) {
      for (const std::string& text : {request.line_text, request.run_text})
        refuse_overwriting(text, output);
      if (records.plan || output != out.line_data)
        platform::refuse_unreplaceable(output);
    }
    const bool written = write_as_one_act(request.out_folder, records,
                                          {out.line_data, out.scenario_table, out.cell_file},
                                          [&] { return request.write_on_error || !refused(); });
    if (!written) {
      outcome.held_back = true;
      return outcome;
    }
    if (records.plan)
      outcome.files_written.push_back(out.line_data);
    outcome.files_written.push_back(out.scenario_table);
    outcome.files_written.push_back(out.cell_file);
  } catch (const platform::FileError& error) {
    outcome.write_failure = error;
  }
  diagnostics();
  return outcome;
}

}  // namespace scenario::tools
