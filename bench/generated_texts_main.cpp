// Writes the texts of the generated scenario of a line of LENGTH metres into
// FOLDER as linea.txt and corsa.txt, for timing scenario_tool on them by
// hand. With "run" or "line", the faults the bench plants in that text are
// planted too (bench/faulty_scenario.h).
//
//   scenario_generated_texts FOLDER LENGTH [run|line]

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "bench/faulty_scenario.h"
#include "platform/files.h"

int main(int argc, char** argv) {
  using namespace scenario;
  if (argc < 3 || argc > 4) {
    std::cerr << "uso: scenario_generated_texts CARTELLA LUNGHEZZA [run|line]\n";
    return 2;
  }
  try {
    bench::GeneratedTexts texts = bench::generate_texts(std::stoi(argv[2]));
    if (argc == 4) {
      const std::string_view half = argv[3];
      if (half != "run" && half != "line")
        throw std::invalid_argument("run o line, non " + std::string(half));
      bench::PlantedFaults planted;
      texts = bench::with_planted_faults(
          std::move(texts), planted,
          half == "run" ? bench::FaultedText::kRun : bench::FaultedText::kLine);
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const auto& [name, content] :
         {std::pair{"linea.txt", &texts.line_text}, std::pair{"corsa.txt", &texts.run_text}}) {
      platform::replace_file((folder / name).string(),
                             [&](platform::OutputFile& out) { out.write(*content); });
    }
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "scenario_generated_texts: " << error.what() << '\n';
    return 1;
  }
}
