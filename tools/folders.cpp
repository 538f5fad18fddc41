/*
 * Makes sure a folder exists, creating any missing parents, and reports each failure as a
 * FileError naming the folder.
 */
#include "tools/folders.h"

#include <filesystem>
#include <system_error>

#include "platform/file_error.h"
#include "platform/filesystem_path.h"

namespace scenario::tools {

namespace fs = std::filesystem;

void ensure_folder(const std::string& folder) {
  std::error_code error;
  fs::create_directories(platform::filesystem_path(folder), error);
  if (error)
    throw platform::FileError(folder, error.message());
  // Also throws when the path exists as something other than a folder, or when the check itself
  // fails, since is_directory then returns false.
  if (!fs::is_directory(platform::filesystem_path(folder), error))
    throw platform::FileError(folder, "non è una cartella");
}

}  // namespace scenario::tools
