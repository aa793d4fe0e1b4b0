#pragma once
// Folders the game reads and writes.
#include <filesystem>

namespace engine {

class Paths {
 public:
  // Where saves and preferences live (--data-dir, else $XDG_DATA_HOME/quobel, else
  // ~/.local/share/quobel).
  static std::filesystem::path persistentDataPath();
  // Shipped read-only content beside the executable.
  static std::filesystem::path streamingAssetsPath();
  static std::filesystem::path resourcesPath();

  static std::filesystem::path ExecutableDir();
  static std::filesystem::path DefaultDataDir();
  // False once the running engine found the data folder unwritable (and said so); true
  // without an engine.
  static bool dataFolderWritable();
};

}  // namespace engine
