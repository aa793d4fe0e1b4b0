/*
 * Replaces whole files so that a reader finds either the old bytes or the new ones, not a mix.
 * Write fills a temporary file beside the target, syncs it, renames it over the target and then
 * syncs the folder. A temporary carries its writer's process id in its name, which is how
 * RemoveStaleTemps tells an abandoned one from one still in use. MoveAside gives a file a
 * time-stamped name without replacing an existing backup.
 */
#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/DateTime.h"

namespace engine {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error) {
  throw std::system_error(error, std::generic_category(), what + " " + path.string());
}

// Syncs a folder so that entries created or renamed in it are on disk.
void SyncFolder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent_path, which stands for the current folder here.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) Fail("cannot open folder", folder, errno);
  int rc = ::fsync(fd);
  // Kept now because close may change errno.
  int error = errno;
  ::close(fd);
  // Some file systems cannot sync a folder; the rename is still atomic there.
  if (rc != 0 && error != EINVAL && error != ENOTSUP) Fail("cannot sync folder", folder, error);
}

// Creates the folder and any missing parents, syncing each parent that gained an entry.
void EnsureFolder(const std::filesystem::path& folder) {
  if (folder.empty()) return;
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return;
  if (std::filesystem::exists(folder, ec)) Fail("not a folder:", folder, ENOTDIR);
  // Parents come first, as create_directory makes one level only: with just "a" present, "a/b/c"
  // creates and syncs "a/b", then "a/b/c".
  EnsureFolder(folder.parent_path());
  // False without an error means that someone else created the folder in the meantime, which is
  // fine.
  if (!std::filesystem::create_directory(folder, ec) && ec) Fail("cannot create folder", folder, ec.value());
  SyncFolder(folder.parent_path());
}

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  // One write may take only part of the bytes, so the rest is offered again from where it stopped.
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("cannot write", path, errno);
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
}

}  // namespace

// "dir/a.sav" gives ".a.sav.tmp-". RemoveStaleTemps looks for this shape, so the two must change
// together.
std::string AtomicFile::TempPrefix(const std::filesystem::path& path) {
  return "." + path.filename().string() + ".tmp-";
}

void AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
  // Shared by all threads, so two simultaneous writes of one path get different temporaries.
  static std::atomic<unsigned> counter{0};
  const auto folder = path.parent_path();
  EnsureFolder(folder);

  std::filesystem::path temp;
  int fd = -1;
  for (int attempt = 0; fd < 0; ++attempt) {
    // The temporary sits in the target's own folder because rename cannot cross file systems.
    temp = folder / (TempPrefix(path) + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // O_EXCL refuses a name that is already taken; the next counter value is then tried, for a
    // bounded number of attempts.
    if (fd < 0 && (errno != EEXIST || attempt > 100)) Fail("cannot create", temp, errno);
  }
  try {
    WriteAll(fd, bytes, temp);
    // Must come before the rename, or a crash could leave the new name on a file whose data never
    // reached the disk.
    if (::fsync(fd) != 0) Fail("cannot sync", temp, errno);
    if (::close(fd) != 0) {
      // Keeps the handler below from closing the same descriptor twice.
      fd = -1;
      Fail("cannot close", temp, errno);
    }
    fd = -1;
    if (::rename(temp.c_str(), path.c_str()) != 0) Fail("cannot replace", path, errno);
  } catch (...) {
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    throw;
  }
  // By now the new content is in place, so an exception from here does not mean that the old file
  // is still there.
  SyncFolder(folder);
}

int AtomicFile::RemoveStaleTemps(const std::filesystem::path& folder) {
  int removed = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // ".<name>.tmp-<pid>-<n>"
    auto tmp = name.rfind(".tmp-");
    if (name.size() < 2 || name[0] != '.' || tmp == std::string::npos || tmp == 0) continue;
    // ".a.sav.tmp-4711-3" leaves "4711-3", so the writer was process 4711. The last ".tmp-"
    // counts, as the file's own name may contain one too.
    const std::string rest = name.substr(tmp + 5);
    auto dash = rest.find('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 == rest.size()) continue;
    if (rest.find_first_not_of("0123456789-") != std::string::npos || rest.find('-', dash + 1) != std::string::npos)
      continue;
    long pid = std::strtol(rest.substr(0, dash).c_str(), nullptr, 10);
    // A process that still runs may be writing it right now (ours included).
    if (pid <= 0 || pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    std::error_code removeError;
    if (std::filesystem::remove(it->path(), removeError)) ++removed;
  }
  return removed;
}

void AtomicFile::CheckWritable(const std::filesystem::path& folder) {
  EnsureFolder(folder);
  // Named like a temporary, so that a probe left by a crash is later removed as a stale one.
  const auto probe = folder / (TempPrefix(folder / "write-check") + std::to_string(::getpid()) + "-0");
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) Fail("cannot create", probe, errno);
  ::close(fd);
  if (::unlink(probe.c_str()) != 0) Fail("cannot remove", probe, errno);
}

std::filesystem::path AtomicFile::MoveAside(const std::filesystem::path& path) {
  DateTime now = DateTime::Now();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, ".unreadable-%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(),
                now.Hour(), now.Minute(), now.Second());
  std::filesystem::path target = path;
  target += stamp;
  // symlink_status does not follow links, so a dangling link also counts as a taken name. The
  // second candidate ends in "-2".
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(target)); ++n) {
    target = path;
    target += std::string(stamp) + "-" + std::to_string(n);
  }
  // link + unlink instead of rename: link fails rather than replace a file that appeared
  // under the backup name in the meantime.
  if (::link(path.c_str(), target.c_str()) != 0) {
    // link also refuses folders with EPERM, so a folder standing in the file's place is moved by
    // the rename below.
    if (errno != EPERM && errno != ENOTSUP && errno != EXDEV) Fail("cannot back up", path, errno);
    if (::rename(path.c_str(), target.c_str()) != 0) Fail("cannot back up", path, errno);
  } else if (::unlink(path.c_str()) != 0) {
    Fail("cannot remove after backing up", path, errno);
  }
  SyncFolder(path.parent_path());
  return target;
}

}  // namespace engine
