/*
 * Turns each way an installer run can end into an exit status with a message on standard error.
 * run_installer obtains the scenario, refuses a malformed identity before any window or file, then
 * runs Form1::load in the executable's folder. run_to_exit_status tries its handlers in the listed
 * order, ending with any std::exception.
 */
#include "app/installer_run.h"

#include <exception>
#include <iostream>

#include "app/exit_status.h"
#include "app/form1.h"
#include "identity/scenario_identity.h"
#include "package/package_format.h"
#include "platform/display.h"
#include "platform/file_error.h"
#include "platform/folder_lock.h"
#include "platform/paths.h"

namespace scenario::app {
namespace {

// kBoth falls out of the switch to the combined phrase, as would any value not listed.
const char* part_name(identity::IdentityPart part) {
  switch (part) {
    case identity::IdentityPart::kLineId:
      return "l'identificativo della linea";
    case identity::IdentityPart::kTrainNumber:
      return "il numero del treno";
    case identity::IdentityPart::kBoth:
      break;
  }
  return "l'identificativo della linea e il numero del treno";
}

// A scenario whose identity cannot name its files is refused before
// anything is written.
void check_identity(const package::ScenarioContent& content) {
  // A faulty identity is raised as PackageFault, so it ends with the same status and prefix as an
  // unreadable package.
  if (const auto fault = identity::identity_fault(content.line_id, content.train_number)) {
    throw package::PackageFault(std::string("lo scenario è malformato: ") + part_name(fault->part) +
                                " " + fault->reason);
  }
}

}  // namespace

int run_to_exit_status(const std::string& program_name, const std::function<int()>& run) {
  // An exception that does not derive from std::exception is not caught here and leaves the
  // function.
  try {
    return run();
  } catch (const package::PackageFault& fault) {
    std::cerr << program_name << ": nessun file scritto: " << fault.what() << '\n';
    return kExitPackageFault;
  } catch (const platform::FolderBusy& busy) {
    std::cerr << program_name << ": nessun file scritto: " << busy.path() << ": " << busy.reason()
              << '\n';
    return kExitFolderBusy;
  } catch (const platform::FileError& error) {
    std::cerr << program_name << ": impossibile completare l'installazione: " << error.path()
              << ": " << error.reason() << '\n';
    return kExitFileFailure;
  } catch (const std::exception& error) {
    std::cerr << program_name << ": errore interno: " << error.what() << '\n';
    return kExitInternalError;
  }
}

int run_installer(const std::string& program_name,
                  const std::function<package::ScenarioContent()>& scenario) {
  return run_to_exit_status(program_name, [&] {
    package::ScenarioContent content = scenario();
    check_identity(content);
    // The display is made only after the identity check, so a refused scenario opens no window.
    auto display = platform::make_display();
    Form1 form(*display, platform::executable_folder(), std::move(content),
               {.program_name = program_name, .folder_wait = platform::kFolderLockWait});
    return form.load();
  });
}

}  // namespace scenario::app
