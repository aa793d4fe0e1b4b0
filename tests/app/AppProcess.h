#pragma once
// Runs the quobel executable as a child process, its output (stdout and stderr) kept in a
// file, and waits for it with a time limit.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

struct AppExit {
  int code = -1;   // the exit status, or -1 when a signal ended it
  int signal = 0;  // the signal that ended it
  bool timedOut = false;
  std::string output;
  // The lines of the output at that level ("error", "info", ...).
  std::vector<std::string> Lines(const std::string& level) const;
};

class AppProcess {
 public:
  // `binary` defaults to the built executable.
  explicit AppProcess(std::vector<std::string> args, std::filesystem::path binary = QUOBEL_APP_BINARY);
  ~AppProcess();
  AppProcess(const AppProcess&) = delete;
  AppProcess& operator=(const AppProcess&) = delete;

  // The output so far.
  std::string Output() const;
  // Polls the output until it holds `text`; false after `limit`.
  bool WaitForOutput(const std::string& text, std::chrono::milliseconds limit);
  void Signal(int signal);
  // Waits for the exit; past `limit` the process is killed and the result says so.
  AppExit Wait(std::chrono::milliseconds limit);

 private:
  pid_t pid_ = -1;
  std::filesystem::path outputFile_;
};

// One whole run.
AppExit RunApp(const std::vector<std::string>& args, std::chrono::milliseconds limit = std::chrono::seconds(60),
               const std::filesystem::path& binary = QUOBEL_APP_BINARY);

// A file's bytes (empty when it is missing), and lines joined for a failure message.
std::string ReadFileText(const std::filesystem::path& file);
std::string JoinLines(const std::vector<std::string>& lines);

// A copy of the installed game (executable, built-in resources, bundle folder) in `folder`,
// whose bundles a test may damage without touching the build's. Answers the executable.
std::filesystem::path InstallCopy(const std::filesystem::path& folder);

}  // namespace testing_support
