#pragma once
// The engine's log: four levels, a level filter, capture hooks. Texts are UTF-8.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, Exception = 3 };

struct LogRecord {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Exception(std::string_view text) { Write(LogLevel::Exception, text); }
  static void Write(LogLevel level, std::string_view text);

  // Records below the filter reach neither the console nor the capture hooks.
  static void SetFilter(LogLevel minimum);
  static LogLevel Filter();
  // The console (stderr) can be silenced without losing the capture hooks (tests do).
  static void SetConsole(bool enabled);

  using CaptureId = std::uint64_t;
  static CaptureId AddCapture(std::function<void(const LogRecord&)> hook);
  static void RemoveCapture(CaptureId id);
  // The hooks added and not removed yet: an owner that goes away gives its hook back.
  static std::size_t CaptureCount();

  static std::string_view LevelName(LogLevel level);

  // What of an outside text (a server reply, a file's value) a log line carries: one line
  // (control characters become spaces) of at most `maxBytes`, cut on a character boundary
  // and marked with the whole length when cut.
  static std::string Excerpt(std::string_view text, std::size_t maxBytes = 160);
  static bool ParseLevel(std::string_view text, LogLevel& out);
};

}  // namespace engine
