/*
 * Holds an exclusive flock on a file in the data folder while the object lives, so that a second
 * game there is refused. Only a lock held elsewhere throws; if the file cannot be created or
 * locked for another reason, a warning is logged and the object holds no lock. The lock file stays
 * behind afterwards, since the lock counts and not the file's existence.
 */
#include "engine/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "engine/Log.h"

namespace engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  const auto path = folder / kFileName;
  // Not truncated here, as that would wipe the holder's process id before the lock is ours.
  // O_CLOEXEC keeps a started program from inheriting the lock.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Warning("data folder " + folder.string() + ": cannot make its lock file (" + std::strerror(errno) +
                 "); another game on this folder would not be noticed");
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EWOULDBLOCK) {
      char holder[32] = {};
      const ssize_t n = ::pread(fd, holder, sizeof holder - 1, 0);
      ::close(fd);
      std::string pid = n > 0 ? std::string(holder, static_cast<std::size_t>(n)) : std::string();
      while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
      throw DataFolderInUse("data folder " + folder.string() + " is in use by another running game" +
                            (pid.empty() ? std::string() : " (process " + pid + ")") + "; one game per data folder");
    }
    ::close(fd);
    Log::Warning("data folder " + folder.string() + ": cannot lock it (" + std::strerror(error) +
                 "); another game on this folder would not be noticed");
    return;
  }
  // Who holds it, for the message of the next start (the lock holds without it).
  if (::ftruncate(fd, 0) == 0) {
    const std::string pid = std::to_string(::getpid()) + "\n";
    const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    static_cast<void>(written);
  }
  fd_ = fd;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

// The source gives up its descriptor, or its destructor would release the lock.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

}  // namespace engine
