// What the start-up costs the player's save file: it is read once and written at most once
// (counted on the file system as the game boots), and the save in memory costs about what
// the file does, not a multiple of it.
#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>

#include "BootedGame.h"
#include "engine/SaveFile.h"
#include "framework/save/LocalDataManager.h"

namespace {

// Opens and replacements of one file, as the kernel reports them.
class FileAccessCounter {
 public:
  FileAccessCounter(const std::filesystem::path& folder, std::string name) : name_(std::move(name)) {
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // Closes are watched too: the kernel merges a repeated event that directly follows its
    // twin, so two opens in a row would count once.
    watch_ = inotify_add_watch(fd_, folder.c_str(), IN_OPEN | IN_CLOSE_NOWRITE | IN_CLOSE_WRITE | IN_MOVED_TO);
  }
  ~FileAccessCounter() { close(fd_); }
  bool ok() const { return fd_ >= 0 && watch_ >= 0; }
  // Reads: opens of the file itself. Writes: a finished file renamed onto it.
  void Drain(int& reads, int& writes) {
    alignas(inotify_event) char buffer[1 << 16];
    for (;;) {
      ssize_t n = read(fd_, buffer, sizeof buffer);
      if (n <= 0) return;
      for (char* p = buffer; p < buffer + n;) {
        auto* e = reinterpret_cast<inotify_event*>(p);
        if (e->len && name_ == e->name) {
          if (e->mask & IN_OPEN) ++reads;
          if (e->mask & IN_MOVED_TO) ++writes;
        }
        p += sizeof(inotify_event) + e->len;
      }
    }
  }

 private:
  std::string name_;
  int fd_ = -1, watch_ = -1;
};

// Allocated bytes, large blocks (mapped on their own) included.
[[maybe_unused]] std::size_t HeapInUse() {
  malloc_trim(0);
  auto info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

class StartupSaveAccessTest : public testing_support::BootedGameTest {
 protected:
  std::filesystem::path SaveFolder() const { return dataDir_.path() / "GlobleData"; }
  std::filesystem::path SavePath() const { return SaveFolder() / "GlobleData.sav"; }
  // A save of an earlier launch, padded with `extra` numbers a player's long history holds.
  void PlantSave(std::size_t extra) {
    engine::SaveFile save;
    save.Save("globleDataId", 111);
    save.Save("SavePlayerMoney", 1234);
    std::vector<std::int64_t> history(extra);
    for (std::size_t i = 0; i < extra; ++i) history[i] = static_cast<std::int64_t>(i * 7919 % 1000003);
    save.Save("History", history);
    ASSERT_TRUE(save.Sync(SavePath()));
  }
  void BootAndRun() {
    Boot();
    Frames(3);
  }
};

TEST_F(StartupSaveAccessTest, StartUpReadsTheSaveOnceAndWritesItAtMostOnce) {
  struct Case {
    const char* what;
    bool planted;
    int writes;
  };
  // The first launch stores the marker; later ones find it there and write nothing.
  const Case cases[] = {{"first launch", false, 1}, {"a later launch", true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Relaunch();
    std::filesystem::remove_all(SaveFolder());
    std::filesystem::create_directories(SaveFolder());
    if (c.planted) PlantSave(10);
    FileAccessCounter counter(SaveFolder(), "GlobleData.sav");
    ASSERT_TRUE(counter.ok());
    int reads = 0, writes = 0;
    counter.Drain(reads, writes);
    reads = writes = 0;
    BootAndRun();
    counter.Drain(reads, writes);
    EXPECT_EQ(reads, c.planted ? 1 : 0) << "the stored file is read once (a first launch has none to read)";
    EXPECT_EQ(writes, c.writes);
    EXPECT_EQ(KorvoSDK::SingleTon<KorvoSDK::LocalDataManager>::Instance().ReadGlobleData("globleDataId", 0), 111);
    EXPECT_EQ(engine::SaveFile::Open(SavePath()).Load("globleDataId", 0), 111) << "the marker is stored";
  }
}

// The heap figures are glibc's; a sanitizer's allocator answers other ones.
#if defined(__SANITIZE_ADDRESS__)
#define QUOBEL_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUOBEL_OWN_ALLOCATOR 1
#endif
#endif

#ifndef QUOBEL_OWN_ALLOCATOR
TEST_F(StartupSaveAccessTest, TheSaveInMemoryCostsAboutWhatTheFileDoes) {
  // The same boot over a small save and over a large one: what the large one adds.
  auto heapAfterBoot = [&](std::size_t extra) {
    Relaunch();
    std::filesystem::remove_all(SaveFolder());
    PlantSave(extra);
    std::size_t before = HeapInUse();
    BootAndRun();
    return static_cast<double>(HeapInUse()) - static_cast<double>(before);
  };
  const std::size_t kLarge = 400'000;
  double small = heapAfterBoot(10);
  std::uintmax_t smallFile = std::filesystem::file_size(SavePath());
  double large = heapAfterBoot(kLarge);
  std::uintmax_t largeFile = std::filesystem::file_size(SavePath());
  double ratio = (large - small) / static_cast<double>(largeFile - smallFile);
  RecordProperty("memory_per_file_byte", std::to_string(ratio));
  std::printf("save file %ju bytes; kept in memory %.0f bytes: %.2f times the file\n", largeFile, large - small, ratio);
  EXPECT_LT(ratio, 1.75) << "one copy of the save in memory";
}
#endif

}  // namespace
