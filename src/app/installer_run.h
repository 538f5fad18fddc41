#pragma once

#include <functional>
#include <string>

#include "package/scenario_content.h"

namespace scenario::app {

// One whole run of an installer program, as its main runs it: takes the
// scenario to install, opens the window, installs into the folder that
// holds the executable, and turns every way the run can end into its exit
// status (exit_status.h), with the message on standard error prefixed by
// `program_name`. `scenario` may throw package::PackageFault (the scenario
// a package carries cannot be read), and a scenario whose identity cannot
// name its files (scenario_identity.h) is refused the same way: then no
// window opens and nothing is written.
int run_installer(const std::string& program_name,
                  const std::function<package::ScenarioContent()>& scenario);

// Runs `run` (which returns the exit status of a run that ends normally) and
// turns every failure it throws into the exit status and the message on
// standard error, prefixed by `program_name`: package::PackageFault,
// platform::FolderBusy, platform::FileError, any other std::exception.
int run_to_exit_status(const std::string& program_name, const std::function<int()>& run);

}  // namespace scenario::app
