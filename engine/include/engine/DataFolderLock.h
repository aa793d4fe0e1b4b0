#pragma once
// One game per data folder: the holder keeps an exclusive lock (flock) on "quobel.lock" in
// the folder for as long as it runs. The system drops the lock when the holder ends in any
// way (a kill, a crash), so a dead game never blocks the next start.
#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

// The folder is in use by another running game.
class DataFolderInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DataFolderLock {
 public:
  static constexpr const char* kFileName = "quobel.lock";

  DataFolderLock() = default;
  // Throws DataFolderInUse naming the folder (and the holder's process when known). A
  // folder whose lock file cannot be made or locked for another reason is logged as a
  // warning and not locked.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&& other) noexcept;

  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace engine
