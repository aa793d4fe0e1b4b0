#pragma once
// An event log of the data folder (analytics.jsonl and the stand-in services' logs): one
// record a line, appended. A line goes in whole or not at all: a write that fails (a full
// disk) is taken back and reported once per file and run, and a last line that a kill or
// a full disk tore is cut back to the last whole line when the file is next opened, so the
// next record never lands on a broken line. Not locked: the owner serialises its calls.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class EventLogFile {
 public:
  EventLogFile() = default;
  ~EventLogFile() { Close(); }
  EventLogFile(const EventLogFile&) = delete;
  EventLogFile& operator=(const EventLogFile&) = delete;

  // Opens (creating) `path` for appending, closing any other file first. Answers false
  // when it cannot; that is reported once per path and run unless `quiet` (a data folder
  // already reported as unwritable).
  bool Open(const std::filesystem::path& path, bool quiet = false);
  void Close();
  bool isOpen() const { return fd_ >= 0; }
  const std::filesystem::path& path() const { return path_; }

  // Appends `line` and a line break. False when it is not in the file.
  bool AppendLine(std::string_view line);

 private:
  void ReportOnce(const std::string& what);

  int fd_ = -1;
  std::filesystem::path path_;
  std::uint64_t size_ = 0;  // the whole lines in the file
  bool reported_ = false;
  std::string buffer_;
};

}  // namespace engine
