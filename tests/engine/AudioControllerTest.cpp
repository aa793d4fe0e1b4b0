/*
 * Drives the audio controller inside a headless engine whose output records voices instead of
 * sounding them, then checks the recorded events, volumes and handles. A typical test starts a
 * sound, runs the engine to just before and just after an expected moment, and looks at what was
 * recorded. Clip lengths are read from the clip files, so the timings follow the files. The last
 * two tests do without the fixture: one fills a recording past its limit, the other plays through
 * a real mixer into a file.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "EngineTest.h"
#include "engine/AudioClipFile.h"
#include "engine/AudioController.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

using engine::AudioController;
using engine::AudioEvent;
using Kind = engine::AudioEvent::Kind;

namespace {

class AudioControllerTest : public testing_support::EngineTest {
 protected:
  AudioController& audio() { return AudioController::Instance(); }
  // Dereferences a pointer that is set only while the recording output is in use, which is the
  // headless default that the first test asserts.
  engine::RecordingAudioOutput& rec() { return *audio().recording(); }
  std::vector<AudioEvent> Events(Kind kind, const std::string& id = "") { return rec().Find(kind, id); }
  // The length of an item's clip as its file gives it.
  static double ClipSeconds(const std::string& id) {
    // The item is used without a null check, so the id must exist. A file that is missing or
    // unreadable gives a length of 0.
    auto file = engine::BuiltinResources::Locate(AudioController::Instance().GetAudioItem(id)->clip);
    auto format = file ? engine::ReadAudioClipFormat(*file) : std::nullopt;
    return format ? format->seconds() : 0;
  }
};

TEST_F(AudioControllerTest, BuiltInItemsAllHaveClipsAndTheTwoCategories) {
  ASSERT_NE(audio().recording(), nullptr);  // headless default
  ASSERT_NE(audio().GetCategory("Sound"), nullptr);
  ASSERT_NE(audio().GetCategory("Music"), nullptr);
  // The total is fixed, so adding or removing a built-in item means changing this number too.
  EXPECT_EQ(audio().GetCategory("Sound")->items().size() + audio().GetCategory("Music")->items().size(), 59u);
  for (const char* music : {"BGM", "BGMdagong", "BGMquobel", "PKbgm"}) {
    ASSERT_TRUE(audio().IsValidAudioID(music));
    EXPECT_EQ(audio().GetAudioItem(music)->category->name(), "Music");
    EXPECT_TRUE(audio().GetAudioItem(music)->loop);
  }
  // Playing each item once and then finding no warnings shows that no id or clip lookup failed on
  // the way.
  for (const auto& category : {"Sound", "Music"})
    for (const auto& item : audio().GetCategory(category)->items()) EXPECT_TRUE(audio().Play(item->id)) << item->id;
  EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 0);
}

// A clip's file is looked up once, its folder's neighbours with it: each still plays the
// file that the built-in resources name.
TEST_F(AudioControllerTest, EveryItemPlaysTheFileItsClipNames) {
  for (const auto& category : {"Sound", "Music"})
    for (const auto& item : audio().GetCategory(category)->items()) {
      ASSERT_TRUE(audio().Play(item->id)) << item->id;
      auto starts = Events(Kind::Start, item->id);
      // The newest start with this id belongs to the Play call above, so the check below takes the
      // last entry.
      ASSERT_FALSE(starts.empty()) << item->id;
      auto file = engine::BuiltinResources::Locate(item->clip);
      ASSERT_TRUE(file) << item->clip;
      EXPECT_EQ(starts.back().clip, file->filename().string()) << item->id;  // the recording keeps the file name
    }
}

TEST_F(AudioControllerTest, VolumeCombinesItemCallCategoryAndGlobal) {
  audio().SetGlobalVolume(0.5f);
  audio().SetCategoryVolume("Sound", 0.8f);
  // The numbers after the id are volume, delay and start time.
  auto click = audio().Play("click", 0.5f, 0, 0);
  ASSERT_TRUE(click);
  // The call's 0.5, the category's 0.8 and the global 0.5 multiply to 0.2, which also means that
  // the item's own volume is 1.
  EXPECT_FLOAT_EQ(Events(Kind::Start, "click").at(0).volume, 0.5f * 0.8f * 0.5f);
  audio().SetCategoryVolume("Sound", 0);
  EXPECT_FLOAT_EQ(audio().GetCategoryVolume("Sound"), 0);
  // A category change reaches voices that are already sounding, not just later ones.
  EXPECT_FLOAT_EQ(rec().VolumeOf(Events(Kind::Start, "click").at(0).voice), 0);
  audio().SetCategoryVolume("Sound", 2);  // clamped
  EXPECT_FLOAT_EQ(audio().GetCategoryVolume("Sound"), 1);
  EXPECT_FLOAT_EQ(audio().GetCategoryVolume("Music"), 1);  // untouched
}

TEST_F(AudioControllerTest, SoundsEndWithTheirClipAndStopReportsWhetherOneWasPlaying) {
  auto click = audio().Play("click");
  EXPECT_TRUE(audio().IsPlaying("click"));
  const double length = ClipSeconds("click");
  // Guards the run below: with a length near 0, the time to wait would turn negative.
  ASSERT_GT(length, 0.05);
  EXPECT_NEAR(click->clipLength(), length, 1e-4);
  // Stops 0.03 s before the end, where the handle is still valid; the next 0.05 s carries it 0.02
  // s past the end.
  RunFor(length - 0.03);
  EXPECT_TRUE(click);
  RunFor(0.05);
  EXPECT_FALSE(click);  // the handle reads null once the sound ended
  EXPECT_FALSE(audio().IsPlaying("click"));
  EXPECT_FALSE(audio().Stop("click"));

  audio().Play("food_pisa");
  audio().Play("food_pisa");
  EXPECT_EQ(audio().GetPlayingAudioObjectsCount("food_pisa", false), 2);
  EXPECT_TRUE(audio().Stop("food_pisa"));
  // One Stop call by id ends both copies, and each voice records its own stop.
  EXPECT_EQ(Events(Kind::Stop, "food_pisa").size(), 2u);
  EXPECT_FALSE(audio().IsPlaying("food_pisa"));
}

TEST_F(AudioControllerTest, DelayAndStartTime) {
  // Full volume, a delay of 0.5 s, and a start 0.25 s into the clip.
  auto h = audio().Play("food_drink", 1.0f, 0.5f, 0.25f);
  EXPECT_TRUE(h->IsPlaying());  // waiting counts as playing
  RunFor(0.4);
  // The handle exists from the call on, but the voice starts only after the delay: none at 0.4 s,
  // one at 0.6 s.
  EXPECT_TRUE(Events(Kind::Start, "food_drink").empty());
  RunFor(0.2);
  auto starts = Events(Kind::Start, "food_drink");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_FLOAT_EQ(starts[0].startTime, 0.25f);
  EXPECT_NEAR(starts[0].time, 0.5, 0.03);
  // Starting inside the clip shortens the sound by as much, so the handle empties after this
  // remainder and not after the full length.
  const double rest = ClipSeconds("food_drink") - 0.25;  // from 0.25 s into the clip to its end
  RunFor(rest - 0.1);
  EXPECT_TRUE(h);
  RunFor(0.15);
  EXPECT_FALSE(h);
}

TEST_F(AudioControllerTest, PlayAfterWaitsForTheFirstSoundToEnd) {
  auto first = audio().Play("click");
  audio().PlayAfter("levelup", first, 0.1f, 0);
  // Lands 0.05 s after the click ends, halfway through the 0.1 s gap; the next 0.1 s takes it past
  // the gap.
  RunFor(ClipSeconds("click") + 0.05);
  EXPECT_TRUE(Events(Kind::Start, "levelup").empty());
  RunFor(0.1);
  ASSERT_EQ(Events(Kind::Start, "levelup").size(), 1u);
  // The gap is measured between the two recorded events, so it does not depend on where the runs
  // above happened to stop.
  EXPECT_NEAR(Events(Kind::Start, "levelup")[0].time - Events(Kind::Stop, "click")[0].time, 0.1, 0.03);
}

TEST_F(AudioControllerTest, SoundsFollowTheirObjectAndStopWithIt) {
  auto* cat = engine::GameObject::Create("cat");
  cat->transform()->SetPosition({10, 20, 0});
  auto meow = audio().Play("maojiao1", cat);
  ASSERT_TRUE(meow);
  // The sound lives on an object of its own under the cat, which is how it takes the cat's
  // position and ends with it.
  EXPECT_EQ(meow->gameObject()->parent(), cat);
  EXPECT_EQ(Events(Kind::Start, "maojiao1").at(0).position, (engine::Vector3{10, 20, 0}));
  // The pitch is held to a band of 0.05 either side of 1, not to one exact value.
  float pitch = Events(Kind::Start, "maojiao1").at(0).pitch;
  EXPECT_GE(pitch, 0.95f);
  EXPECT_LE(pitch, 1.05f);
  auto placed = audio().Play("click", engine::Vector3{1, 2, 3}, nullptr);
  EXPECT_EQ(placed->transform()->position(), (engine::Vector3{1, 2, 3}));

  auto eat = audio().Play("food_hanbao", cat);
  // Detaching affects what is playing under the cat now. The two sounds started after it become
  // children again and end with the cat.
  audio().DetachAllAudios(cat);  // these outlive the cat...
  EXPECT_TRUE(eat->transform()->parent() != cat->transform());
  meow = audio().Play("maojiao1", cat);  // ...these do not
  audio().Play("food_jikuai", cat);
  engine::Destroy(cat);
  // The effects of Destroy are checked after a frame has passed.
  Frame();
  EXPECT_FALSE(meow);
  EXPECT_TRUE(eat);
  EXPECT_EQ(Events(Kind::Stop, "food_jikuai").size(), 1u);
  EXPECT_FALSE(audio().IsPlaying("food_jikuai"));
}

TEST_F(AudioControllerTest, MusicCrossFadesAndLoops) {
  auto bgm = audio().PlayMusic("BGM");
  // Without looping the handle would be empty one second after the clip's end.
  RunFor(ClipSeconds("BGM") + 1);  // longer than the track: it loops
  ASSERT_TRUE(bgm);
  EXPECT_EQ(audio().GetCurrentMusic(), bgm);
  // Starting new music while a track plays fades one out as the other fades in, so both voices
  // exist for a while.
  auto show = audio().PlayMusic("BGMquobel");
  int newVoice = Events(Kind::Start, "BGMquobel").at(0).voice;
  int oldVoice = Events(Kind::Start, "BGM").at(0).voice;
  EXPECT_FLOAT_EQ(Events(Kind::Start, "BGMquobel").at(0).volume, 0);  // fades in
  RunFor(0.5);
  // Halfway through the fade both voices stand at 0.3, half of 0.6. After 1.1 s in all, the old
  // one is gone and the new one is at its full 0.6.
  EXPECT_NEAR(rec().VolumeOf(newVoice), 0.3f, 0.03f);  // half of its 0.6
  EXPECT_NEAR(rec().VolumeOf(oldVoice), 0.3f, 0.03f);
  RunFor(0.6);
  EXPECT_FALSE(bgm);
  EXPECT_NEAR(rec().VolumeOf(newVoice), 0.6f, 0.001f);
  EXPECT_EQ(audio().GetCurrentMusic(), show);

  // A fade of 0 makes the pause take effect at once, with no frame in between.
  EXPECT_TRUE(audio().PauseMusic(0));
  EXPECT_TRUE(audio().IsMusicPaused());
  EXPECT_TRUE(audio().UnpauseMusic(0));
  // Turning music off ends the current track immediately. While it is off PlayMusic returns an
  // empty handle, and StopMusic reports false because nothing is playing.
  audio().EnableMusic(false);
  EXPECT_FALSE(show);
  EXPECT_FALSE(audio().PlayMusic("PKbgm"));
  EXPECT_FALSE(audio().StopMusic());
}

TEST_F(AudioControllerTest, PlaylistPlaysEachEntryOnceThenTheNext) {
  // Without a cross-fade the tracks switch at once and do not overlap, which keeps the steps below
  // exact.
  audio().SetMusicCrossFadeTime(0);
  audio().SetMusicPlaylist({"BGM", "PKbgm"});
  // The return value is the new length of the list, two entries plus this one.
  EXPECT_EQ(audio().EnqueueMusic("BGMdagong"), 3);
  auto first = audio().PlayMusicPlaylist();
  EXPECT_EQ(first->audioID(), "BGM");
  EXPECT_TRUE(audio().IsPlaylistPlaying());
  // The BGM item is set to loop, yet on a playlist it must end after one pass and give way to the
  // next entry.
  RunFor(ClipSeconds("BGM") + 0.1);
  EXPECT_EQ(audio().GetCurrentMusic()->audioID(), "PKbgm");
  EXPECT_EQ(audio().PlayNextMusicOnPlaylist()->audioID(), "BGMdagong");
  EXPECT_EQ(audio().PlayNextMusicOnPlaylist()->audioID(), "BGM");  // wraps
  // Going back from the first entry wraps to the last, the mirror of the step above.
  EXPECT_EQ(audio().PlayPreviousMusicOnPlaylist()->audioID(), "BGMdagong");
  audio().StopMusic();
  EXPECT_FALSE(audio().IsPlaylistPlaying());
  audio().ClearPlaylist();
  EXPECT_FALSE(audio().PlayMusicPlaylist());
}

TEST_F(AudioControllerTest, PauseWithFadesAndByCategory) {
  auto pour = audio().Play("daoshui1");
  // The sound fades for 0.2 s before it is paused, so it still counts as playing at 0.1 s and is
  // paused by 0.25 s.
  pour->Pause(0.2f);
  RunFor(0.1);
  EXPECT_TRUE(pour->IsPlaying());  // still fading out
  RunFor(0.15);
  EXPECT_TRUE(pour->IsPaused());
  float at = pour->audioTime();
  // This wait is longer than the whole clip, so a sound that kept advancing would have ended and
  // emptied its handle.
  RunFor(ClipSeconds("daoshui1") + 0.5);  // paused sounds do not advance, so do not end
  ASSERT_TRUE(pour);
  EXPECT_FLOAT_EQ(pour->audioTime(), at);
  pour->Unpause(0);
  EXPECT_EQ(Events(Kind::Resume, "daoshui1").size(), 1u);

  audio().PlayMusic("BGM");
  // Pausing one category leaves the other alone, so the music plays on.
  audio().PauseCategory("Sound");
  EXPECT_TRUE(pour->IsPaused());
  EXPECT_FALSE(audio().IsMusicPaused());
  // The flag says whether paused sounds are included: the one paused sound gives 0 without it and
  // 1 with it.
  EXPECT_EQ(audio().GetPlayingAudioObjectsInCategory("Sound", false).size(), 0u);
  EXPECT_EQ(audio().GetPlayingAudioObjectsInCategory("Sound", true).size(), 1u);
  audio().UnpauseCategory("Sound");
  EXPECT_TRUE(pour->IsPlaying());
}

TEST_F(AudioControllerTest, UnknownIdsPlayNothingAndWarn) {
  EXPECT_FALSE(audio().Play("nope"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "no audio item \"nope\""));
  EXPECT_FALSE(audio().Stop("nope"));
  EXPECT_FALSE(audio().IsValidAudioID("nope"));
  EXPECT_EQ(audio().GetAudioItemMaxDistance("nope"), 0);
  // Failed calls must leave no trace in the recording, not even a stop.
  EXPECT_TRUE(rec().events().empty());
}

TEST_F(AudioControllerTest, CategoriesAndItemsCanBeChangedAtRunTime) {
  auto* ui = audio().NewCategory("UI");
  // Asking for a name that exists returns the existing category, not a second one.
  EXPECT_EQ(audio().NewCategory("UI"), ui);
  // Gives the clip a further id, so it can be played as "tap" in the new category beside the
  // built-in "click".
  ASSERT_TRUE(audio().AddToCategory(ui, "Audio/Clips/click", "tap"));
  auto tap = audio().Play("tap");
  ASSERT_TRUE(tap);
  EXPECT_EQ(tap->category(), "UI");
  // Removing a category also stops its playing sounds and forgets its items; the ui pointer is not
  // used after this.
  audio().RemoveCategory("UI");
  EXPECT_FALSE(tap);
  EXPECT_FALSE(audio().IsValidAudioID("tap"));
  EXPECT_TRUE(audio().RemoveAudioItem("click"));
  EXPECT_FALSE(audio().RemoveAudioItem("click"));
  // There is no listener until a component of that type is added to some object.
  EXPECT_EQ(audio().GetCurrentAudioListener(), nullptr);
  auto* camera = engine::GameObject::Create("Main Camera");
  auto* listener = camera->AddComponent<engine::AudioListener>();
  EXPECT_EQ(audio().GetCurrentAudioListener(), listener);
}

// A game left running headless plays sounds for ever; the recording keeps the newest of
// them, and a voice that outlives its start (the looping music) is still named by its
// later events.
TEST(RecordingAudioOutput, KeepsTheNewestEventsAndStillNamesAVoiceWhoseStartLeftTheList) {
  // Used directly, with no engine or controller, so the test alone decides which events are
  // recorded.
  engine::RecordingAudioOutput rec;
  engine::AudioVoiceRequest music;
  music.audioId = "BGMquobel";
  music.category = "Music";
  music.loop = true;
  const int bgm = rec.Start(music);
  engine::AudioVoiceRequest click;
  click.audioId = "click";
  click.category = "Sound";
  // Each turn records a start and a stop, six times the limit in all, which is enough to push the
  // music's start out of the list.
  for (std::size_t i = 0; i < 3 * engine::RecordingAudioOutput::kMaxEvents; ++i) rec.Stop(rec.Start(click));
  EXPECT_LE(rec.events().size(), engine::RecordingAudioOutput::kMaxEvents);
  EXPECT_TRUE(rec.Find(Kind::Start, "BGMquobel").empty()) << "the music's start is long gone";

  rec.SetVolume(bgm, 0.25f);
  // The recording must remember the voice's id, category and loop flag apart from the event list,
  // since the start that carried them is gone. The reference is read before Stop adds another
  // event.
  const AudioEvent& volume = rec.events().back();
  EXPECT_EQ(volume.audioId, "BGMquobel");
  EXPECT_EQ(volume.category, "Music");
  EXPECT_TRUE(volume.loop);
  EXPECT_FLOAT_EQ(rec.VolumeOf(bgm), 0.25f);
  rec.Stop(bgm);
  EXPECT_EQ(rec.events().back().audioId, "BGMquobel");
  // The stop event carries the volume the voice last had.
  EXPECT_FLOAT_EQ(rec.events().back().volume, 0.25f);
}

// The device output, on SDL's file-writing driver so that it needs no sound card.
TEST(AudioDeviceOutput, PlaysSamplesThroughTheMixer) {
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  const auto out = dir.path() / "mixed.raw";
  // These must be set before the engine is built, because SDL reads them when it opens the device.
  // They stay set for the rest of the process.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "1", 1);
  engine::EngineOptions options;
  options.dataDir = dir.path();
  options.audioDevice = true;
  engine::Engine e(options);
  auto& audio = AudioController::Instance();
  // If the device output could not be opened there is nothing to measure, so the test is skipped
  // and not failed.
  if (audio.output().Name() != "device") GTEST_SKIP() << "SDL's disk audio driver is not available";
  ASSERT_TRUE(audio.Play("food_pisa", 1.0f, 0, 0.5f));
  ASSERT_TRUE(audio.Play("click"));
  // SDL pulls samples on its own thread in real time, so stepping the engine alone would not fill
  // the file; the Step that follows moves engine time on by the same 0.4 s.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  e.Step(0.4);
  audio.SetOutput(nullptr);  // closes the device, flushing the file
  std::ifstream in(out, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  ASSERT_GT(bytes.size(), 4000u);
  // Silence is written as zero bytes, so one byte other than zero shows that samples were mixed.
  EXPECT_NE(bytes.find_first_not_of('\0'), std::string::npos) << "only silence reached the device";
}

}  // namespace
