// Fuzz target: any bytes handed to the save-file reader either parse into a save file whose
// values can be read with every type, or are rejected with SaveFormatError; nothing else
// (no crash, no other exception). A parsed file must write itself back readably.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/OrderedDictionary.h"
#include "engine/SaveFile.h"

namespace {

struct FuzzRecord {
  int id = 0;
  std::vector<int> needId;
  bool isComplete = false;
  static constexpr const char* kSaveName = "FuzzRecord";
  template <class F>
  void SaveFields(F& f) {
    f("id", id);
    f("needId", needId);
    f("isComplete", isComplete);
  }
};

void ReadEveryType(const engine::SaveFile& file) {
  for (const auto& key : file.Keys()) {
    (void)file.TryLoad<bool>(key);
    (void)file.TryLoad<int>(key);
    (void)file.TryLoad<std::int64_t>(key);
    (void)file.TryLoad<float>(key);
    (void)file.TryLoad<std::string>(key);
    (void)file.TryLoad<engine::DateTime>(key);
    (void)file.TryLoad<std::vector<int>>(key);
    (void)file.TryLoad<FuzzRecord>(key);
    (void)file.TryLoad<engine::OrderedDictionary<int, FuzzRecord>>(key);
    (void)file.TryLoad<engine::OrderedDictionary<std::string, std::vector<std::int64_t>>>(key);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::Log::SetConsole(false);
    return true;
  }();
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::SaveFile file;
  try {
    file = engine::SaveFile::Parse(text);
  } catch (const engine::SaveFormatError&) {
    return 0;
  }
  ReadEveryType(file);
  // What the game writes back must read again.
  engine::SaveFile again = engine::SaveFile::Parse(file.ToText());
  if (again.Keys() != file.Keys()) __builtin_trap();
  return 0;
}
