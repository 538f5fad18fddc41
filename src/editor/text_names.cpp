/*
 * Classifies scenario texts by file name only (line text "ID_linea.txt", run text "ID_TRAIN-.txt")
 * and recovers the line identifier and train number from these names. identity_of_run matches a
 * run against candidate line texts in the same folder, preferring the longest line identifier that
 * fits. When no candidate fits, it cuts the run's own name at its last "_". Paths are compared in
 * their generic UTF-8 form.
 */
#include "editor/text_names.h"

#include <filesystem>
#include <string_view>

#include "platform/filesystem_path.h"

namespace scenario::editor {
namespace {

constexpr std::string_view kLineSuffix = "_linea.txt";
constexpr std::string_view kRunSuffix = "-.txt";

std::string name_of(const std::string& path) {
  return platform::generic_utf8_of(platform::filesystem_path(path).filename());
}

}  // namespace

std::optional<std::string> line_id_of_line_text(const std::string& path) {
  const std::string name = name_of(path);
  // "<=" rejects a bare "_linea.txt", so a line identifier always has at least one character.
  if (name.size() <= kLineSuffix.size() || !name.ends_with(kLineSuffix))
    return std::nullopt;
  return name.substr(0, name.size() - kLineSuffix.size());
}

std::optional<std::string> train_number_of(const std::string& run_path,
                                           const std::string& line_id) {
  const std::string name = name_of(run_path);
  const std::string prefix = line_id + "_";
  // "<=" requires at least one train character between "ID_" and "-.txt".
  if (name.size() <= prefix.size() + kRunSuffix.size() || !name.starts_with(prefix) ||
      !name.ends_with(kRunSuffix))
    return std::nullopt;
  return name.substr(prefix.size(), name.size() - prefix.size() - kRunSuffix.size());
}

TextRole role_of(const std::string& path) {
  if (line_id_of_line_text(path))
    return TextRole::kLine;
  const std::string name = name_of(path);
  // At least "L_T-.txt": a line identifier, "_", a train number.
  const std::size_t underscore = name.find('_');
  // The underscore is the first one in the name. "L_1-.txt" has 1 + 1 + 5 = 7 < 8, so it is a run;
  // "L_-.txt" has 7 < 7 false, so it is not.
  if (name.ends_with(kRunSuffix) && underscore != std::string::npos && underscore > 0 &&
      underscore + 1 + kRunSuffix.size() < name.size())
    return TextRole::kRun;
  return TextRole::kOther;
}

std::string folder_of(const std::string& path) {
  return platform::generic_utf8_of(platform::filesystem_path(path).parent_path());
}

std::string beside(const std::string& path, const std::string& name) {
  return platform::generic_utf8_of(platform::filesystem_path(path).parent_path() /
                                   platform::filesystem_path(name));
}

std::optional<RunIdentity> identity_of_run(const std::string& run_path,
                                           const std::vector<std::string>& line_candidates) {
  if (role_of(run_path) != TextRole::kRun)
    return std::nullopt;
  std::optional<RunIdentity> best;
  for (const std::string& candidate : line_candidates) {
    // Only line texts in the run's own folder can own it.
    if (folder_of(candidate) != folder_of(run_path))
      continue;
    const std::optional<std::string> line_id = line_id_of_line_text(candidate);
    if (!line_id)
      continue;
    const std::optional<std::string> train = train_number_of(run_path, *line_id);
    // The longest identifier wins: "/s/A_B_C_7-.txt" fits both "A" and "A_B", and "A_B" gives
    // train number "C_7".
    if (train && (!best || line_id->size() > best->line_id.size()))
      best = RunIdentity{*line_id, *train, candidate};
  }
  if (best)
    return best;
  const std::string name = name_of(run_path);
  // role_of has ensured the "-.txt" suffix and an "_" before it, so cut is found and the stem is
  // long enough.
  const std::string stem = name.substr(0, name.size() - kRunSuffix.size());
  const std::size_t cut = stem.rfind('_');
  const std::string line_id = stem.substr(0, cut);
  // The line path is built beside the run even if no such file exists.
  return RunIdentity{line_id, stem.substr(cut + 1),
                     beside(run_path, line_id + std::string(kLineSuffix))};
}

}  // namespace scenario::editor
