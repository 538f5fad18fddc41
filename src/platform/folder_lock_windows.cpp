// The folder lock on Windows: the lock file opened with no sharing at all,
// deleted when its handle is closed (also when the process is killed).

#include <windows.h>

#include "platform/folder_lock.h"
#include "platform/paths.h"
#include "platform/windows_text.h"

namespace scenario::platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr DWORD kRetryMilliseconds = 20;

}  // namespace

FolderLock::FolderLock(const std::string& folder, std::chrono::milliseconds wait)
    : path_(join_path(folder, kFolderLockName)) {
  const std::wstring wide = to_wide(path_);
  const Clock::time_point deadline = Clock::now() + wait;
  for (;;) {
    const HANDLE handle =
        CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
      handle_ = reinterpret_cast<std::intptr_t>(handle);
      return;
    }
    const DWORD error = GetLastError();
    // Another run holds the file open, or has closed it and its deletion is
    // still pending: both mean it is in use. Access denied to a file that
    // does not exist means the folder cannot be written.
    const bool in_use = error == ERROR_SHARING_VIOLATION ||
                        (error == ERROR_ACCESS_DENIED &&
                         GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES);
    if (!in_use) {
      if (error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT)
        return;
      throw FileError(path_, "blocco della cartella non riuscito: " + system_reason(error));
    }
    if (Clock::now() >= deadline)
      throw FolderBusy(folder, wait);
    Sleep(kRetryMilliseconds);
  }
}

FolderLock::~FolderLock() {
  if (held())
    CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

}  // namespace scenario::platform
