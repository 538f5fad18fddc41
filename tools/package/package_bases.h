#pragma once

#include <optional>
#include <string>

namespace scenario::tools {

// The program a package is made from, one per system.
enum class PackageSystem { kLinux, kWindows };

// The system this tool runs on: a package for it needs its base, found
// beside the tool in an installed tool, and is always made.
PackageSystem tool_system();

// Where the package base for `system` is: beside scenario_tool
// (scenario_package_base, scenario_package_base.exe), else in
// ../lib/scenario_tool/ from the tool's folder (where an installed tool
// has it), else, for the tool in the build's own folder, where the build
// that made this tool left it (the Windows one in the cross build's
// folder). Nothing where neither holds it.
std::optional<std::string> package_base(PackageSystem system);

// The name under which a package base is built: "scenario_package_base",
// with ".exe" for Windows.
std::string package_base_name(PackageSystem system);

}  // namespace scenario::tools
