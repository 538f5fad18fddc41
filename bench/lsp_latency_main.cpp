// Times the language server from a change of the run text to the
// publication of the diagnostics of both open texts: on the built-in
// scenario and on the generated 1000 km one, in this process (the editor's
// pipe and the debounce time aside: the change is handed to the server and
// what is due published at once). Each round changes one field of the run
// text back and forth, so that every round checks anew.
// Prints one line per scenario: name, rounds, median and slowest in ms.
//
//   scenario_lsp_latency [ROUNDS]

#include <algorithm>
#include <chrono>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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

void measure(const std::string& name, const std::string& line_id, const std::string& train,
             const std::string& line_text, const std::string& run_text, int rounds) {
  std::ostringstream sink;
  scenario::lsp::MessageWriter writer(sink);
  LanguageServer server(writer, {std::chrono::milliseconds(0), "bench", {}});
  const auto send = [&](const Json& message) {
    server.receive({scenario::lsp::ReadOutcome::Kind::kMessage, message.dump(), {}},
                   LanguageServer::Clock::now());
  };
  const std::string folder = "/bench/";
  const std::string run_uri = scenario::lsp::uri_of_path(folder + line_id + "_" + train + "-.txt");
  send({{"jsonrpc", "2.0"}, {"id", 1}, {"method", "initialize"}, {"params", Json::object()}});
  for (const auto& [uri, text] :
       {std::pair{scenario::lsp::uri_of_path(folder + line_id + "_linea.txt"), line_text},
        std::pair{run_uri, run_text}}) {
    send({{"jsonrpc", "2.0"},
          {"method", "textDocument/didOpen"},
          {"params",
           {{"textDocument",
             {{"uri", uri}, {"version", 1}, {"text", scenario::text::cp1252_to_utf8(text)}}}}}});
  }
  server.publish_due(LanguageServer::Clock::now());
  // The last line's first character, changed back and forth.
  const std::size_t last_line =
      static_cast<std::size_t>(std::count(run_text.begin(), run_text.end(), '\n') - 1);
  std::vector<double> times;
  for (int round = 0; round < rounds; ++round) {
    const auto start = LanguageServer::Clock::now();
    send({{"jsonrpc", "2.0"},
          {"method", "textDocument/didChange"},
          {"params",
           {{"textDocument", {{"uri", run_uri}, {"version", round + 2}}},
            {"contentChanges", Json::array({{{"range",
                                              {{"start", {{"line", last_line}, {"character", 0}}},
                                               {"end", {{"line", last_line}, {"character", 0}}}}},
                                             {"text", round % 2 == 0 ? " " : ""}}})}}}});
    server.publish_due(LanguageServer::Clock::now());
    times.push_back(
        std::chrono::duration<double, std::milli>(LanguageServer::Clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  std::cout << name << '\t' << rounds << '\t' << times[times.size() / 2] << '\t' << times.back()
            << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::stoi(argv[1])) : 10;
  measure("predefinito", "Velbrio_Dolvena", "30527",
          scenario::text::render_lines(scenario::line::builtin_line()),
          scenario::text::render_lines(scenario::run::builtin_run_text()), rounds);
  const scenario::bench::GeneratedTexts generated =
      scenario::bench::generate_texts(scenario::bench::kLongestGeneratedLine);
  measure("generato 1000 km", "Linea_Generata", "10000", generated.line_text, generated.run_text,
          rounds);
  return 0;
}
