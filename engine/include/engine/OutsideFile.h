#pragma once
// Reading a file that anyone may have put in the player's data folder (the save, the
// preferences, device.json, online_params.json, ad_script.json, review_script.json): only
// a regular file is opened, never waiting (a named pipe or a device in its place is refused
// at once), and never more than the caller's cap is read, whatever the file claims.
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// A save holds a few hundred short records at most: with every step unlocked, every dress
// owned and every task kept, a long player's save stays under 32 KiB (a first one is 8 KiB),
// so this is a margin of 500 times.
inline constexpr std::size_t kSaveFileMaxBytes = std::size_t{16} << 20;
// The hand-written settings and scripts of the data folder.
inline constexpr std::size_t kSmallFileMaxBytes = std::size_t{1} << 20;

struct OutsideFileRead {
  enum class Status { Read, Missing, NotRegular, TooLarge, Unreadable };
  Status status = Status::Missing;
  std::string text;     // Read: the whole file
  std::string problem;  // NotRegular, TooLarge, Unreadable: why, for one log line
                        // ("is a folder, not a file", "is larger than 1 MiB")
  bool read() const { return status == Status::Read; }
};

class OutsideFile {
 public:
  static OutsideFileRead Read(const std::filesystem::path& path, std::size_t maxBytes);
  // "1 MiB", "16 MiB", "512 KiB", "12 bytes".
  static std::string SizeText(std::size_t bytes);
};

}  // namespace engine
