/*
 * Checks the audio manager's public calls against the configured sounds, using a recording output
 * in place of real playback. Sounds are started by enum member or by text id, and the tests then
 * read the start events and voice volumes the output has noted. The manager and the audio
 * controller are both reached through global instances.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "framework/audio/AudioManager.h"

using engine::AudioEvent;
using KorvoSDK::AudioManager;
using KorvoSDK::AudioName;
using KorvoSDK::AudioNameText;

namespace {

class AudioManagerTest : public testing_support::EngineTest {
 protected:
  AudioManager& sound() { return AudioManager::Instance(); }
  // The pointer is followed unchecked, so these tests need the engine fixture to have set up a
  // recording output.
  engine::RecordingAudioOutput& rec() { return *engine::AudioController::Instance().recording(); }
};

// Pins the numbers of a few members spread over the enum, so one inserted or removed in the middle
// shifts those after it and fails here.
TEST(AudioName, MembersAreNumberedInOrderAndNamedByTheirName) {
  const std::pair<AudioName, const char*> cases[] = {
      {AudioName::BGM, "BGM"},
      {AudioName::PKbgm, "PKbgm"},
      {AudioName::maojiao3, "maojiao3"},
      {AudioName::click, "click"},
      {AudioName::food_miantiao, "food_miantiao"},
      {AudioName::daoshui3, "daoshui3"},
      {AudioName::choose_bg, "choose_bg"},
  };
  for (auto [member, text] : cases) EXPECT_EQ(AudioNameText(member), text);
  EXPECT_EQ(static_cast<int>(AudioName::maojiao3), 11);
  EXPECT_EQ(static_cast<int>(AudioName::click), 21);
  EXPECT_EQ(static_cast<int>(AudioName::food_drink), 47);
  EXPECT_EQ(static_cast<int>(AudioName::choose_bg), 58);
  EXPECT_EQ(KorvoSDK::kAudioNameCount, 59);
  // The last member is 58, so 59 is the first value outside the enum; its text is empty.
  EXPECT_EQ(AudioNameText(static_cast<AudioName>(59)), "");
}

TEST_F(AudioManagerTest, EveryAudioNameAndTheTextIdsAreConfigured) {
  for (int i = 0; i < KorvoSDK::kAudioNameCount; ++i) {
    auto id = static_cast<AudioName>(i);
    EXPECT_TRUE(sound().IsValidAudioID(id)) << AudioNameText(id);
    EXPECT_TRUE(sound().IsValidAudioID(AudioNameText(id)));
  }
  // These ids are put together from a number at run time, so the compiler cannot catch a renamed
  // item.
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(sound().IsValidAudioID("maojiao" + std::to_string(i)));
}

TEST_F(AudioManagerTest, BothFormsPlayTheSameItem) {
  auto a = sound().Play(AudioName::click);
  auto b = sound().Play("click");
  ASSERT_TRUE(a);
  ASSERT_TRUE(b);
  auto starts = rec().Find(AudioEvent::Kind::Start, "click");
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0].clip, starts[1].clip);
  EXPECT_TRUE(sound().IsPlaying(AudioName::click));
  EXPECT_EQ(sound().GetPlayingAudioObjectsCount(AudioName::click, false), 2);
  // Stop reports whether something was playing.
  EXPECT_TRUE(sound().Stop(AudioName::click));
  // The call before ended both playing instances, so nothing is left to stop.
  EXPECT_FALSE(sound().Stop("click"));
  EXPECT_FALSE(sound().Stop(AudioName::food_pisa, 0.5f));
  sound().Play("food_pisa");
  EXPECT_TRUE(sound().Stop(AudioName::food_pisa, 0.5f));
}

TEST_F(AudioManagerTest, MusicSwitchesBetweenTheFourTracks) {
  auto loading = sound().PlayMusic(AudioName::BGM);
  EXPECT_EQ(sound().GetCurrentMusic(), loading);
  auto show = sound().PlayMusic(AudioName::BGMquobel);
  // Gives the switch time to finish. The old track's handle then tests as empty, so code that
  // keeps a handle must check it before use.
  RunFor(1.2);
  EXPECT_FALSE(loading);
  EXPECT_EQ(sound().GetCurrentMusic(), show);
  EXPECT_EQ(show->category(), "Music");
}

TEST_F(AudioManagerTest, SettingsSwitchCategoriesOnAndOff) {
  EXPECT_FLOAT_EQ(sound().GetCategoryVolume("Sound"), 1);
  EXPECT_FLOAT_EQ(sound().GetCategoryVolume("Music"), 1);
  ASSERT_TRUE(sound().PlayMusic(AudioName::PKbgm));
  sound().SetCategoryVolume("Music", 0);
  EXPECT_FLOAT_EQ(sound().GetCategoryVolume("Music"), 0);
  // Reads the present volume of the voice already playing, not the one it started with: a category
  // change reaches running sounds.
  EXPECT_FLOAT_EQ(rec().VolumeOf(rec().Find(AudioEvent::Kind::Start, "PKbgm").at(0).voice), 0);
  sound().Play(AudioName::ziyuan);
  EXPECT_GT(rec().Find(AudioEvent::Kind::Start, "ziyuan").at(0).volume, 0);  // effects stay on
  sound().SetCategoryVolume("Music", 1);
  // The same voice comes back, so zero volume silenced the music without ending it. At full
  // category volume this track plays at 0.6.
  EXPECT_NEAR(rec().VolumeOf(rec().Find(AudioEvent::Kind::Start, "PKbgm").at(0).voice), 0.6f, 1e-4);
}

}  // namespace
