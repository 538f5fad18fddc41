/*
 * Compiles an author's scenario in two independent passes over the same texts.
 * compile_author_records runs the compile and finishing pass into fresh records, and
 * check_author_scenario runs the diagnostic checker. compile_author_scenario runs both and
 * attaches the diagnostics to the compiled result.
 */
#include "authoring/author_compile.h"

namespace scenario::authoring {

diagnostics::CheckOutcome check_author_scenario(const AuthorScenario& scenario,
                                                std::size_t most_diagnostics,
                                                std::int32_t write_line_data) {
  // most_diagnostics is handed to the checker as its limit; note that its position among the
  // parameters differs from compile_author_scenario's.
  return diagnostics::check_scenario({scenario.line_text, scenario.run_text, scenario.line_id_bytes,
                                      scenario.train_number_bytes, write_line_data},
                                     most_diagnostics);
}

CompiledScenario compile_author_scenario(const AuthorScenario& scenario,
                                         std::int32_t write_line_data,
                                         std::size_t most_diagnostics) {
  // The records come first and the checker runs afterwards on the same scenario, and neither pass
  // reads the other's result.
  CompiledScenario compiled = compile_author_records(scenario, write_line_data);
  compiled.diagnostics = check_author_scenario(scenario, most_diagnostics, write_line_data);
  return compiled;
}

CompiledScenario compile_author_records(const AuthorScenario& scenario,
                                        std::int32_t write_line_data) {
  CompiledScenario compiled;
  // The identity bytes are placed in the records before the compile, as given, with no
  // character-set conversion here.
  compiled.records.line_id = scenario.line_id_bytes;
  compiled.records.train_number = scenario.train_number_bytes;
  const compiler::DescriptionTexts texts{
      compiler::DescriptionText{scenario.line_path, scenario.line_text},
      compiler::DescriptionText{scenario.run_path, scenario.run_text}};
  // A local copy is passed, so whatever the compile does with j never reaches the caller's
  // argument.
  std::int32_t j = write_line_data;
  compiled.outcome = finish::compile_and_complete(compiled.records, texts, j);
  return compiled;
}

}  // namespace scenario::authoring
