// Reading a file a user names, on POSIX systems.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/file_error.h"
#include "platform/user_file.h"

namespace scenario::platform {
namespace {

// Closes the descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0)
      ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

FileError read_failure(const std::string& path, int error) {
  return FileError(path, std::string("lettura non riuscita: ") + std::strerror(error));
}

}  // namespace

std::string read_user_file(const std::string& path, const UserFileLimit& limit) {
  // Without O_NONBLOCK the opening of a named pipe waits for a writer; the
  // flag changes nothing for a regular file.
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0)
    throw read_failure(path, errno);
  struct stat info;
  if (::fstat(fd.get(), &info) != 0)
    throw read_failure(path, errno);
  if (S_ISDIR(info.st_mode))
    throw FileError(path, std::string(kFolderReason));
  if (!S_ISREG(info.st_mode))
    throw FileError(path, std::string(kNotOnDiskReason));
  const auto size = static_cast<std::uint64_t>(info.st_size);
  if (size > limit.bytes)
    throw FileError(path, too_large_reason(size, limit));

  // Read to the end, which may come later than the size said when the file
  // grows meanwhile, but never hold more than one byte beyond the limit.
  std::string bytes(static_cast<std::size_t>(std::min(size, limit.bytes) + 1), '\0');
  std::size_t done = 0;
  for (;;) {
    if (done == bytes.size()) {
      if (done > limit.bytes)
        throw FileError(path, too_large_reason(done, limit));
      bytes.resize(std::min<std::size_t>(bytes.size() * 2, limit.bytes + 1));
    }
    const ssize_t got = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR)
      continue;
    if (got < 0)
      throw read_failure(path, errno);
    if (got == 0)
      break;
    done += static_cast<std::size_t>(got);
  }
  bytes.resize(done);
  return bytes;
}

void refuse_unreplaceable(const std::string& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode))
      throw FileError(path, "non si può sostituire: " + std::string(kFolderReason));
    if (!S_ISREG(info.st_mode))
      throw FileError(path, "non si può sostituire: " + std::string(kNotOnDiskReason));
  }
  const auto slash = path.find_last_of('/');
  const std::string folder =
      slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  if (::access(folder.c_str(), W_OK | X_OK) != 0)
    throw FileError(path, std::string("creazione non possibile: ") + std::strerror(errno));
}

bool anything_named(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0;
}

}  // namespace scenario::platform
