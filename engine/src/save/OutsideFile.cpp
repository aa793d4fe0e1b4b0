/*
 * Reads a file that may be of any kind or size, up to a cap set by the caller, and answers with a
 * status and a problem text. Read checks the path, opens it, checks what was opened, and then
 * reads in chunks while enforcing the cap. The problem texts leave out the path, so the caller has
 * to add it.
 */
#include "engine/OutsideFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "is a folder, not a file";
  if (S_ISFIFO(mode)) return "is a named pipe, not a file";
  if (S_ISSOCK(mode)) return "is a socket, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
  return "is not a regular file";
}

OutsideFileRead Refused(OutsideFileRead::Status status, std::string problem) {
  OutsideFileRead r;
  r.status = status;
  r.problem = std::move(problem);
  return r;
}

OutsideFileRead TooLarge(std::size_t maxBytes) {
  return Refused(OutsideFileRead::Status::TooLarge, "is larger than " + OutsideFile::SizeText(maxBytes));
}

}  // namespace

// Uses a larger unit only when it divides evenly, so the text is exact: 2097152 gives "2 MiB",
// 1536 gives "1536 bytes".
std::string OutsideFile::SizeText(std::size_t bytes) {
  if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0)
    return std::to_string(bytes >> 20) + " MiB";
  if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + " bytes";
}

OutsideFileRead OutsideFile::Read(const std::filesystem::path& path, std::size_t maxBytes) {
  using Status = OutsideFileRead::Status;
  // Looked at before opening: opening a device or a pipe can itself wait or act.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    // ENOTDIR means that a parent in the path is a file, so nothing can exist below it.
    if (errno == ENOENT || errno == ENOTDIR) return Refused(Status::Missing, "");
    return Refused(Status::Unreadable, std::string("cannot open: ") + std::strerror(errno));
  }
  if (!S_ISREG(st.st_mode)) return Refused(Status::NotRegular, KindOf(st.st_mode));
  // If a pipe takes over the name after the check above, O_NONBLOCK keeps this open from waiting
  // for a writer.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return Refused(Status::Missing, "");
    return Refused(Status::Unreadable, std::string("cannot open: ") + std::strerror(errno));
  }
  // What was opened is what counts: the name may have been replaced in between.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return Refused(Status::NotRegular, KindOf(st.st_mode));
  }
  // Refuses early by the reported size, which also bounds the reserve below; the loop still checks
  // what really arrives.
  if (st.st_size > 0 && static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
    ::close(fd);
    return TooLarge(maxBytes);
  }
  OutsideFileRead r;
  r.status = Status::Read;
  r.text.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  // One byte past the cap tells a file that grows, or one whose size says 0 (/proc), apart.
  for (;;) {
    // With a cap of 10, the first read asks for 11 bytes. A file of exactly 10 leaves room for 1,
    // and the next read returns 0 and ends the loop; an eleventh byte makes it TooLarge.
    const std::size_t room = maxBytes + 1 - r.text.size();
    ssize_t n = ::read(fd, buffer, room < sizeof buffer ? room : sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      int error = errno;
      ::close(fd);
      return Refused(Status::Unreadable, std::string("cannot read: ") + std::strerror(error));
    }
    if (n == 0) break;
    r.text.append(buffer, static_cast<std::size_t>(n));
    if (r.text.size() > maxBytes) {
      ::close(fd);
      return TooLarge(maxBytes);
    }
  }
  ::close(fd);
  return r;
}

}  // namespace engine
