#include "engine/EventLogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/Log.h"

namespace engine {
namespace {

// The length of the file up to and including its last line break (0 without one).
off_t WholeLinesEnd(int fd, off_t size) {
  char chunk[65536];
  for (off_t end = size; end > 0;) {
    const off_t start = end > static_cast<off_t>(sizeof chunk) ? end - static_cast<off_t>(sizeof chunk) : 0;
    const ssize_t n = ::pread(fd, chunk, static_cast<std::size_t>(end - start), start);
    if (n <= 0) return size;  // cannot tell: leave the file as it is
    for (ssize_t i = n; i > 0; --i)
      if (chunk[i - 1] == '\n') return start + i;
    end = start;
  }
  return 0;
}

}  // namespace

bool EventLogFile::Open(const std::filesystem::path& path, bool quiet) {
  if (isOpen() && path == path_) return true;
  Close();
  if (path != path_) reported_ = quiet;
  path_ = path;
  struct stat st {};
  // Never a pipe or a device: opening one for writing can wait for a reader. Read as well
  // as written: the end of the last line is looked for.
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    ReportOnce("it is not a regular file");
    return false;
  }
  int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) {
    ReportOnce(std::string("cannot open it: ") + std::strerror(errno));
    return false;
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    ReportOnce("it is not a regular file");
    return false;
  }
  off_t whole = st.st_size > 0 ? WholeLinesEnd(fd, st.st_size) : 0;
  if (whole < st.st_size) {
    if (::ftruncate(fd, whole) == 0)
      Log::Warning("event log " + path.string() + ": cut a torn last line (" + std::to_string(st.st_size - whole) +
                   " bytes) back to the last whole line");
    else whole = st.st_size;
  }
  fd_ = fd;
  size_ = static_cast<std::uint64_t>(whole);
  return true;
}

void EventLogFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool EventLogFile::AppendLine(std::string_view line) {
  if (!isOpen()) return false;
  buffer_.assign(line);
  buffer_ += '\n';
  const char* p = buffer_.data();
  std::size_t left = buffer_.size();
  while (left > 0) {
    ssize_t n = ::write(fd_, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = n < 0 ? errno : ENOSPC;
      // Take back the part that went in: the next line must start on a line of its own.
      if (left != buffer_.size() && ::ftruncate(fd_, static_cast<off_t>(size_)) != 0) {
        Close();  // the torn line is cut when the file is next opened
      }
      ReportOnce(std::string("a record was not written: ") + std::strerror(error));
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  size_ += buffer_.size();
  return true;
}

void EventLogFile::ReportOnce(const std::string& what) {
  if (reported_) return;
  reported_ = true;
  Log::Warning("event log " + path_.string() + ": " + what + "; records of this run may be missing from it");
}

}  // namespace engine
