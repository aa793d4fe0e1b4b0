/*
 * Drives the keyed save store against real files in the fixture's data folder. Values go in
 * through the store singleton and stay in its memory until a sync, a key deletion or a direct file
 * write puts them on disk. The restart helper drops the singleton and rebuilds the engine on the
 * same folder, so whatever a later read finds must have come from disk. Global entries need init()
 * before the store reads or writes them directly, while the binary object files at the end are
 * used without it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "EngineTest.h"
#include "framework/SingleTon.h"
#include "framework/save/EaseUse.h"
#include "framework/save/GameSaveClass.h"
#include "framework/save/LocalDataManager.h"

using engine::DateTime;
using engine::LogLevel;
using engine::OrderedDictionary;
using KorvoSDK::EaseUse;
using KorvoSDK::GameSaveClass;
using KorvoSDK::LocalDataManager;

namespace {

// The shape of the game's task records.
struct DailyTaskData {
  int id = 0;
  int targetValue = 0;
  int currentValue = 0;
  int type = 0;
  bool getReward = false;
  static constexpr const char* kSaveName = "DailyTaskData";
  // One function serves both saving and loading: f gets each field by reference, so it can copy
  // the value out or fill it in. A field left out here would come back as its default.
  template <class F>
  void SaveFields(F& f) {
    f("id", id);
    f("targetValue", targetValue);
    f("currentValue", currentValue);
    f("type", type);
    f("getReward", getReward);
  }
  // Compares all the fields, so the dictionary comparison after a restart fails if a single one is
  // lost.
  bool operator==(const DailyTaskData&) const = default;
};

// Copies through the stream buffer, which keeps whitespace and newlines. A file that cannot be
// opened gives an empty string, not an error.
std::string ReadText(const std::filesystem::path& p) {
  std::ifstream in(p);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class LocalDataManagerTest : public testing_support::EngineTest {
 protected:
  // The singleton outlives a single test, so it is cleared at both ends; otherwise cached entries
  // and isInit would leak from one test into the next.
  LocalDataManagerTest() { KorvoSDK::SingleTon<LocalDataManager>::SetInstance(nullptr); }
  ~LocalDataManagerTest() override { KorvoSDK::SingleTon<LocalDataManager>::SetInstance(nullptr); }

  // Looks the instance up on each call, because Restart() replaces it. After SetInstance(nullptr)
  // the next call yields a fresh store that still needs init().
  LocalDataManager& Store() { return KorvoSDK::SingleTon<LocalDataManager>::Instance(); }
  std::filesystem::path GlobleFile() const { return dataDir_.path() / "GlobleData" / "GlobleData.sav"; }
  // The process ends (without losing focus) and the game starts again on the same folder.
  void Restart() {
    KorvoSDK::SingleTon<LocalDataManager>::SetInstance(nullptr);
    // The old engine must go before the new one is built: assigning make_unique's result directly
    // would have both alive for a moment.
    engine_.reset();
    engine::EngineOptions options;
    options.dataDir = dataDir_.path();
    engine_ = std::make_unique<engine::Engine>(options);
  }
};

TEST_F(LocalDataManagerTest, FirstLaunchCreatesTheMarkedFileAndAnswersDefaults) {
  EXPECT_FALSE(std::filesystem::exists(GlobleFile()));
  Store().init();
  EXPECT_TRUE(Store().isInit);
  ASSERT_TRUE(std::filesystem::exists(GlobleFile()));
  // init() writes this marker entry itself, so 111 wins over the default 0, while the keys below
  // have no entry and answer what the caller passed.
  EXPECT_EQ(Store().ReadGlobleData("globleDataId", 0), 111);
  EXPECT_EQ(Store().ReadGlobleData(GameSaveClass::SaveLiveLevel, 1), 1);
  EXPECT_EQ(Store().ReadGlobleData(GameSaveClass::SavePlayerName, "cat"), "cat");
  EXPECT_EQ(Store().ReadGlobleData(GameSaveClass::SaveUnlockList, std::vector<int>{}), std::vector<int>{});
  std::string text = ReadText(GlobleFile());
  EXPECT_NE(text.find("\"globleDataId\""), std::string::npos);
  EXPECT_NE(text.find("111"), std::string::npos);
}

TEST_F(LocalDataManagerTest, WritesStayInMemoryUntilSyncThenSurviveARestart) {
  Store().init();
  Store().SaveGlobleData(GameSaveClass::SavePlayerMoney, 150);
  EXPECT_EQ(Store().ReadGlobleData(GameSaveClass::SavePlayerMoney, 0), 150);
  EXPECT_EQ(ReadText(GlobleFile()).find("SavePlayerMoney"), std::string::npos);  // not on disk yet

  Store().SyncGlobleData();                                     // what focus loss does
  Store().SaveGlobleData(GameSaveClass::SavePlayerMoney, 999);  // after the last focus loss
  Restart();
  Store().init();
  // The 999 lived only in the memory of the dropped store, so the synced 150 comes back.
  EXPECT_EQ(Store().ReadGlobleData(GameSaveClass::SavePlayerMoney, 0), 150);
  EXPECT_EQ(Store().ReadGlobleData("globleDataId", 0), 111);
}

TEST_F(LocalDataManagerTest, EveryGameValueTypeRoundTripsThroughARestart) {
  OrderedDictionary<int, DailyTaskData> daily;
  // The ids are unsorted so that the Keys() check can tell insertion order from sorted order. Id 3
  // gives {3, 4, 3, 4, false}, since 3 % 7 + 1 = 4, and only id 1 sets getReward.
  for (int id : {3, 1, 2}) daily.Add(id, {id, 4, id, id % 7 + 1, id == 1});
  const DateTime when(2026, 3, 7, 9, 5, 0);

  Store().init();
  Store().SaveGlobleData(GameSaveClass::SaveHasPraised, true);
  Store().SaveGlobleData(GameSaveClass::SaveLiveLevel, 7);
  // The template argument fixes the stored type, since the literal's type, long long, is not the
  // same type as std::int64_t on every platform.
  Store().SaveGlobleData<std::int64_t>(GameSaveClass::SavePlayTimeDay, 639000000000000000LL);
  Store().SaveGlobleData("SomeDate", when);
  Store().SaveGlobleData(GameSaveClass::SavePlayerName, "主播");
  Store().SaveGlobleData(GameSaveClass::SaveDressList, std::vector<int>{11001, 12001, 13001, 14001, 15001});
  Store().SaveGlobleData(GameSaveClass::SaveDailyTaskDict, daily);
  Store().SyncGlobleData();
  Restart();
  Store().init();

  // Each default passed in these reads differs from the value written, so a lost entry cannot pass
  // unnoticed.
  EXPECT_TRUE(Store().ReadGlobleData(GameSaveClass::SaveHasPraised, false));
  EXPECT_EQ(Store().ReadGlobleData(GameSaveClass::SaveLiveLevel, 1), 7);
  EXPECT_EQ(Store().ReadGlobleData<std::int64_t>(GameSaveClass::SavePlayTimeDay, 0), 639000000000000000LL);
  EXPECT_EQ(Store().ReadGlobleData("SomeDate", DateTime()), when);
  EXPECT_EQ(Store().ReadGlobleData(GameSaveClass::SavePlayerName, ""), "主播");
  EXPECT_EQ(Store().ReadGlobleData(GameSaveClass::SaveDressList, std::vector<int>{}),
            (std::vector<int>{11001, 12001, 13001, 14001, 15001}));
  auto back = Store().ReadGlobleData(GameSaveClass::SaveDailyTaskDict, OrderedDictionary<int, DailyTaskData>{});
  EXPECT_EQ(back.Keys(), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(back, daily);
  // A key read with another type than written answers the default.
  EXPECT_EQ(Store().ReadGlobleData<std::int64_t>(GameSaveClass::SaveLiveLevel, -1), -1);
  // The entry was written as int 7. It is not widened to 64 bits although it would fit, and the
  // refused read leaves a warning that names the key.
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "SaveLiveLevel"));
}

TEST_F(LocalDataManagerTest, EaseUseAnswersDefaultsAndDropsWritesBeforeInit) {
  EXPECT_EQ(EaseUse::GetGlobleData(GameSaveClass::SaveExp, 5), 5);
  EaseUse::SetGlobleData(GameSaveClass::SaveExp, 40);
  EXPECT_FALSE(Store().isInit);
  Store().init();
  // Still 5 and not 40: the early write was discarded, not queued until init().
  EXPECT_EQ(EaseUse::GetGlobleData(GameSaveClass::SaveExp, 5), 5);
  EaseUse::SetGlobleData(GameSaveClass::SaveExp, 40);
  EXPECT_EQ(EaseUse::GetGlobleData(GameSaveClass::SaveExp, 5), 40);
  // Reading from the store with another default shows that the wrapper and the store share the
  // same entries.
  EXPECT_EQ(Store().ReadGlobleData(GameSaveClass::SaveExp, 0), 40);
}

TEST_F(LocalDataManagerTest, DirectReadsBeforeInitAreAMisuse) {
  // The store throws in the same state in which the EaseUse wrapper quietly answers the default.
  EXPECT_THROW(Store().ReadGlobleData("a", 0), std::logic_error);
  EXPECT_THROW(Store().SaveGlobleData("a", 0), std::logic_error);
  EXPECT_NO_THROW(Store().SyncGlobleData());  // nothing open, nothing to write
}

TEST_F(LocalDataManagerTest, DelGlobleKeyWritesAtOnce) {
  Store().init();
  Store().SaveGlobleData("a", 1);
  Store().SaveGlobleData("b", 2);
  Store().SyncGlobleData();
  Store().SaveGlobleData("c", 3);
  // No sync follows, so the deletion itself must reach the disk; otherwise a = 1 from the earlier
  // sync would return after the restart.
  Store().DelGlobleKey("a");
  Restart();
  Store().init();
  EXPECT_EQ(Store().ReadGlobleData("a", 0), 0);
  EXPECT_EQ(Store().ReadGlobleData("b", 0), 2);
  EXPECT_EQ(Store().ReadGlobleData("c", 0), 3);  // the whole file was written
}

TEST_F(LocalDataManagerTest, CorruptSaveIsKeptAsBackupAndTheGameStartsOnDefaults) {
  // init() has not run yet, so the test has to make the folder for the file it plants.
  std::filesystem::create_directories(GlobleFile().parent_path());
  // The text breaks off inside an entry, so it cannot be parsed. The temporary stream closes at
  // the end of the statement, which puts the bytes on disk before init() reads them.
  std::ofstream(GlobleFile()) << "{\"format\":\"quobel-save\",\"version\":1,\"entries\":{\"SavePlayerMoney\":{\"ty";
  Store().init();
  EXPECT_EQ(Store().ReadGlobleData(GameSaveClass::SavePlayerMoney, 0), 0);
  EXPECT_EQ(Store().ReadGlobleData("globleDataId", 0), 111);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "is unreadable"));
  int backups = 0;
  // The end of the backup's name is not fixed here, so the folder is searched by prefix and the
  // matches are counted.
  for (auto& e : std::filesystem::directory_iterator(GlobleFile().parent_path()))
    if (e.path().filename().string().starts_with("GlobleData.sav.unreadable-")) {
      ++backups;
      // The backup has to hold the damaged text itself, not a fresh set of defaults.
      EXPECT_NE(ReadText(e.path()).find("SavePlayerMoney"), std::string::npos);
    }
  EXPECT_EQ(backups, 1);
}

TEST(LocalDataManagerFilePath, AddsTheExtensionOnlyWithoutAnInnerDot) {
  // Only a dot after the first character counts as an extension: player.json is kept, while .cfg,
  // whose single dot comes first, becomes .cfg.sav.
  const std::pair<const char*, const char*> cases[] = {
      {"player", "player.sav"},
      {".cfg", ".cfg.sav"},
      {"player.json", "player.json"},
      {"GlobleData/GlobleData", "GlobleData/GlobleData.sav"},
      {"a.b.c", "a.b.c"},
      {"", ".sav"},
  };
  for (auto [name, expected] : cases) EXPECT_EQ(LocalDataManager::FilePath(name), expected) << name;
}

TEST_F(LocalDataManagerTest, NamedFilesLiveInTheCacheUntilSynced) {
  Store().init();
  EXPECT_FALSE(Store().FileExists("player"));
  // Without a separate key the file name doubles as the key, which is why the reads below pass
  // "player" twice.
  Store().SaveData(std::vector<int>{1, 2}, "player");
  // FileExists() also answers for files that are only cached; the next check shows that nothing is
  // on disk yet.
  EXPECT_TRUE(Store().FileExists("player"));
  EXPECT_FALSE(std::filesystem::exists(dataDir_.path() / "player.sav"));
  EXPECT_EQ(Store().ReadData<std::vector<int>>("player", "player"), (std::vector<int>{1, 2}));
  Store().syncDataToFile("player");
  EXPECT_TRUE(std::filesystem::exists(dataDir_.path() / "player.sav"));

  Restart();
  Store().init();
  // Not in the cache after a restart: read from storage, then cached.
  EXPECT_EQ(Store().ReadData<std::vector<int>>("player", "player"), (std::vector<int>{1, 2}));
  EXPECT_EQ(Store().ReadData<int>("missing", "player", 5), 5);
  EXPECT_EQ(Store().ReadData<int>("missing", "player"), 0);  // no default: a new value

  Store().saveDataToFile(std::string("x"), "other.cfg");
  // Removes the file's only entry. No sync comes before the restart, so the "gone" answer below
  // proves that the deletion was written at once.
  Store().DelKey("other.cfg", "other.cfg");
  Restart();
  Store().init({{"other.cfg"}});
  // A file that has lost its last key still exists; only DelData() below removes the file, from
  // the cache and from disk.
  EXPECT_TRUE(Store().FileExists("other.cfg"));
  EXPECT_EQ(Store().ReadData<std::string>("other.cfg", "other.cfg", "gone"), "gone");

  Store().DelData("player");
  EXPECT_FALSE(Store().FileExists("player"));
  EXPECT_FALSE(std::filesystem::exists(dataDir_.path() / "player.sav"));
}

TEST_F(LocalDataManagerTest, ReadFromStorageKeepsUnsyncedCachedChanges) {
  Store().init();
  Store().saveDataToFile(1, "slot");                 // stored: slot = 1
  // Goes past the store, so the full name slot.sav is needed and the store's cached copy does not
  // learn of the key.
  engine::SaveSystem::Save("extra", 2, "slot.sav");  // a key only storage has
  Store().SaveData(3, "slot");                       // cached, not synced
  EXPECT_EQ(Store().ReadData<int>("extra", "slot"), 2);
  // Finding "extra" meant going back to storage, and that must not replace the cached 3 with the
  // stored 1.
  EXPECT_EQ(Store().ReadData<int>("slot", "slot"), 3);
}

// A data class of the caller's own, stored whole.
class BoxData : public KorvoSDK::LocalData {
 public:
  int coins = 0;
  std::vector<int> items;
  std::string label;
  static constexpr const char* kSaveName = "BoxData";
  template <class Fields>
  void SaveFields(Fields& f) {
    // This function hides the base class's version, so the base fields are handed over only
    // because of this call.
    LocalData::SaveFields(f);
    f("coins", coins);
    f("items", items);
    f("label", label);
  }
};

class OtherData : public KorvoSDK::LocalData {
 public:
  static constexpr const char* kSaveName = "OtherData";
  template <class Fields>
  void SaveFields(Fields& f) {
    LocalData::SaveFields(f);
  }
};

TEST_F(LocalDataManagerTest, BinaryObjectFilesKeepTheDataClassTheCallerNames) {
  BoxData box;
  // The id becomes part of the file name: "record" and 42 give record42.data.
  box.SaveNameID = 42;
  box.coins = 150;
  box.items = {3, 1, 2};
  box.label = "宝箱";
  ASSERT_TRUE(Store().SaveData111(box, "record"));
  ASSERT_TRUE(std::filesystem::exists(dataDir_.path() / "record42.data"));
  auto back = Store().ReadData11<BoxData>("record42.data");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->SaveNameID, 42);
  EXPECT_EQ(back->coins, 150);
  EXPECT_EQ(back->items, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(back->label, "宝箱");

  auto base = Store().ReadData11<KorvoSDK::LocalData>("record42.data");
  ASSERT_TRUE(base.has_value()) << "every data file reads as the base class";
  EXPECT_EQ(base->SaveNameID, 42);
  // The file records which class was saved, so asking for an unrelated one gives an empty result,
  // not a half-filled object.
  EXPECT_FALSE(Store().ReadData11<OtherData>("record42.data").has_value()) << "another class";

  EXPECT_FALSE(Store().ReadData11<BoxData>("none.data").has_value());
  std::ofstream(dataDir_.path() / "junk.data") << "QLD2\x01\x02\x03\x04 and more";
  EXPECT_FALSE(Store().ReadData11<KorvoSDK::LocalData>("junk.data").has_value());

  // A folder in the way: the write fails, is logged and answers false.
  std::filesystem::create_directory(dataDir_.path() / "blocked7.data");
  // With id 7 the name "blocked" leads to blocked7.data, which is the directory just made.
  box.SaveNameID = 7;
  EXPECT_FALSE(Store().SaveData111(box, "blocked"));
  EXPECT_TRUE(log_.Contains(LogLevel::Info, "Write:"));
}

}  // namespace
