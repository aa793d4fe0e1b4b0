/*
 * Reports the application's version: the string built in, unless a non-empty override was set.
 * Both functions take one mutex, so the result is copied out under the lock.
 */
#include "engine/Application.h"

#include <mutex>

namespace engine {
namespace {
std::mutex g_versionMutex;
std::string g_versionOverride;
}  // namespace

std::string Application::version() {
  std::lock_guard<std::mutex> lock(g_versionMutex);
  return g_versionOverride.empty() ? std::string(QUOBEL_APP_VERSION) : g_versionOverride;
}

void Application::SetVersionForTests(std::string version) {
  std::lock_guard<std::mutex> lock(g_versionMutex);
  g_versionOverride = std::move(version);
}

}  // namespace engine
