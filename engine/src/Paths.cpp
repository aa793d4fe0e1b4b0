#include "engine/Paths.h"

#include <cstdlib>

#include "engine/Engine.h"

namespace engine {

std::filesystem::path Paths::persistentDataPath() { return Engine::Get().options().dataDir; }
std::filesystem::path Paths::streamingAssetsPath() { return Engine::Get().options().streamingAssetsDir; }
std::filesystem::path Paths::resourcesPath() { return Engine::Get().options().resourcesDir; }

bool Paths::dataFolderWritable() {
  Engine* engine = Engine::Current();
  return !engine || engine->dataFolderWritable();
}

std::filesystem::path Paths::ExecutableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : exe.parent_path();
}

std::filesystem::path Paths::DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "quobel";
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share/quobel";
  return std::filesystem::current_path() / "quobel-data";
}

}  // namespace engine
