#include "tools/package/package_bases.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/filesystem_path.h"
#include "platform/paths.h"

namespace scenario::tools {
namespace {

// Where an installed tool's bases lie, from the folder of the tool's
// program: bin/scenario_tool beside lib/scenario_tool/ (cmake --install,
// the Debian package). Relative, so that the tree works wherever it is put.
std::string installed_base_folder(const std::string& tool_folder) {
  return platform::join_path(platform::join_path(platform::join_path(tool_folder, ".."), "lib"),
                             "scenario_tool");
}

}  // namespace

PackageSystem tool_system() {
#ifdef _WIN32
  return PackageSystem::kWindows;
#else
  return PackageSystem::kLinux;
#endif
}

std::string package_base_name(PackageSystem system) {
  return system == PackageSystem::kWindows ? "scenario_package_base.exe" : "scenario_package_base";
}

std::optional<std::string> package_base(PackageSystem system) {
  std::vector<std::string> candidates;
  bool in_build_folder = true;
  try {
    const std::string folder = platform::executable_folder();
    candidates.push_back(platform::join_path(folder, package_base_name(system)));
    candidates.push_back(
        platform::join_path(installed_base_folder(folder), package_base_name(system)));
    std::error_code error;
    in_build_folder =
        std::filesystem::equivalent(platform::filesystem_path(folder),
                                    platform::filesystem_path(SCENARIO_TOOL_BUILD_FOLDER), error);
  } catch (const platform::FileError&) {
    // The tool's own folder is unknown: only the build's place is left.
  }
  // The build's places serve the tool run where the build made it (and its
  // tests beside it), never an installed copy, which must find its own.
  if (in_build_folder) {
    candidates.push_back(system == PackageSystem::kWindows ? SCENARIO_PACKAGE_BASE_WINDOWS
                                                           : SCENARIO_PACKAGE_BASE_LINUX);
  }
  for (const std::string& candidate : candidates) {
    if (!candidate.empty() && platform::file_exists(candidate))
      return candidate;
  }
  return std::nullopt;
}

}  // namespace scenario::tools
