#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  LogLevel filter = LogLevel::Info;
  bool console = true;
  std::uint64_t nextId = 1;
  std::vector<std::pair<Log::CaptureId, std::function<void(const LogRecord&)>>> captures;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  auto& s = State();
  std::vector<std::function<void(const LogRecord&)>> hooks;
  {
    std::lock_guard lock(s.mutex);
    if (level < s.filter) return;
    if (s.console)
      std::fprintf(stderr, "[%s] %.*s\n", LevelName(level).data(), static_cast<int>(text.size()), text.data());
    for (auto& [id, hook] : s.captures) hooks.push_back(hook);
  }
  // Hooks run outside the lock so that a hook may itself log or remove itself.
  LogRecord record{level, std::string(text)};
  for (auto& hook : hooks) hook(record);
}

void Log::SetFilter(LogLevel minimum) {
  std::lock_guard lock(State().mutex);
  State().filter = minimum;
}

LogLevel Log::Filter() {
  std::lock_guard lock(State().mutex);
  return State().filter;
}

void Log::SetConsole(bool enabled) {
  std::lock_guard lock(State().mutex);
  State().console = enabled;
}

Log::CaptureId Log::AddCapture(std::function<void(const LogRecord&)> hook) {
  std::lock_guard lock(State().mutex);
  auto id = State().nextId++;
  State().captures.emplace_back(id, std::move(hook));
  return id;
}

void Log::RemoveCapture(CaptureId id) {
  std::lock_guard lock(State().mutex);
  auto& c = State().captures;
  std::erase_if(c, [id](auto& entry) { return entry.first == id; });
}

std::size_t Log::CaptureCount() {
  std::lock_guard lock(State().mutex);
  return State().captures.size();
}

std::string_view Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
  }
  return "info";
}

std::string Log::Excerpt(std::string_view text, std::size_t maxBytes) {
  std::size_t cut = text.size();
  if (cut > maxBytes) {
    cut = maxBytes;
    // Back to the first byte of a UTF-8 character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  }
  std::string out(text.substr(0, cut));
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  if (cut < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

bool Log::ParseLevel(std::string_view text, LogLevel& out) {
  for (auto level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Exception})
    if (text == LevelName(level)) {
      out = level;
      return true;
    }
  return false;
}

}  // namespace engine
