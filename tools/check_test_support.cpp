/*
 * Writes the two texts under fixed names into a fresh temporary folder, runs check on them in
 * process with the extra options after the two paths, and strips that folder's path from out and
 * err so golden messages stay the same wherever the folder is made.
 */
#include "tools/check_test_support.h"

#include "test_support.h"
#include "tools/tool_test_support.h"

namespace scenario::tools {

Checked check_texts(const std::string& line, const std::string& run,
                    const std::vector<std::string>& options) {
  scenario::testing::TempFolder folder;
  scenario::testing::write_bytes(folder.file("linea.txt"), line);
  scenario::testing::write_bytes(folder.file("corsa.txt"), run);
  std::vector<std::string> args{"check", folder.file("linea.txt"), folder.file("corsa.txt")};
  args.insert(args.end(), options.begin(), options.end());
  const ToolRun result = run_tool_here(args);
  const std::string prefix = folder.path().string() + "/";
  auto local = [&](std::string text) {
    // The prefix ends in '/', so it is never empty, and each pass searches from the start again
    // until no copy is left.
    for (std::size_t at; (at = text.find(prefix)) != std::string::npos;)
      text.erase(at, prefix.size());
    return text;
  };
  return {result.status, local(result.out), local(result.err)};
}

}  // namespace scenario::tools
