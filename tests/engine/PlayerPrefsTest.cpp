/*
 * Checks stored preferences within one run and across launches. Values are set in memory and reach
 * the file on Save, on focus loss or on Quit. Relaunch builds a new engine on the same folder, so
 * what it reads back shows what had been written.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "EngineTest.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {

class PlayerPrefsTest : public testing_support::EngineTest {
 protected:
  // A new launch on the same data folder.
  void Relaunch() {
    // The old engine goes first, without Quit, so that two never share the folder and unsaved
    // changes are dropped as in a killed process.
    engine_.reset();
    engine::EngineOptions options;
    options.dataDir = dataDir_.path();
    engine_ = std::make_unique<engine::Engine>(options);
  }
};

TEST_F(PlayerPrefsTest, TypedValuesWithDefaultsHasAndDelete) {
  EXPECT_FALSE(PlayerPrefs::HasKey("VibratorEnable"));
  EXPECT_EQ(PlayerPrefs::GetInt("VibratorEnable", 1), 1);
  PlayerPrefs::SetInt("VibratorEnable", 0);
  PlayerPrefs::SetFloat("ads_revenue", 0.25f);
  PlayerPrefs::SetString("LastLoginTime", "2026-03-07-09-05-00");
  EXPECT_TRUE(PlayerPrefs::HasKey("VibratorEnable"));
  EXPECT_EQ(PlayerPrefs::GetInt("VibratorEnable", 1), 0);
  EXPECT_EQ(PlayerPrefs::GetFloat("ads_revenue"), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetString("LastLoginTime"), "2026-03-07-09-05-00");
  // Another type than stored answers the default.
  EXPECT_EQ(PlayerPrefs::GetFloat("VibratorEnable", 9.0f), 9.0f);
  // Nothing is converted between types: the stored text gives the default 4.
  EXPECT_EQ(PlayerPrefs::GetInt("LastLoginTime", 4), 4);
  PlayerPrefs::DeleteKey("VibratorEnable");
  EXPECT_FALSE(PlayerPrefs::HasKey("VibratorEnable"));
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("ads_revenue"));
}

TEST_F(PlayerPrefsTest, WrittenOnFocusLossAndQuitOnly) {
  PlayerPrefs::SetInt("TotalOnLineTime", 5);
  const auto file = dataDir_.path() / PlayerPrefs::kFileName;
  EXPECT_FALSE(std::filesystem::exists(file));
  engine().SetFocus(false);
  EXPECT_TRUE(std::filesystem::exists(file));
  engine().SetFocus(true);
  PlayerPrefs::SetInt("TotalOnLineTime", 6);
  engine().Quit();
  Relaunch();
  // The focus loss had written 5, so reading 6 shows that Quit wrote again.
  EXPECT_EQ(PlayerPrefs::GetInt("TotalOnLineTime"), 6);
}

TEST_F(PlayerPrefsTest, ChangesSinceTheLastWriteAreLostWhenTheProcessDies) {
  PlayerPrefs::SetInt("a", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::SetInt("a", 2);
  Relaunch();  // no focus loss, no quit
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST_F(PlayerPrefsTest, UnreadablePreferencesStartEmptyAndAreKept) {
  // The engine is gone before the file is overwritten, so the new launch is the first to read the
  // damaged bytes.
  engine_.reset();
  std::ofstream(dataDir_.path() / PlayerPrefs::kFileName) << "\x01\x02 not prefs";
  Relaunch();
  EXPECT_EQ(PlayerPrefs::GetInt("a", 7), 7);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "is unreadable"));
  PlayerPrefs::SetInt("a", 1);
  EXPECT_TRUE(PlayerPrefs::Save());
  // Counted after a save, so the damaged file must have been set aside under another name and not
  // replaced by the new one.
  int backups = 0;
  for (auto& e : std::filesystem::directory_iterator(dataDir_.path()))
    backups += e.path().filename().string().starts_with("PlayerPrefs.sav.unreadable-");
  EXPECT_EQ(backups, 1);
}

}  // namespace
