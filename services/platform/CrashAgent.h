#pragma once
// Our crash-report agent, standing in for the crash-report service. Once its exception
// handler is on, a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) or an uncaught
// exception writes one report into "crash/" of the data folder and the process ends as it
// would have: a JSON object with the signal, the extras of the registered handler and the
// last log lines.
//
// The report is written from the signal handler, so everything in it is prepared ahead:
// the extras are gathered when the handler is registered (and again on Refresh), the log
// lines are kept escaped as they pass, and the writing uses only async-signal-safe calls
// (open, write, fsync, rename). A process writes at most one report; the signal then goes
// on to the handler that was there before (the default action, a sanitizer's report).
#include <filesystem>
#include <functional>
#include <map>
#include <string>

class CrashAgent {
 public:
  static constexpr const char* kCrashFolder = "crash";
  static constexpr int kLogLines = 40;

  using Extras = std::map<std::string, std::string>;

  // The service's configuration calls; they only record what they were given.
  static void ConfigDebugMode(bool debug);
  static void ConfigDefault(const std::string& channel, const std::string& version, const std::string& user,
                            long delayMs);
  static void ConfigAutoReportLogLevel(int level);
  static void ConfigAutoQuitApplication(bool quit);
  static void InitWithAppId(const std::string& appId);
  // Installs the handlers; reports go to `dataDir`/crash (created now).
  static void EnableExceptionHandler(const std::filesystem::path& dataDir);
  static void SetExtrasHandler(std::function<Extras()> handler);
  // Gathers the extras again (device facts that changed).
  static void RefreshExtras();

  // Initialised with an app id and the handler on: what the debug panel shows.
  static bool IsStarted();

  // Back to a fresh process: handlers removed, nothing recorded. Tests only.
  static void ResetForTests();
};
