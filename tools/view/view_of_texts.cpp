/*
 * Compiles a line text and a run text in memory with finish::compile_and_complete, builds the view
 * page from the records it fills, and writes that page into a scenario_tool folder under the
 * system's temporary folder. Compiling comes first and may throw when there is no track, so a
 * failed compile creates no folder and no file.
 */
#include "tools/view/view_of_texts.h"

#include <filesystem>
#include <stdexcept>

#include "authoring/binary_inputs.h"
#include "finish/memorizza_percorso.h"
#include "identity/file_names.h"
#include "platform/files.h"
#include "tools/view/view_page.h"

namespace scenario::tools {

std::string write_view_of_texts(const lsp::ScenarioTexts& texts) {
  records::ScenarioRecords records;
  std::int32_t write_line_data = 1;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "scenario_tool";
  // Named as if they stood in the page's folder: the names serve only the
  // compile's messages.
  const identity::ScenarioFileNames names =
      identity::scenario_file_names(folder.string(), texts.line_id, texts.train_number);
  const compiler::DescriptionTexts description{
      compiler::DescriptionText{names.line_text, texts.line_text},
      compiler::DescriptionText{names.run_text, texts.run_text}};
  if (finish::compile_and_complete(records, description, write_line_data) ==
      finish::Outcome::kNoTrack)
    throw std::runtime_error("il testo della linea non dà un binario: non c'è niente da mostrare");
  // Stays empty when the compile gives no plan, and the data then holds "plan":null.
  std::optional<records::PlanArray> plan;
  if (records.plan)
    plan = records.plan->array();
  const authoring::CompiledFiles scenario{records.header, records.cells, std::move(plan)};
  const std::string page = view_page(scenario);
  // create_directories does nothing when the folder already exists, so repeated views reuse it.
  std::filesystem::create_directories(folder);
  // A line "L1" with train "123" gives L1_123.html, so each line and train pair overwrites its own
  // earlier page.
  const std::string path = (folder / (texts.line_id + "_" + texts.train_number + ".html")).string();
  platform::replace_file(path, [&](platform::OutputFile& file) { file.write(page); });
  return path;
}

}  // namespace scenario::tools
