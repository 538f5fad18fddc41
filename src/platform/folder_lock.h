#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_error.h"

namespace scenario::platform {

// The file whose lock makes an installation or a compile into a folder one
// act where the folder itself cannot be locked (Windows; POSIX file systems
// without flock on folders). It lies in the folder only while a run holds
// it; a run killed on a POSIX system leaves it behind, and the next run
// takes it over and removes it.
inline constexpr std::string_view kFolderLockName = ".scenario.lock";

// How long a run waits for another one in the same folder to finish.
inline constexpr std::chrono::seconds kFolderLockWait{60};

// Another run has held the folder for longer than the wait allows. The path
// is the folder's.
class FolderBusy : public FileError {
 public:
  FolderBusy(const std::string& folder, std::chrono::milliseconds waited);
};

// Exclusive use of a folder among the programs of this project, held from
// construction to destruction. Runs that each take it write their files
// one after the other, never interleaved: a second run waits for the first
// to end, for at most `wait`, then throws FolderBusy.
//
// On POSIX systems the lock is flock on the folder itself (nothing is
// created; the system lets it go when the holder ends in any way), or where
// the folder cannot be locked (a folder this user may not read, a file
// system without flock on folders), flock on kFolderLockName. On Windows it
// is the exclusive opening of kFolderLockName, deleted when it is closed,
// also when the holder is killed. Where the folder does not exist, or
// neither it nor the lock file can be opened for lack of permission, no run
// of this user can write in the folder either: the lock is then not taken,
// and the run fails at its first file as it would otherwise. Throws
// FileError when the lock cannot be taken for any other reason.
class FolderLock {
 public:
  FolderLock(const std::string& folder, std::chrono::milliseconds wait);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Whether the lock is held (false only where it is not taken, as said
  // above).
  bool held() const { return handle_ != kNoHandle; }

 private:
  static constexpr std::intptr_t kNoHandle = -1;
  std::string path_;                  // the lock file's, where one is used
  std::intptr_t handle_ = kNoHandle;  // a descriptor, or a HANDLE on Windows
};

}  // namespace scenario::platform
