// Feeds arbitrary bytes to the reader of the save store's binary object files, as the
// base data class and as a data class of every field kind; what reads as the latter is
// written to a file again and must read back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/DateTime.h"
#include "engine/OrderedDictionary.h"
#include "framework/save/LocalDataManager.h"

namespace {

class FuzzData : public KorvoSDK::LocalData {
 public:
  bool flag = false;
  std::int64_t coins = 0;
  double rate = 0;
  std::string name;
  engine::DateTime when;
  std::vector<int> ids;
  engine::OrderedDictionary<std::string, std::vector<std::int64_t>> lists;
  static constexpr const char* kSaveName = "FuzzData";
  template <class Fields>
  void SaveFields(Fields& f) {
    LocalData::SaveFields(f);
    f("flag", flag);
    f("coins", coins);
    f("rate", rate);
    f("name", name);
    f("when", when);
    f("ids", ids);
    f("lists", lists);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using KorvoSDK::LocalDataManager;
  const auto bytes = fuzzing::Text(data, size);
  (void)LocalDataManager::ReadObject<KorvoSDK::LocalData>(bytes);
  auto read = LocalDataManager::ReadObject<FuzzData>(bytes);
  if (!read) return 0;
  auto engine = fuzzing::NewEngine();
  LocalDataManager store;
  if (!store.SaveData111(*read, "fuzz")) __builtin_trap();
  auto again = store.ReadData11<FuzzData>("fuzz" + std::to_string(read->SaveNameID) + ".data");
  if (!again || again->name != read->name || again->ids != read->ids || again->lists != read->lists) __builtin_trap();
  return 0;
}
