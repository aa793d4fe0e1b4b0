/*
 * Collects the parts of a crash report while the process runs and writes them out when it dies.
 * Once EnableExceptionHandler has run, KeepLine fills a ring of escaped log lines, while
 * RefreshExtras keeps the extras as ready JSON text. OnFatalSignal and OnTerminate both go through
 * WriteReport, which puts those buffers into a file. Normal code changes the shared buffers under
 * the mutex; the signal handler reads them without it.
 */
#include "services/platform/CrashAgent.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>
#include <exception>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Paths.h"

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t kLineBytes = 480;
constexpr std::size_t kExtrasBytes = 8192;
constexpr std::size_t kPathBytes = 1024;

// Everything the handler reads lives in fixed buffers: no allocation once it runs.
struct LogSlot {
  // Holds a complete JSON string with its quotes but no terminator, so it must be written by
  // length.
  char text[kLineBytes];
  std::size_t length;
};

struct State {
  std::mutex mutex;  // normal code only; the handler never locks
  bool debug = false;
  int reportLevel = 0;
  bool autoQuit = true;
  bool initialised = false;
  std::atomic<bool> handlerOn{false};
  std::function<CrashAgent::Extras()> extrasHandler;
  engine::Log::CaptureId capture = 0;

  char folderPath[kPathBytes] = {};
  char extras[kExtrasBytes] = "{}";
  std::size_t extrasLength = 2;
  std::array<LogSlot, CrashAgent::kLogLines> lines{};
  // Counts the lines kept so far and never wraps to the ring size; the slot is this number modulo
  // kLogLines.
  std::atomic<std::size_t> nextLine{0};
  std::atomic<bool> reporting{false};
  // Runs parallel to kSignals: entry i is the action that signal i had before ours.
  struct sigaction previous[sizeof kSignals / sizeof kSignals[0]] = {};
  std::terminate_handler previousTerminate = nullptr;
  char altStack[64 * 1024];
};

State& S() {
  static State* state = new State();  // never destroyed: a late signal still finds it
  return *state;
}

// --- async-signal-safe writing ------------------------------------------------------------

struct Out {
  int fd;
  void Bytes(const char* data, std::size_t length) {
    // write may accept only part of the data, so the rest is offered again; an error or a zero
    // result drops what is left.
    while (length > 0) {
      ssize_t n = ::write(fd, data, length);
      if (n <= 0) return;
      data += n;
      length -= static_cast<std::size_t>(n);
    }
  }
  void Text(const char* text) { Bytes(text, std::strlen(text)); }
  void Number(long long value) {
    char buf[24];
    int i = sizeof buf;
    bool negative = value < 0;
    // Subtracting from zero in unsigned arithmetic gives the magnitude even of the lowest long
    // long, whose plain negation would overflow.
    unsigned long long v =
        negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    do {
      // Digits come out lowest first, so the buffer is filled from its end: for -42 it takes '2',
      // then '4', then the sign.
      buf[--i] = static_cast<char>('0' + v % 10);
      v /= 10;
    } while (v && i > 1);
    if (negative) buf[--i] = '-';
    Bytes(buf + i, sizeof buf - i);
  }
};

// Appends to a fixed buffer; false when it does not fit.
bool Append(char* buffer, std::size_t capacity, std::size_t& used, const char* text) {
  std::size_t n = std::strlen(text);
  // The extra byte is for the terminator. On failure the buffer and `used` stay unchanged.
  if (used + n + 1 > capacity) return false;
  std::memcpy(buffer + used, text, n);
  used += n;
  buffer[used] = '\0';
  return true;
}

bool AppendNumber(char* buffer, std::size_t capacity, std::size_t& used, long long value) {
  char digits[24];
  int i = sizeof digits - 1;
  digits[i] = '\0';
  // Negative values are written as 0; the callers pass a time and a process id.
  unsigned long long v = value < 0 ? 0 : static_cast<unsigned long long>(value);
  do {
    digits[--i] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v && i > 0);
  return Append(buffer, capacity, used, digits + i);
}

const char* SignalName(int signal) {
  switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    // OnTerminate passes 0, which is no signal, and ends up here.
    default: return "terminate";
  }
}

// `message` is JSON text (a quoted string) or null.
void WriteReport(int signal, const char* message) {
  State& s = S();
  // Only the first caller gets past this. The flag stays set even if the report then fails, so
  // there is no second try before ResetForTests.
  if (s.reporting.exchange(true)) return;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  char finalPath[kPathBytes + 64], tempPath[kPathBytes + 72];
  std::size_t used = 0;
  // The parts are joined left to right and the first that does not fit ends the report. Folder
  // /data/crash, time 1700000000 and process 321 give /data/crash/crash-1700000000-321.json.
  if (!Append(finalPath, sizeof finalPath, used, s.folderPath) ||
      !Append(finalPath, sizeof finalPath, used, "/crash-") ||
      !AppendNumber(finalPath, sizeof finalPath, used, now.tv_sec) || !Append(finalPath, sizeof finalPath, used, "-") ||
      !AppendNumber(finalPath, sizeof finalPath, used, ::getpid()) ||
      !Append(finalPath, sizeof finalPath, used, ".json"))
    return;
  // The temporary buffer is 8 bytes larger than the final one, enough for ".part", so these two
  // calls need no check.
  std::size_t tempUsed = 0;
  Append(tempPath, sizeof tempPath, tempUsed, finalPath);
  Append(tempPath, sizeof tempPath, tempUsed, ".part");
  int fd = ::open(tempPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  Out out{fd};
  out.Text("{\"signal\":");
  out.Number(signal);
  out.Text(",\"name\":\"");
  out.Text(SignalName(signal));
  out.Text("\",\"time\":");
  out.Number(now.tv_sec);
  out.Text(",\"pid\":");
  out.Number(::getpid());
  if (message) {
    out.Text(",\"message\":");
    // Written as it stands, so the caller must have quoted and escaped it already.
    out.Text(message);
  }
  out.Text(",\"extras\":");
  out.Bytes(s.extras, s.extrasLength);
  out.Text(",\"log\":[");
  std::size_t next = s.nextLine.load();
  std::size_t count = next < CrashAgent::kLogLines ? next : CrashAgent::kLogLines;
  for (std::size_t i = 0; i < count; ++i) {
    // Starts at the oldest line kept. With next at 45, count is 40 and i = 0 gives slot 5; slots 0
    // to 4 hold the five newest lines and come last.
    const LogSlot& slot = s.lines[(next - count + i) % CrashAgent::kLogLines];
    if (i) out.Text(",");
    out.Bytes(slot.text, slot.length < kLineBytes ? slot.length : 0);
  }
  out.Text("]}\n");
  ::fsync(fd);
  ::close(fd);
  ::rename(tempPath, finalPath);  // the report is whole or absent
}

void OnFatalSignal(int signal, siginfo_t* info, void*) {
  WriteReport(signal, nullptr);
  // Whoever handled the signal before us (the default action, a sanitizer) has it next.
  State& s = S();
  // SA_RESETHAND has already put the default action in place; this puts back the one saved at
  // installation.
  for (std::size_t i = 0; i < std::size(kSignals); ++i)
    if (kSignals[i] == signal) ::sigaction(signal, &s.previous[i], nullptr);
  // A signal sent by kill or raise is sent again; a fault recurs on its own once we return.
  if (!info || info->si_code <= 0) ::raise(signal);
}

void OnTerminate() {
  // Already quoted, because WriteReport copies it into the JSON unchanged. It remains for
  // exceptions not derived from std::exception and for a terminate without one.
  std::string message = "\"uncaught exception\"";
  if (auto error = std::current_exception()) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      message = nlohmann::json(std::string(e.what())).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (...) {}
  }
  WriteReport(0, message.c_str());
  // Raises SIGABRT, which enters OnFatalSignal; WriteReport returns at once there because this
  // report has set the flag, and the earlier SIGABRT action follows.
  std::abort();
}

void KeepLine(const engine::LogRecord& record) {
  State& s = S();
  std::string text = "[" + std::string(engine::Log::LevelName(record.level)) + "] " + record.text;
  // Cut to 240 bytes. If all were quotation marks they would escape to 480, plus 2 outer quotes,
  // and the size check below would replace the line; control characters can grow even more.
  if (text.size() > kLineBytes / 2) text.resize(kLineBytes / 2);  // escaping may double it
  // The cut may split a UTF-8 character; the replace handler substitutes the broken bytes where
  // dump would otherwise throw.
  std::string json = nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (json.size() >= kLineBytes) json = "\"(line too long)\"";
  std::lock_guard lock(s.mutex);
  LogSlot& slot = s.lines[s.nextLine.load() % CrashAgent::kLogLines];
  slot.length = 0;  // a report written meanwhile skips the slot instead of reading half
  std::memcpy(slot.text, json.data(), json.size());
  slot.length = json.size();
  // Advanced last, so a new slot is counted only once its text and length are in place.
  s.nextLine.fetch_add(1);
}

}  // namespace

void CrashAgent::ConfigDebugMode(bool debug) {
  std::lock_guard lock(S().mutex);
  S().debug = debug;
}

void CrashAgent::ConfigDefault(const std::string&, const std::string&, const std::string&, long) {}

void CrashAgent::ConfigAutoReportLogLevel(int level) {
  std::lock_guard lock(S().mutex);
  S().reportLevel = level;
}

void CrashAgent::ConfigAutoQuitApplication(bool quit) {
  std::lock_guard lock(S().mutex);
  S().autoQuit = quit;
}

void CrashAgent::InitWithAppId(const std::string& appId) {
  std::lock_guard lock(S().mutex);
  // An empty id leaves the agent uninitialised, or makes it so again.
  S().initialised = !appId.empty();
}

void CrashAgent::EnableExceptionHandler(const std::filesystem::path& dataDir) {
  State& s = S();
  std::filesystem::path folder = dataDir / kCrashFolder;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::string text = folder.string();
  if (ec || text.size() >= kPathBytes) {
    // A data folder the engine found unwritable was reported once already.
    if (!ec || engine::Paths::dataFolderWritable()) engine::Log::Error("崩溃报告目录不可用: " + text);
    return;
  }
  {
    std::lock_guard lock(s.mutex);
    std::memcpy(s.folderPath, text.c_str(), text.size() + 1);
    // A second call therefore only moves the reports to another folder. Installing again would
    // save our own handlers as the previous ones.
    if (s.handlerOn.exchange(true)) return;
  }
  // Outside the lock: the log takes its own lock before it calls KeepLine.
  engine::Log::CaptureId capture = engine::Log::AddCapture(&KeepLine);
  std::lock_guard lock(s.mutex);
  s.capture = capture;
  stack_t stack{};
  stack.ss_sp = s.altStack;
  stack.ss_size = sizeof s.altStack;
  ::sigaltstack(&stack, nullptr);  // a stack overflow still gets its report
  struct sigaction action {};
  action.sa_sigaction = &OnFatalSignal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  // The folder, the alternate stack and the log capture are set up by now, so a signal arriving
  // right after this finds them.
  for (std::size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &action, &s.previous[i]);
  s.previousTerminate = std::set_terminate(&OnTerminate);
}

void CrashAgent::SetExtrasHandler(std::function<Extras()> handler) {
  {
    std::lock_guard lock(S().mutex);
    S().extrasHandler = std::move(handler);
  }
  // Called after the block ends because it takes the same mutex, which is not recursive.
  RefreshExtras();
}

void CrashAgent::RefreshExtras() {
  State& s = S();
  std::function<Extras()> handler;
  {
    std::lock_guard lock(s.mutex);
    // Copied out so that the handler runs unlocked: a line it logs goes to KeepLine, which needs
    // this mutex.
    handler = s.extrasHandler;
  }
  if (!handler) return;
  nlohmann::ordered_json extras = nlohmann::ordered_json::object();
  for (auto& [key, value] : handler()) extras[key] = value;
  std::string text = extras.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // Extras that do not fit with their terminator are dropped whole, since cut JSON would spoil the
  // report.
  if (text.size() >= kExtrasBytes) text = "{}";
  std::lock_guard lock(s.mutex);
  s.extrasLength = 0;
  std::memcpy(s.extras, text.c_str(), text.size() + 1);
  s.extrasLength = text.size();
}

bool CrashAgent::IsStarted() {
  std::lock_guard lock(S().mutex);
  return S().initialised && S().handlerOn;
}

void CrashAgent::ResetForTests() {
  State& s = S();
  engine::Log::CaptureId capture = 0;
  {
    std::lock_guard lock(s.mutex);
    // Handlers are put back only if they were installed; otherwise `previous` holds nothing worth
    // restoring.
    if (s.handlerOn.exchange(false)) {
      for (std::size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &s.previous[i], nullptr);
      std::set_terminate(s.previousTerminate);
      capture = s.capture;
    }
    s.initialised = false;
    s.extrasHandler = nullptr;
    s.nextLine = 0;
    s.extrasLength = 2;
    std::memcpy(s.extras, "{}", 3);
    s.reporting = false;
    s.folderPath[0] = '\0';
  }
  // Done after the mutex is released: the log may hold its own lock while KeepLine waits for ours,
  // and taking them in the opposite order could deadlock.
  if (capture) engine::Log::RemoveCapture(capture);
}
