#include "tools/view/view_of_texts.h"

#include <filesystem>
#include <stdexcept>

#include "finish/memorizza_percorso.h"
#include "platform/files.h"
#include "tools/binary_inputs.h"
#include "tools/view/view_page.h"

namespace scenario::tools {

std::string write_view_of_texts(const lsp::ScenarioTexts& texts) {
  records::ScenarioRecords records;
  std::int32_t write_line_data = 1;
  const compiler::DescriptionTexts description{
      compiler::DescriptionText{texts.line_id + "_linea.txt", texts.line_text},
      compiler::DescriptionText{texts.line_id + "_" + texts.train_number + "-.txt",
                                texts.run_text}};
  if (finish::compile_and_complete(records, description, write_line_data) ==
      finish::Outcome::kNoTrack)
    throw std::runtime_error("il testo della linea non dà un binario: non c'è niente da mostrare");
  const CompiledScenario scenario{records.header, records.cells, records.plan};
  const std::string page = view_page(scenario);
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "scenario_tool";
  std::filesystem::create_directories(folder);
  const std::string path = (folder / (texts.line_id + "_" + texts.train_number + ".html")).string();
  platform::replace_file(path, [&](platform::OutputFile& file) { file.write(page); });
  return path;
}

}  // namespace scenario::tools
