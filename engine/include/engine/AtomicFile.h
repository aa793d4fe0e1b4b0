#pragma once
// Whole-file writes that a crash cannot tear: the bytes go to a temporary file in the same
// folder, are flushed and synced, and replace the old file by rename; the folder is synced
// too, so the rename itself survives a power cut. A reader then sees the old file or the
// new one, never a mix.
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

class AtomicFile {
 public:
  // Creates missing folders. Throws std::system_error (naming the file) on failure; the
  // old file is then left as it was and no temporary file stays behind.
  static void Write(const std::filesystem::path& path, std::string_view bytes);

  // Moves a file that cannot be used out of the way, under
  // "<name>.unreadable-YYYYMMDD-HHMMSS" (with "-2", "-3"... when that name is taken), so it
  // is kept for inspection and never overwritten. Answers the new path; throws
  // std::system_error when the move fails.
  static std::filesystem::path MoveAside(const std::filesystem::path& path);

  // The temporary files Write uses for `path` start with this (they are hidden files):
  // ".<name>.tmp-<pid>-<n>".
  static std::string TempPrefix(const std::filesystem::path& path);

  // Removes the temporary files in `folder` that a write killed halfway left behind (those
  // of processes that no longer run); answers how many. Never throws.
  static int RemoveStaleTemps(const std::filesystem::path& folder);

  // Creates the folder when missing and proves that a file can be made in it (a temporary
  // file, removed again). Throws std::system_error naming what failed.
  static void CheckWritable(const std::filesystem::path& folder);
};

}  // namespace engine
