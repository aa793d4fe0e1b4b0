/*
 * Runs a program with its output sent to a temporary file, and follows it through that file and
 * its process id. The constructor starts the child, WaitForOutput and Signal act on it while it
 * runs, and Wait reaps it, then reads the file into the result. Wait also sets pid_ to -1, which
 * tells the destructor that no child is left to kill.
 */
#include "AppProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace testing_support {

std::vector<std::string> AppExit::Lines(const std::string& level) const {
  std::vector<std::string> out;
  std::istringstream in(output);
  const std::string prefix = "[" + level + "] ";
  // Searching backwards from position 0 matches at the very start of the line and nowhere else.
  // For level "error", the line "[error] disk full" gives "disk full".
  for (std::string line; std::getline(in, line);)
    if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
  return out;
}

AppProcess::AppProcess(std::vector<std::string> args, std::filesystem::path binary) {
  static int counter = 0;
  // The process id keeps test programs running side by side apart, and the counter keeps apart the
  // children of one program.
  outputFile_ = std::filesystem::temp_directory_path() /
                ("quobel-app-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".log");
  std::vector<std::string> argv = {binary.string()};
  argv.insert(argv.end(), args.begin(), args.end());
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    int fd = open(outputFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The child leaves with _exit so that it runs none of the test program's exit handlers and
    // does not flush its copied buffers a second time. Code 126 means the output file could not be
    // opened, 127 that the binary could not be started.
    if (fd < 0) _exit(126);
    dup2(fd, 1);
    dup2(fd, 2);
    close(fd);
    std::vector<char*> raw;
    for (auto& a : argv) raw.push_back(a.data());
    // execv finds the end of the arguments by this null pointer.
    raw.push_back(nullptr);
    execv(raw[0], raw.data());
    _exit(127);
  }
}

AppProcess::~AppProcess() {
  // True when Wait was not called, as after a failed ASSERT. The child is killed and reaped here
  // so that it does not outlive its test or stay a zombie.
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  std::error_code ec;
  std::filesystem::remove(outputFile_, ec);
}

std::string AppProcess::Output() const {
  std::ifstream in(outputFile_, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool AppProcess::WaitForOutput(const std::string& text, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (Output().find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

void AppProcess::Signal(int signal) { kill(pid_, signal); }

AppExit AppProcess::Wait(std::chrono::milliseconds limit) {
  AppExit result;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  for (;;) {
    // With WNOHANG this returns 0 at once while the child still runs, which leaves room for the
    // deadline check.
    pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) break;
    if (std::chrono::steady_clock::now() >= deadline) {
      result.timedOut = true;
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  pid_ = -1;
  if (WIFEXITED(status)) result.code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  // Read after the child has ended, so its last lines are included.
  result.output = Output();
  return result;
}

AppExit RunApp(const std::vector<std::string>& args, std::chrono::milliseconds limit,
               const std::filesystem::path& binary) {
  AppProcess app(args, binary);
  return app.Wait(limit);
}

std::string ReadFileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (auto& l : lines) out += l + "\n";
  return out;
}

std::filesystem::path InstallCopy(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  const fs::path built = fs::path(QUOBEL_APP_BINARY).parent_path();
  fs::create_directories(folder);
  // The executable finds its content beside itself: a link to the same file is enough.
  const fs::path exe = folder / "quobel";
  std::error_code ec;
  fs::create_hard_link(QUOBEL_APP_BINARY, exe, ec);
  // A hard link cannot cross file systems, so a folder on another one gets a real copy.
  if (ec) fs::copy_file(QUOBEL_APP_BINARY, exe);
  // This link leads to the build's own folder, so a test must not write below it. The bundles that
  // follow are real copies, taken recursively because they lie in subfolders.
  fs::create_directory_symlink(built / "resources", folder / "resources");
  fs::copy(built / "StreamingAssets", folder / "StreamingAssets", fs::copy_options::recursive);
  return exe;
}

}  // namespace testing_support
