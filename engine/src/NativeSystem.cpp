#include "engine/NativeSystem.h"

#include <mutex>
#include <set>

#include "engine/Log.h"

namespace engine {
namespace {

struct SystemState {
  std::mutex mutex;
  std::vector<SystemRequest> requests;
  std::string clipboard;
  std::set<std::string> granted;
};

SystemState& State() {
  static SystemState state;
  return state;
}

void Record(std::string kind, std::vector<std::string> args) {
  auto& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.requests.push_back({std::move(kind), std::move(args)});
}

}  // namespace

void NativeSystem::OpenURL(const std::string& url) {
  Log::Info("system: open " + url);
  Record("OpenURL", {url});
}

void NativeSystem::Vibrate(std::int64_t milliseconds) { Record("Vibrate", {std::to_string(milliseconds)}); }

void NativeSystem::SetClipboard(const std::string& text) {
  Record("Clipboard", {text});
  auto& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.clipboard = text;
}

std::string NativeSystem::Clipboard() {
  auto& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.clipboard;
}

void NativeSystem::ShareImage(const std::string& a, const std::string& b, const std::string& c) {
  Record("ShareImage", {a, b, c});
}

void NativeSystem::ScanFiles(const std::vector<std::string>& paths) { Record("ScanFile", paths); }

bool NativeSystem::HasPermission(const std::string& permission) {
  auto& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.granted.count(permission) != 0;
}

void NativeSystem::RequestPermission(const std::string& permission) { Record("RequestPermission", {permission}); }

void NativeSystem::GrantPermission(const std::string& permission) {
  auto& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.granted.insert(permission);
}

std::vector<SystemRequest> NativeSystem::Requests() {
  auto& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.requests;
}

std::vector<SystemRequest> NativeSystem::RequestsOf(const std::string& kind) {
  std::vector<SystemRequest> out;
  for (auto& r : Requests())
    if (r.kind == kind) out.push_back(r);
  return out;
}

void NativeSystem::Reset() {
  auto& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.requests.clear();
  s.clipboard.clear();
  s.granted.clear();
}

}  // namespace engine
