// Times the language server from a change of one open text to the
// publication of the diagnostics of both: on the built-in scenario and on
// the generated 1000 km one, clean and with faults planted in the run or in
// the line alone (bench/faulty_scenario.h), each for an edit of the run
// text and, at 1000 km, of the line text. In this process (the editor's
// pipe and the debounce time aside: the change is handed to the server and
// what is due published at once). Each round changes one field of the
// edited text back and forth, so that every round checks anew.
// Prints one line per case: name, edited text ("corsa" or "linea"),
// rounds, median and slowest in ms, tab-separated.
//
//   scenario_lsp_latency [ROUNDS]

#include <algorithm>
#include <chrono>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/faulty_scenario.h"
#include "bench/generated_scenario.h"
#include "line/builtin_line.h"
#include "lsp/language_server.h"
#include "lsp/uri.h"
#include "run/builtin_run_text.h"
#include "text/cp1252.h"
#include "text/line_list.h"

namespace {

using scenario::lsp::LanguageServer;
using Json = nlohmann::json;

enum class Edited { kRun, kLine };

void measure(const std::string& name, const std::string& line_id, const std::string& train,
             const std::string& line_text, const std::string& run_text, Edited edited, int rounds) {
  std::ostringstream sink;
  scenario::lsp::MessageWriter writer(sink);
  LanguageServer server(writer, {std::chrono::milliseconds(0), "bench", {}});
  const auto send = [&](const Json& message) {
    server.receive({scenario::lsp::ReadOutcome::Kind::kMessage, message.dump(), {}},
                   LanguageServer::Clock::now());
  };
  const std::string folder = "/bench/";
  const std::string run_uri = scenario::lsp::uri_of_path(folder + line_id + "_" + train + "-.txt");
  const std::string line_uri = scenario::lsp::uri_of_path(folder + line_id + "_linea.txt");
  send({{"jsonrpc", "2.0"}, {"id", 1}, {"method", "initialize"}, {"params", Json::object()}});
  for (const auto& [uri, text] : {std::pair{line_uri, line_text}, std::pair{run_uri, run_text}}) {
    send({{"jsonrpc", "2.0"},
          {"method", "textDocument/didOpen"},
          {"params",
           {{"textDocument",
             {{"uri", uri}, {"version", 1}, {"text", scenario::text::cp1252_to_utf8(text)}}}}}});
  }
  server.publish_due(LanguageServer::Clock::now());
  // The edited text's last line: a blank before its first character, put
  // and taken away.
  const std::string& edited_text = edited == Edited::kRun ? run_text : line_text;
  const std::string& edited_uri = edited == Edited::kRun ? run_uri : line_uri;
  const std::size_t last_line =
      static_cast<std::size_t>(std::count(edited_text.begin(), edited_text.end(), '\n') - 1);
  std::vector<double> times;
  for (int round = 0; round < rounds; ++round) {
    const auto start = LanguageServer::Clock::now();
    send({{"jsonrpc", "2.0"},
          {"method", "textDocument/didChange"},
          {"params",
           {{"textDocument", {{"uri", edited_uri}, {"version", round + 2}}},
            {"contentChanges", Json::array({{{"range",
                                              {{"start", {{"line", last_line}, {"character", 0}}},
                                               {"end", {{"line", last_line}, {"character", 0}}}}},
                                             {"text", round % 2 == 0 ? " " : ""}}})}}}});
    server.publish_due(LanguageServer::Clock::now());
    times.push_back(
        std::chrono::duration<double, std::milli>(LanguageServer::Clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  std::cout << name << '\t' << (edited == Edited::kRun ? "corsa" : "linea") << '\t' << rounds
            << '\t' << times[times.size() / 2] << '\t' << times.back() << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
  using scenario::bench::FaultedText;
  const int rounds = argc > 1 ? std::max(1, std::stoi(argv[1])) : 10;
  measure("predefinito", "Velbrio_Dolvena", "30527",
          scenario::text::render_lines(scenario::line::builtin_line()),
          scenario::text::render_lines(scenario::run::builtin_run_text()), Edited::kRun, rounds);
  const scenario::bench::GeneratedTexts generated =
      scenario::bench::generate_texts(scenario::bench::kLongestGeneratedLine);
  for (const Edited edited : {Edited::kRun, Edited::kLine}) {
    measure("generato 1000 km", "Linea_Generata", "10000", generated.line_text, generated.run_text,
            edited, rounds);
  }
  for (const FaultedText where : {FaultedText::kRun, FaultedText::kLine}) {
    scenario::bench::PlantedFaults planted;
    const scenario::bench::GeneratedTexts faulty =
        scenario::bench::with_planted_faults(generated, planted, where);
    const std::string name =
        "generato 1000 km, " + std::to_string(planted.errors + planted.misspelt_rows) +
        (where == FaultedText::kRun ? " guasti nella corsa" : " guasti nella linea");
    for (const Edited edited : {Edited::kRun, Edited::kLine}) {
      measure(name, "Linea_Generata", "10000", faulty.line_text, faulty.run_text, edited, rounds);
    }
  }
  return 0;
}
