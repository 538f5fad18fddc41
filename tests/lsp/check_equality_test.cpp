// The language server tells what `check` tells: on the built-in texts and
// on every faulty pair of the check's tests, the diagnostics it publishes
// for the two open texts are check's JSON findings, at the same places,
// with the same severities, codes, ids, messages and related places.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "line/builtin_line.h"
#include "lsp/language_server.h"
#include "lsp/uri.h"
#include "run/builtin_run_text.h"
#include "test_support.h"
#include "text/cp1252.h"
#include "text/line_list.h"
#include "tools/check_command.h"
#include "tools/test_texts.h"

namespace scenario::lsp {
namespace {

using Json = nlohmann::json;

// One finding as both sides can tell it: file, 0-based line, first and end
// character, severity, code, id, message, and its related places, each
// "file:line:first-end message" on a line of its own.
using Finding = std::tuple<std::string, int, int, int, std::string, std::string, std::string,
                           std::string, std::string>;

// Related places are flattened into one string per finding, so both sides' lists of places compare
// as a whole and in order.
std::string place_text(const std::string& file, int line, int first, int end,
                       const std::string& message) {
  return file + ":" + std::to_string(line) + ":" + std::to_string(first) + "-" +
         std::to_string(end) + " " + message + "\n";
}

// LSP severities 1 and 2 become check's "errore" and "avviso"; every other value reads as "nota".
std::string severity_word(int severity) {
  return severity == 1 ? "errore" : severity == 2 ? "avviso" : "nota";
}

// Runs the check command in JSON mode into a string and turns each diagnostic into the Finding the
// server should publish for it.
std::vector<Finding> findings_of_check(const std::string& line_path, const std::string& run_path) {
  std::ostringstream out;
  const std::vector<std::string> args{line_path, run_path, "--json"};
  tools::run_check(args, out);
  const Json report = Json::parse(out.str());
  std::vector<Finding> findings;
  for (const Json& d : report["diagnostics"]) {
    // Where check gives no numeric code, its id stands as the code, to match the server's string
    // code.
    const std::string code =
        d["code"].is_null() ? d["id"].get<std::string>() : std::to_string(d["code"].get<int>());
    const auto add = [&](const std::string& file, int line, int first, int end) {
      std::string related;
      for (const Json& place : d["related"]) {
        // A related place with no file or no line is expected at the diagnostic's own file, at
        // 0:0-0.
        if (place["file"].is_null() || place["line"].get<int>() <= 0) {
          related += place_text(file, 0, 0, 0, place["message"]);
          continue;
        }
        const int place_column = place["column"].get<int>();
        // Check's 1-based columns become 0-based, and its end_column already equals the 0-based
        // end: column 5, end_column 7 gives 4-7. The max keeps the end at or past the first
        // character, so end_column 0 gives 4-4.
        related += place_text(place["file"], place["line"].get<int>() - 1, place_column - 1,
                              std::max(place_column - 1, place["end_column"].get<int>()),
                              place["message"]);
      }
      findings.emplace_back(file, line, first, end, d["severity"], code, d["id"], d["message"],
                            related);
    };
    if (d["file"].is_null()) {
      // About the scenario as a whole: at the start of each text.
      add(line_path, 0, 0, 0);
      add(run_path, 0, 0, 0);
    } else {
      const int column = d["column"].get<int>();
      add(d["file"], d["line"].get<int>() - 1, column - 1,
          std::max(column - 1, d["end_column"].get<int>()));
    }
  }
  // Sorting both sides makes the order in which findings are published irrelevant.
  std::sort(findings.begin(), findings.end());
  return findings;
}

// Drives a server in-process: initialize, open both texts, shutdown, all stamped with the same
// instant, then reads back every message it wrote and keeps the published diagnostics.
std::vector<Finding> findings_of_server(const std::string& line_path, const std::string& run_path,
                                        const std::string& line_text, const std::string& run_text) {
  std::ostringstream out;
  MessageWriter writer(out);
  LanguageServer server(writer, {});
  const auto now = LanguageServer::Clock::now();
  const auto send = [&](const Json& message) {
    server.receive({ReadOutcome::Kind::kMessage, message.dump(), {}}, now);
  };
  send({{"jsonrpc", "2.0"}, {"id", 1}, {"method", "initialize"}, {"params", Json::object()}});
  for (const auto& [path, text] :
       {std::pair{line_path, line_text}, std::pair{run_path, run_text}}) {
    send(
        {{"jsonrpc", "2.0"},
         {"method", "textDocument/didOpen"},
         {"params",
          {{"textDocument",
            {{"uri", uri_of_path(path)}, {"version", 1}, {"text", text::cp1252_to_utf8(text)}}}}}});
  }
  send({{"jsonrpc", "2.0"}, {"id", 2}, {"method", "shutdown"}});

  std::vector<Finding> findings;
  std::istringstream in(out.str());
  MessageReader reader(in);
  // Reading stops at the first outcome that is not a message, such as the end of the written
  // output.
  for (ReadOutcome read = reader.next(); read.kind == ReadOutcome::Kind::kMessage;
       read = reader.next()) {
    const Json message = Json::parse(read.body);
    // Responses to initialize and shutdown are skipped here.
    if (message.value("method", "") != "textDocument/publishDiagnostics")
      continue;
    const std::string file = *path_of_uri(message["params"]["uri"].get<std::string>());
    for (const Json& d : message["params"]["diagnostics"]) {
      const Json& range = d["range"];
      // A Finding holds one line, so every range must start and end on the same line.
      EXPECT_EQ(range["start"]["line"], range["end"]["line"]);
      const std::string code = d["code"].is_string() ? d["code"].get<std::string>()
                                                     : std::to_string(d["code"].get<int>());
      std::string related;
      for (const Json& place : d.value("relatedInformation", Json::array())) {
        const Json& place_range = place["location"]["range"];
        EXPECT_EQ(place_range["start"]["line"], place_range["end"]["line"]);
        related += place_text(*path_of_uri(place["location"]["uri"].get<std::string>()),
                              place_range["start"]["line"], place_range["start"]["character"],
                              place_range["end"]["character"], place["message"]);
      }
      // The numeric severity is turned into check's word and the id is read from data, to compare
      // with the check side.
      findings.emplace_back(file, range["start"]["line"], range["start"]["character"],
                            range["end"]["character"], severity_word(d["severity"]), code,
                            d["data"]["id"], d["message"], related);
    }
  }
  std::sort(findings.begin(), findings.end());
  return findings;
}

// The findings of both, the same; returns how many.
std::size_t expect_same_findings(const std::string& name, const std::string& line_text,
                                 const std::string& run_text) {
  // Names that identity_of in author_scenario.cpp splits into line id "Prova" and train "1".
  scenario::testing::TempFolder folder;
  const std::string line_path = (folder.path() / "Prova_linea.txt").generic_string();
  const std::string run_path = (folder.path() / "Prova_1-.txt").generic_string();
  scenario::testing::write_bytes(line_path, line_text);
  scenario::testing::write_bytes(run_path, run_text);
  // The same bytes reach both sides: check reads them from the files, the server from the didOpen
  // messages.
  const std::vector<Finding> check = findings_of_check(line_path, run_path);
  EXPECT_EQ(findings_of_server(line_path, run_path, line_text, run_text), check) << name;
  return check.size();
}

TEST(CheckEquality, BuiltInTexts) {
  // The built-in texts give exactly one finding on each side.
  EXPECT_EQ(expect_same_findings("built-in", text::render_lines(line::builtin_line()),
                                 text::render_lines(run::builtin_run_text())),
            1u);
}

TEST(CheckEquality, EveryFaultyPairOfTheCheckTests) {
  // Each faulty pair must give at least one finding, so equality is never shown on two empty lists
  // alone.
  for (const tools::test_texts::FaultyTexts& texts : tools::test_texts::faulty_texts())
    EXPECT_GT(expect_same_findings(texts.name, texts.line, texts.run), 0u) << texts.name;
}

}  // namespace
}  // namespace scenario::lsp
