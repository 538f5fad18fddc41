/*
 * Gives the benchmarks the generated scenario's inputs: output file paths under a folder, both
 * description texts of a given length, and empty records carrying only the generated line id and
 * train number. All three use the same identity, so they agree with each other.
 */
#include "bench/generated_files.h"

#include "bench/generated_scenario.h"
#include "identity/file_names.h"

namespace scenario::bench {

finish::BinaryFiles generated_binary_files(const std::string& folder) {
  const identity::ScenarioFileNames names =
      identity::scenario_file_names(folder, kGeneratedLineId, kGeneratedTrainNumber);
  return {names.line_data, names.scenario_table, names.cell_file};
}

compiler::DescriptionTexts generated_description_texts(std::int32_t length) {
  GeneratedTexts texts = generate_texts(length);
  const identity::ScenarioFileNames names =
      identity::scenario_file_names(".", kGeneratedLineId, kGeneratedTrainNumber);
  return {compiler::DescriptionText{names.line_text, std::move(texts.line_text)},
          compiler::DescriptionText{names.run_text, std::move(texts.run_text)}};
}

records::ScenarioRecords generated_records() {
  records::ScenarioRecords records;
  records.line_id = kGeneratedLineId;
  records.train_number = kGeneratedTrainNumber;
  return records;
}

}  // namespace scenario::bench
