// The folder lock on POSIX systems: flock on the folder itself, so that
// nothing is created in it and nothing is left when a holder is killed;
// on a file system that cannot lock a folder (NFS emulates flock with
// locks that want a file open for writing), flock on a lock file in it.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/folder_lock.h"
#include "platform/paths.h"

namespace scenario::platform {
namespace {

using Clock = std::chrono::steady_clock;

// How often a waiting run tries again.
constexpr std::chrono::milliseconds kRetryInterval{20};

FileError lock_error(const std::string& path, int error) {
  return FileError(path,
                   std::string("blocco della cartella non riuscito: ") + std::strerror(error));
}

bool lacks_permission(int error) {
  return error == EACCES || error == EPERM || error == EROFS;
}

// Takes the lock on `fd` within the deadline: true once held, false when
// this file system cannot lock it (the descriptor is then closed). Throws
// FolderBusy past the deadline and FileError on any other failure.
bool take(int fd, const std::string& folder, const std::string& path, Clock::time_point deadline,
          std::chrono::milliseconds wait) {
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
      return true;
    const int error = errno;
    if (error == EINTR)
      continue;
    if (error != EWOULDBLOCK) {
      ::close(fd);
      if (error == EBADF || error == ENOLCK || error == EINVAL || error == EOPNOTSUPP)
        return false;
      throw lock_error(path, error);
    }
    if (Clock::now() >= deadline) {
      ::close(fd);
      throw FolderBusy(folder, wait);
    }
    std::this_thread::sleep_for(kRetryInterval);
  }
}

// Opens the lock file, creating it when missing; -1 where this user may
// neither create it nor open the one there. Never follows a symbolic link.
int open_lock_file(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0 && lacks_permission(errno))
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    if (lacks_permission(errno) || errno == ENOENT)
      return -1;
    throw lock_error(path, errno);
  }
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    throw FileError(path, "blocco della cartella non riuscito: non è un file");
  }
  return fd;
}

// Whether the open lock file is still the one under its name: the holder
// before us removes it as it ends, and a lock on a removed file locks
// nothing.
bool still_named(int fd, const std::string& path) {
  struct stat open_file;
  struct stat named;
  return ::fstat(fd, &open_file) == 0 && ::lstat(path.c_str(), &named) == 0 &&
         open_file.st_dev == named.st_dev && open_file.st_ino == named.st_ino;
}

}  // namespace

FolderLock::FolderLock(const std::string& folder, std::chrono::milliseconds wait) {
  const Clock::time_point deadline = Clock::now() + wait;
  const int folder_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd < 0) {
    // A folder that does not exist cannot be written either: the run fails
    // at its first file and says why. One this user may not read may still
    // be written: the lock file serves.
    if (errno == ENOENT || errno == ENOTDIR)
      return;
    if (!lacks_permission(errno))
      throw lock_error(folder, errno);
  } else if (take(folder_fd, folder, folder, deadline, wait)) {
    handle_ = folder_fd;
    return;
  }
  path_ = join_path(folder, kFolderLockName);
  for (;;) {
    const int fd = open_lock_file(path_);
    if (fd < 0)
      return;
    if (!take(fd, folder, path_, deadline, wait))
      throw lock_error(path_, ENOLCK);
    if (still_named(fd, path_)) {
      handle_ = fd;
      return;
    }
    ::close(fd);
  }
}

FolderLock::~FolderLock() {
  if (!held())
    return;
  // A lock file is removed while still locked, so that a run waiting on it
  // finds it gone from the folder and opens the next one.
  if (!path_.empty())
    ::unlink(path_.c_str());
  ::close(static_cast<int>(handle_));
}

}  // namespace scenario::platform
