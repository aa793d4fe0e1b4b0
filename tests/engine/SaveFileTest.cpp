/*
 * Checks that typed values survive a trip through save files, and that wrong types, damaged files
 * and failed writes lose as little as possible. A SaveFile collects entries in memory, and Sync
 * writes them to the path it was opened on, so the round-trip tests open that path a second time
 * to see only what reached storage. Parse and ToText do the same work on plain text, without a
 * disk. The SaveSystem test works by file name and tells storage from the cache. The fixture's
 * data folder and captured log let tests confirm that whatever was rejected was also reported.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <limits>

#include "EngineTest.h"
#include "engine/AtomicFile.h"
#include "engine/OutsideFile.h"
#include "engine/SaveFile.h"
#include "engine/SaveSystem.h"

using engine::DateTime;
using engine::LogLevel;
using engine::OrderedDictionary;
using engine::SaveFile;

namespace {

// The defaults matter when loading: a field absent from a stored record keeps the value given
// here, so {"id":4} reads back with the label "none".
struct TaskRecord {
  int id = 0;
  std::vector<int> needId;
  bool isComplete = false;
  std::string label = "none";
  // Stored as the entry's type, also inside container types such as Dictionary<int,TaskRecord>.
  // Loading compares types, so after a rename the entries already stored would answer the default.
  static constexpr const char* kSaveName = "TaskRecord";
  // One list of fields serves both directions: f gets each field by reference, so a writer can
  // read it and a reader can assign it.
  template <class F>
  void SaveFields(F& f) {
    f("id", id);
    f("needId", needId);
    f("isComplete", isComplete);
    f("label", label);
  }
  bool operator==(const TaskRecord&) const = default;
};

std::string ReadText(const std::filesystem::path& p) {
  std::ifstream in(p);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class SaveFileTest : public testing_support::EngineTest {
 protected:
  // The default name also appears in the tests that look for backups starting with
  // "slot.sav.unreadable-", so the two must change together.
  std::filesystem::path Path(const char* name = "slot.sav") const { return dataDir_.path() / name; }
};

// Every value type survives storage: written, synced, read back by a fresh open.
TEST_F(SaveFileTest, EveryValueTypeRoundTripsThroughStorage) {
  OrderedDictionary<int, TaskRecord> tasks;
  // The keys 7, 2, 5 are not sorted, so the check of Keys() below can tell insertion order from
  // sorted order.
  tasks.Add(7, {7, {101, 102}, false, "seven"});
  tasks.Add(2, {2, {}, true, "two"});
  tasks.Add(5, {5, {3}, false, "五"});
  const DateTime when = DateTime(2026, 3, 7, 9, 5, 0) + engine::TimeSpan(42);

  SaveFile out = SaveFile::Open(Path());
  out.Save("bool", true);
  out.Save("int", std::numeric_limits<int>::min());
  // This value needs 63 bits, more than the 53 a double holds exactly, so a reader that passed
  // integers through double would change it.
  out.Save("long", std::numeric_limits<std::int64_t>::max());
  // The float and the double are compared exactly after loading, so the text must carry enough
  // digits to rebuild the same bits, up to 9 for a float and 17 for a double.
  out.Save("float", 0.1f);
  out.Save("double", 1.0 / 3.0);
  out.Save("string", std::string("名字 \"quoted\"\n"));
  out.Save("date", when);
  out.Save("list", std::vector<int>{3, 1, 2});
  out.Save("record", tasks.at(7));
  out.Save("tasks", tasks);
  ASSERT_TRUE(out.Sync());

  SaveFile in = SaveFile::Open(Path());
  EXPECT_EQ(in.Load("bool", false), true);
  EXPECT_EQ(in.Load("int", 0), std::numeric_limits<int>::min());
  EXPECT_EQ(in.Load<std::int64_t>("long", 0), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(in.Load("float", 0.0f), 0.1f);
  EXPECT_EQ(in.Load("double", 0.0), 1.0 / 3.0);
  EXPECT_EQ(in.Load<std::string>("string", ""), "名字 \"quoted\"\n");
  EXPECT_EQ(in.Load("date", DateTime()), when);
  EXPECT_EQ(in.Load("list", std::vector<int>{}), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(in.Load("record", TaskRecord{}), tasks.at(7));
  auto back = in.Load("tasks", OrderedDictionary<int, TaskRecord>{});
  EXPECT_EQ(back.Keys(), (std::vector<int>{7, 2, 5}));
  EXPECT_EQ(back, tasks);
  // Keys keep the order they were first saved in.
  EXPECT_EQ(in.Keys().front(), "bool");
  EXPECT_EQ(in.Keys().back(), "tasks");
  EXPECT_EQ(in.TypeOf("tasks"), "Dictionary<int,TaskRecord>");
}

TEST_F(SaveFileTest, StoredFileIsReadableText) {
  SaveFile f = SaveFile::Open(Path());
  f.Save("globleDataId", 111);
  ASSERT_TRUE(f.Sync());
  std::string text = ReadText(Path());
  EXPECT_NE(text.find("\"globleDataId\""), std::string::npos);
  EXPECT_NE(text.find("111"), std::string::npos);
  EXPECT_NE(text.find("\"type\": \"int\""), std::string::npos);
}

TEST_F(SaveFileTest, ReadingWithAnotherTypeAnswersTheDefaultAndWarns) {
  SaveFile f;
  f.Save("money", 5);
  f.Save("list", std::vector<int>{1});
  // Not even int to long is converted, though 5 would fit. The default -1 differs from the stored
  // value, so the two answers cannot be confused.
  EXPECT_EQ(f.Load<std::int64_t>("money", -1), -1);
  EXPECT_EQ(f.Load<std::string>("money", "x"), "x");
  EXPECT_EQ(f.Load("list", std::vector<std::int64_t>{9}), std::vector<std::int64_t>{9});
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "\"money\" holds int, read as long"));
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "\"list\" holds List<int>, read as List<long>"));
  log_.Clear();
  EXPECT_EQ(f.Load("absent", 3), 3);  // an absent key is normal, not a warning
  EXPECT_EQ(log_.Count(LogLevel::Warning), 0);
}

TEST_F(SaveFileTest, SavingAgainReplacesTheValueAndTheTypeWithIt) {
  SaveFile f;
  f.Save("count", 1);
  f.Save("count", 2);  // the same type: the value changes in place
  EXPECT_EQ(f.Load("count", 0), 2);
  f.Save("count", std::string("two"));  // another type replaces the entry
  EXPECT_EQ(f.TypeOf("count"), "string");
  EXPECT_EQ(f.Load<std::string>("count", ""), "two");
  f.Save("count", 3);
  // Going through text shows that the string entry left nothing behind beside the int that
  // replaced it.
  auto back = SaveFile::Parse(f.ToText());
  EXPECT_EQ(back.TypeOf("count"), "int");
  EXPECT_EQ(back.Load("count", 0), 3);
}

TEST_F(SaveFileTest, SavingStoresACopy) {
  SaveFile f;
  std::vector<int> list{1, 2};
  TaskRecord record{1, {5}, false, "a"};
  f.Save("list", list);
  f.Save("record", record);
  list.push_back(3);
  record.needId.push_back(6);
  EXPECT_EQ(f.Load("list", std::vector<int>{}), (std::vector<int>{1, 2}));
  EXPECT_EQ(f.Load("record", TaskRecord{}).needId, std::vector<int>{5});
}

TEST_F(SaveFileTest, RecordsMissFieldsGracefullyButRejectWrongTypes) {
  // Parsing accepts all four entries, because a value is checked against its type when it is
  // loaded. 4294967296 is 2^32, and cut to 32 bits it would read as 0; 1e300 is far above the
  // largest float, about 3.4e38. Each bad value costs its own entry and leaves the others
  // readable.
  auto file = SaveFile::Parse(R"({"format":"quobel-save","version":1,"entries":{
      "old":{"type":"TaskRecord","value":{"id":4}},
      "bad":{"type":"TaskRecord","value":{"id":"four"}},
      "big":{"type":"int","value":4294967296},
      "huge":{"type":"float","value":1e300}}})");
  TaskRecord old = file.Load("old", TaskRecord{});
  EXPECT_EQ(old.id, 4);
  EXPECT_EQ(old.label, "none");
  EXPECT_EQ(file.Load("bad", TaskRecord{99, {}, false, "none"}).id, 99);
  EXPECT_EQ(file.Load("big", 7), 7);
  EXPECT_EQ(file.Load("huge", 0.5f), 0.5f);
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "\"bad\" is not a valid TaskRecord"));
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "\"huge\" is not a valid float (number out of range)"));
}

TEST_F(SaveFileTest, ParseRejectsWhatIsNotAWholeSaveFile) {
  SaveFile good;
  good.Save("a", 1);
  const std::string text = good.ToText();
  // After the empty, foreign and torn texts come valid JSON documents of the wrong shape: another
  // root, format or version, entries that are not an object, and entries without a proper type.
  // One misshapen entry rejects the whole file, unlike a bad value inside a well-formed entry.
  const std::string cases[] = {
      "",
      "garbage",
      text.substr(0, text.size() / 2),  // torn
      "[]",
      R"({"format":"other","version":1,"entries":{}})",
      R"({"format":"quobel-save","version":2,"entries":{}})",
      R"({"format":"quobel-save","version":1,"entries":[]})",
      R"({"format":"quobel-save","version":1,"entries":{"a":{"value":1}}})",
      R"({"format":"quobel-save","version":1,"entries":{"a":{"type":3,"value":1}}})",
      R"({"format":"quobel-save","version":1,"entries":{"a":5}})",
  };
  for (const auto& c : cases) EXPECT_THROW(SaveFile::Parse(c), engine::SaveFormatError) << c;
  EXPECT_EQ(SaveFile::Parse(text).Load("a", 0), 1);
}

TEST_F(SaveFileTest, UnreadableFileIsKeptAsBackupAndTheFileStartsEmpty) {
  {
    // The unnamed stream closes at the end of the statement, so the text is on disk before Open
    // reads it.
    std::ofstream(Path()) << "{\"format\":\"quobel-save\",\"version\":1,\"entries\":{\"a\":";  // torn
  }
  SaveFile f = SaveFile::Open(Path());
  EXPECT_EQ(f.size(), 0u);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "is unreadable"));
  std::vector<std::filesystem::path> backups;
  for (auto& e : std::filesystem::directory_iterator(dataDir_.path()))
    if (e.path().filename().string().starts_with("slot.sav.unreadable-")) backups.push_back(e.path());
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(ReadText(backups[0]), "{\"format\":\"quobel-save\",\"version\":1,\"entries\":{\"a\":");
  // Writing afterwards leaves the backup alone.
  f.Save("a", 2);
  ASSERT_TRUE(f.Sync());
  EXPECT_EQ(SaveFile::Open(Path()).Load("a", 0), 2);
  EXPECT_TRUE(std::filesystem::exists(backups[0]));
}

// Whatever stands in a save's place is set aside like a damaged save, with one line, and
// the session saves as usual. A save nested 60,000 deep used to parse, and then every write
// of it recursed until the stack overflowed; a pipe made the start wait for ever; a link to
// an endless device read until memory ran out.
TEST_F(SaveFileTest, WhatCannotBeASaveIsSetAsideAndTheSessionStillSaves) {
  alarm(20);  // a read that waits ends the test instead
  // The brackets balance, so depth is the one thing wrong with this text. The valid entry "a" in
  // front must not save the file from being refused.
  const std::string deep = R"({"format":"quobel-save","version":1,"entries":{"a":{"type":"int","value":1},)"
                           R"("deep":{"type":"List<int>","value":)" +
                           std::string(60000, '[') + std::string(60000, ']') + "}}}";
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    const char* says;
  } cases[] = {
      {"nested 60,000 deep", [&](const auto& p) { std::ofstream(p) << deep; }, "nested deeper than 256 levels"},
      {"a folder", [](const auto& p) { std::filesystem::create_directories(p / "inside"); }, "is a folder, not a file"},
      {"a named pipe", [](const auto& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, "is a named pipe, not a file"},
      {"a link to an endless device", [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); },
       "is a device, not a file"},
      {"larger than a save can be",
       [](const auto& p) {
         std::ofstream(p) << "{";
         std::filesystem::resize_file(p, engine::kSaveFileMaxBytes + 1);  // sparse
       },
       "is larger than 16 MiB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the backup of the case before, so that the single backup counted below belongs to
    // this case. The log is cleared for the same reason.
    std::filesystem::remove_all(dataDir_.path());
    std::filesystem::create_directories(dataDir_.path());
    log_.Clear();
    c.make(Path());
    SaveFile f = SaveFile::Open(Path());
    EXPECT_EQ(f.size(), 0u);
    ASSERT_EQ(log_.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "save file " + Path().string() + " is unreadable ("))
        << log_.records()[0].text;
    EXPECT_TRUE(log_.Contains(LogLevel::Error, c.says)) << log_.records()[0].text;
    int backups = 0;
    for (auto& e : std::filesystem::directory_iterator(dataDir_.path()))
      backups += e.path().filename().string().starts_with("slot.sav.unreadable-");
    EXPECT_EQ(backups, 1);
    f.Save("a", 2);
    // The path must be free again by now: a file could not take the place of the folder case's
    // folder.
    ASSERT_TRUE(f.Sync());
    EXPECT_EQ(SaveFile::Open(Path()).Load("a", 0), 2);
  }
  // Cancels the pending alarm, which would otherwise end the process during a later test.
  alarm(0);
}

TEST_F(SaveFileTest, SecondUnreadableFileGetsItsOwnBackupName) {
  // Both rounds can fall within the same instant, so a backup name built from the time alone could
  // let the second replace the first.
  for (int i = 0; i < 2; ++i) {
    std::ofstream(Path()) << "not ours " << i;
    SaveFile::Open(Path());
  }
  int backups = 0;
  for (auto& e : std::filesystem::directory_iterator(dataDir_.path()))
    backups += e.path().filename().string().starts_with("slot.sav.unreadable-");
  EXPECT_EQ(backups, 2);
}

TEST_F(SaveFileTest, FailedWriteKeepsThePreviousFileAndLeavesNoTemporary) {
  SaveFile f = SaveFile::Open(Path());
  f.Save("a", 1);
  ASSERT_TRUE(f.Sync());
  // A full disk, as far as this process can tell: writes past 4 KiB fail.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  // With SIGXFSZ ignored, a write past the limit returns an error and does not end the process.
  // Lowering the soft limit alone lets an unprivileged process raise it again afterwards.
  small.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &small);
  f.Save("a", 2);
  f.Save("big", std::string(100000, 'x'));
  bool written = f.Sync();
  // The limit is lifted before the first check, so that it cannot affect what follows, such as
  // test output sent to a file.
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_FALSE(written);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "save file not written"));
  EXPECT_EQ(SaveFile::Open(Path()).Load("a", 0), 1);
  for (auto& e : std::filesystem::directory_iterator(dataDir_.path()))
    EXPECT_FALSE(e.path().filename().string().starts_with(".")) << e.path();
}

TEST_F(SaveFileTest, SaveSystemFileAndCacheLocations) {
  using engine::SaveSystem;
  const engine::SaveSettings cache{engine::SaveLocation::Cache};
  SaveSystem::Save("k", 1, "named.sav");  // File: straight to storage
  EXPECT_TRUE(SaveSystem::FileExists("named.sav"));
  EXPECT_FALSE(SaveSystem::FileExists("named.sav", cache));
  // Storage holds 1, but a cache lookup does not fall back to it and answers the default.
  EXPECT_EQ(SaveSystem::Load("k", "named.sav", 0, cache), 0);

  SaveSystem::CacheFile("named.sav");
  SaveSystem::Save("k", 2, "named.sav", cache);  // Cache: memory only
  // The cached copy and the stored file now differ, 2 against 1, until StoreCachedFile writes the
  // copy out.
  EXPECT_EQ(SaveSystem::Load("k", "named.sav", 0, cache), 2);
  EXPECT_EQ(SaveSystem::Load("k", "named.sav", 0), 1);
  ASSERT_TRUE(SaveSystem::StoreCachedFile("named.sav"));
  EXPECT_EQ(SaveSystem::Load("k", "named.sav", 0), 2);

  // Deleting works on one location at a time, so the cached copy keeps its key.
  SaveSystem::DeleteKey("k", "named.sav");
  EXPECT_FALSE(SaveSystem::KeyExists("k", "named.sav"));
  EXPECT_TRUE(SaveSystem::KeyExists("k", "named.sav", cache));
  SaveSystem::DeleteFile("named.sav", cache);
  EXPECT_FALSE(SaveSystem::FileExists("named.sav", cache));
  EXPECT_FALSE(SaveSystem::StoreCachedFile("named.sav"));
  SaveSystem::DeleteFile("named.sav");
  EXPECT_FALSE(SaveSystem::FileExists("named.sav"));
}

TEST_F(SaveFileTest, AtomicWriteReplacesWholeFilesInNewFolders) {
  auto p = dataDir_.path() / "a" / "b" / "file.bin";
  engine::AtomicFile::Write(p, std::string(100000, 'x'));
  // The second text is shorter, so writing over the old file without cutting it would leave 99,995
  // x's after "short".
  engine::AtomicFile::Write(p, "short");
  EXPECT_EQ(ReadText(p), "short");
}

}  // namespace
