/*
 * Runs the Skeleton component through the engine's frames and checks its events, clip queue,
 * skins, bone poses, blending and the errors raised by bad data. One JSON cat, packed with small
 * generated pictures into an in-memory bundle, feeds nearly all of it. A test makes an object from
 * a layout that names that bundle's skeleton, starts clips, lets RunFor advance time, then reads
 * the recorded events, the current track entry, a bone matrix or the draw items. The bundle has to
 * be open when a layout is instantiated, so the fixture opens it first and keeps it. Expected
 * times follow from the clip lengths in the JSON: idle 2 s, happy and wear 1 s, open_mouth 0.3 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "TestPng.h"
#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/anim/Skeleton.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleFormat.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace {

// A cat's head on a body: the jaw drops for "open_mouth" and swaps the mouth picture.
const char* kCat = R"({
  "mix": 0,
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 100},
    {"name": "head", "parent": "body", "y": 80},
    {"name": "jaw", "parent": "head", "y": -20}],
  "slots": [
    {"name": "body", "bone": "body", "attachment": "body"},
    {"name": "mouth", "bone": "jaw", "attachment": "closed"},
    {"name": "hat", "bone": "head"}],
  "skins": {
    "ginger": {"body": {"body": {"image": {"asset": "Assets/Cat/ginger.png"}, "width": 100, "height": 120}},
               "mouth": {"closed": {"image": {"asset": "Assets/Cat/mouth.png"}, "width": 20, "height": 10},
                         "open": {"image": {"asset": "Assets/Cat/open.png"}, "width": 20, "height": 16}}},
    "grey": {"body": {"body": {"image": {"asset": "Assets/Cat/grey.png"}, "width": 100, "height": 120}},
             "mouth": {"closed": {"image": {"asset": "Assets/Cat/mouth.png"}, "width": 20, "height": 10}}},
    "cap": {"hat": {"hat": {"image": {"asset": "Assets/Cat/cap.png"}, "y": 40, "width": 60, "height": 30}}}},
  "animations": {
    "idle": {"duration": 2, "bones": {"body": {"scale": [[0, 1, 1], [1, 1.02, 1.04, "smooth"], [2, 1, 1]]}}},
    "open_mouth": {"bones": {"jaw": {"translate": [[0, 0, 0], [0.3, 0, -10]]}},
                   "slots": {"mouth": {"attachment": [[0, "closed"], [0.1, "open"]]}}},
    "happy": {"duration": 1, "bones": {"head": {"rotate": [[0, 0], [0.5, 10], [1, 0]]}}},
    "wear": {"duration": 1, "slots": {"hat": {"attachment": [[0, "hat"]], "color": [[0, 1, 1, 1, 0], [1, 1, 1, 1, 1]]}}}}
})";

// Keeps the cat's bundle open for the length of a test, since layouts name the skeleton data, and
// skins their pictures, by asset path.
class SkeletonTest : public testing_support::EngineTest {
 protected:
  // The pictures are only a few pixels large because tests compare their names; the drawn sizes
  // come from width and height in the skins. The strlen end pointer keeps the terminating zero out
  // of the stored JSON.
  SkeletonTest() {
    bundle_ = AssetBundle::LoadFromMemory(
        bundle_format::Write(
            {{"Assets/Cat/ginger.png", AssetType::Texture, "", testing_support::MakePng(4, 4, 255, 160, 80)},
             {"Assets/Cat/grey.png", AssetType::Texture, "", testing_support::MakePng(4, 4, 128, 128, 128)},
             {"Assets/Cat/mouth.png", AssetType::Texture, "", testing_support::MakePng(2, 1)},
             {"Assets/Cat/open.png", AssetType::Texture, "", testing_support::MakePng(2, 2)},
             {"Assets/Cat/cap.png", AssetType::Texture, "", testing_support::MakePng(4, 2)},
             {"Assets/Cat/cat.skel", AssetType::Skeleton, "",
              std::vector<std::uint8_t>(kCat, kCat + std::strlen(kCat))}},
            false),
        "cat.ab");
  }

  // Both arguments are spliced into the JSON unescaped, so they must hold no quotes or
  // backslashes. The template is gone when this returns, so the instance has to live without it.
  // The object name "mao" turns up again in the warning that
  // UnknownNamesAreLoggedOnceAndChangeNothing expects.
  Skeleton* MakeCat(const std::string& skin = "ginger", const std::string& starting = "") {
    auto layout = ObjectTemplate::Parse("Assets/Test/Role.prefab", R"({"name": "mao", "ui": true, "components": [
        {"type": "Skeleton", "skeletonData": {"asset": "Assets/Cat/cat.skel"}, "initialSkinName": ")" +
                                                                       skin + R"(", "startingAnimation": ")" +
                                                                       starting + R"("}]})");
    return Instantiate(*layout)->GetComponent<Skeleton>();
  }

  // Records what a skeleton's listeners hear, as "start idle", "complete idle", ...
  struct Recorder {
    // One list for all three kinds of event, so a test can check their order relative to each
    // other.
    std::vector<std::string> heard;
    // The lambdas hold a pointer to this recorder, so it must stay in place and alive for as long
    // as the skeleton may raise events.
    void Attach(Skeleton* s) {
      s->onAnimationStart.AddLambda<GameObject>(
          nullptr, [this](const SkeletonTrackEntry& e) { heard.push_back("start " + e.animationName); });
      s->onAnimationEnd.AddLambda<GameObject>(
          nullptr, [this](const SkeletonTrackEntry& e) { heard.push_back("end " + e.animationName); });
      s->onAnimationComplete.AddLambda<GameObject>(
          nullptr, [this](const SkeletonTrackEntry& e) { heard.push_back("complete " + e.animationName); });
    }
    // Matches whole strings and ignores order, for tests where only the number of times matters.
    int Count(const std::string& what) const { return static_cast<int>(std::count(heard.begin(), heard.end(), what)); }
  };

  // The index counts drawn items, not slots: a slot with nothing to show adds no item, so the hat
  // is item 0 for a skeleton that shows only a cap. An index past the end gives an empty string,
  // which fails the comparison instead of reading outside the list.
  std::string DrawnPicture(Skeleton* s, int index) {
    std::vector<SkeletonDrawItem> items;
    s->CollectDrawItems(items);
    return index < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(index)].sprite->name() : "";
  }

  // As a member of the derived fixture it is destroyed before the members of the base fixture.
  std::unique_ptr<AssetBundle> bundle_;
};

TEST_F(SkeletonTest, ALoopingClipCompletesOncePerCycle) {
  Skeleton* cat = MakeCat();
  Recorder r;
  r.Attach(cat);
  cat->SetAnimation(0, "idle", true);
  RunFor(5.1);
  // Cycles of 2 s end at 2 and 4 within the 5.1 s, which gives two completes. Looping raises
  // neither an end nor a second start.
  EXPECT_EQ(r.heard, (std::vector<std::string>{"start idle", "complete idle", "complete idle"}));
  EXPECT_EQ(cat->GetCurrent(0).animationName, "idle");
  // The time runs on across cycles: 5.1, not the 1.1 that is the position within the third one.
  EXPECT_NEAR(cat->GetCurrent(0).time, 5.1f, 0.02f);
}

TEST_F(SkeletonTest, ListenersAttachedToAHiddenSkeletonHearItOnceShownButNotAfterInitialize) {
  auto layout = ObjectTemplate::Parse("Assets/Test/Sauce.prefab", R"({"name": "sauce", "ui": true, "active": false,
      "components": [{"type": "Skeleton", "skeletonData": {"asset": "Assets/Cat/cat.skel"}, "initialSkinName": "ginger"}]})");
  // The layout is inactive, so the skeleton has not been set up yet when the recorder attaches to
  // it.
  Skeleton* cat = Instantiate(*layout)->GetComponent<Skeleton>();
  Recorder r;
  r.Attach(cat);
  // Showing the object triggers the first set-up, which must leave the listeners already attached
  // in place.
  cat->gameObject()->SetActive(true);
  cat->SetAnimation(0, "happy", false);
  RunFor(1.1);
  EXPECT_EQ(r.Count("complete happy"), 1) << "the first set-up keeps them";
  cat->Initialize();
  cat->SetAnimation(0, "happy", false);
  RunFor(1.1);
  // The second play also runs past its 1 s, so a listener that had survived Initialize would bring
  // the count to 2.
  EXPECT_EQ(r.Count("complete happy"), 1) << "a re-initialisation clears them";
}

TEST_F(SkeletonTest, AReplacedClipEndsAndNeverCompletes) {
  Skeleton* cat = MakeCat();
  Recorder r;
  r.Attach(cat);
  cat->SetAnimation(0, "happy", false);
  // Stops short of the 1 s at which happy would complete, so the next clip cuts it off.
  RunFor(0.7);
  cat->SetAnimation(0, "idle", true);
  RunFor(1.0);
  // The old clip's end is raised before the new clip's start.
  EXPECT_EQ(r.heard, (std::vector<std::string>{"start happy", "end happy", "start idle"}));
}

TEST_F(SkeletonTest, AQueuedClipFollowsAfterTheCompleteAndEnd) {
  Skeleton* cat = MakeCat();
  Recorder r;
  r.Attach(cat);
  // This clip gives no duration; its length of 0.3 s comes from its last key.
  cat->SetAnimation(0, "open_mouth", false);
  cat->AddAnimation(0, "happy", false);
  RunFor(2.0);
  // There is no "end happy": a clip that has played out stays on its track until something
  // replaces it.
  EXPECT_EQ(r.heard, (std::vector<std::string>{"start open_mouth", "complete open_mouth", "end open_mouth",
                                               "start happy", "complete happy"}));
  EXPECT_EQ(cat->GetCurrent(0).animationName, "happy") << "a finished single play holds its last pose";
  // 2.0 s less the 0.3 s of open_mouth leaves 1.7. Had the switch waited for the next frame to
  // begin, the remainder of that frame would be lost. The time also goes on counting past happy's
  // own length of 1 s.
  EXPECT_NEAR(cat->GetCurrent(0).time, 1.7f, 0.03f) << "the queued clip starts exactly at the end";
}

TEST_F(SkeletonTest, AClipQueuedBehindALoopStartsAtTheEndOfItsCycle) {
  Skeleton* cat = MakeCat();
  Recorder r;
  r.Attach(cat);
  cat->SetAnimation(0, "idle", true);
  RunFor(0.5);
  // Queued at 0.5 s into a 2 s cycle, so it has to wait until 2.0. The checks fall on both sides
  // of that moment, at 1.9 and 2.1.
  cat->AddAnimation(0, "happy", false);
  RunFor(1.4);
  EXPECT_EQ(cat->GetCurrent(0).animationName, "idle");
  RunFor(0.2);
  EXPECT_EQ(cat->GetCurrent(0).animationName, "happy");
  // The cycle that hands over still completes, and does so just once.
  EXPECT_EQ(r.Count("complete idle"), 1);
}

TEST_F(SkeletonTest, ListenersMayReplaceTheClipOrDestroyTheSkeleton) {
  Skeleton* cat = MakeCat();
  Recorder r;
  r.Attach(cat);
  // The streamer's rule: when "happy" completes, back to the idle loop.
  cat->onAnimationComplete.AddLambda(cat, [cat](const SkeletonTrackEntry& e) {
    // This replaces the entry whose event is being raised, so the skeleton has to cope with its
    // track changing in the middle of the update.
    if (e.animationName == "happy") cat->SetAnimation(0, "idle", true);
  });
  cat->SetAnimation(0, "happy", false);
  RunFor(1.2);
  // The recorder was attached first and hears the complete before the second listener acts on it;
  // the end and start come from that listener's SetAnimation.
  EXPECT_EQ(r.heard, (std::vector<std::string>{"start happy", "complete happy", "end happy", "start idle"}));

  Skeleton* other = MakeCat();
  // A handle reads as false once its object is destroyed, where a raw pointer could not be tested.
  Handle<GameObject> go = other->gameObject();
  // The skeleton's own object is destroyed from inside its event while another clip is still
  // queued behind the finished one, so the switch to that clip meets an owner on its way out.
  other->onAnimationComplete.AddLambda(other, [other](const SkeletonTrackEntry&) { Destroy(other->gameObject()); });
  other->SetAnimation(0, "open_mouth", false);
  other->AddAnimation(0, "happy", false);
  // Long enough for open_mouth to complete at 0.3 s and for the destruction to take effect.
  RunFor(0.5);
  EXPECT_FALSE(go);
}

TEST_F(SkeletonTest, UnknownNamesAreLoggedOnceAndChangeNothing) {
  Skeleton* cat = MakeCat();
  cat->SetAnimation(0, "idle", true);
  // A refused name returns false and leaves the track alone, so idle is still current below.
  EXPECT_FALSE(cat->SetAnimation(0, "eat_spicy", false));
  EXPECT_FALSE(cat->AddAnimation(0, "eat_spicy", false));
  EXPECT_FALSE(cat->SetSkin("12099"));
  EXPECT_FALSE(cat->SetSkin("12099"));
  EXPECT_EQ(cat->GetCurrent(0).animationName, "idle");
  EXPECT_EQ(cat->skinName(), "ginger");
  // Four refused calls but two warnings: the second use of the same animation or skin name stays
  // silent, even when it comes through AddAnimation instead of SetAnimation.
  EXPECT_EQ(log_.Count(LogLevel::Warning), 2);
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "Assets/Cat/cat.skel: mao: no animation \"eat_spicy\""));
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "no skin \"12099\""));
}

TEST_F(SkeletonTest, SkinsSwitchWhatIsDrawn) {
  Skeleton* cat = MakeCat();
  // Items come in slot order: body first, then mouth. The hat slot has no attachment at the start
  // and is skipped.
  EXPECT_EQ(DrawnPicture(cat, 0), "Assets/Cat/ginger.png");
  EXPECT_EQ(DrawnPicture(cat, 1), "Assets/Cat/mouth.png");
  ASSERT_TRUE(cat->SetSkin("grey"));
  EXPECT_EQ(DrawnPicture(cat, 0), "Assets/Cat/grey.png");
  // The clothing skeleton: the same data, a skin with only clothes in it.
  Skeleton* clothes = MakeCat("cap", "wear");
  // Halfway through wear, whose colour keys take alpha from 0 to 1 in 1 s, hence the 0.5 below.
  RunFor(0.5);
  std::vector<SkeletonDrawItem> items;
  clothes->CollectDrawItems(items);
  // The body and mouth slots still name their attachments, but the cap skin has no picture for
  // them, so the hat is all that is left to draw.
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].sprite->name(), "Assets/Cat/cap.png");
  EXPECT_NEAR(items[0].color.a, 0.5f, 0.02f) << "the slot fades in";
  // Re-initialising takes the initial skin again and drops the listeners.
  cat->initialSkinName = "ginger";
  Recorder r;
  r.Attach(cat);
  cat->Initialize();
  // The skin was grey until Initialize, which shows that the changed initialSkinName is read
  // again.
  EXPECT_EQ(cat->skinName(), "ginger");
  cat->SetAnimation(0, "happy", false);
  EXPECT_TRUE(r.heard.empty());
}

TEST_F(SkeletonTest, ClipsMoveTheBonesAndSwapAttachments) {
  Skeleton* cat = MakeCat("ginger", "idle");
  RunFor(1.0);
  Affine2D body = cat->BoneMatrix("body");
  // At 1.0 s idle stands on its middle key, scale 1.02 by 1.04, so the "smooth" curve has no
  // influence on the value. The a entry carries the x scale and d the y scale.
  EXPECT_NEAR(body.a, 1.02f, 2e-3f) << "breathing in";
  EXPECT_NEAR(body.d, 1.04f, 2e-3f);
  cat->SetAnimation(0, "open_mouth", false);
  RunFor(0.5);
  Affine2D jaw = cat->BoneMatrix("jaw");
  // The offsets of body, head and jaw add up to 160, and the last translate key moves the jaw 10
  // down from its own offset, to 150. With a mix of 0 nothing of idle's body scale may remain, or
  // the sum would be off.
  EXPECT_NEAR(jaw.ty, 100 + 80 - 20 - 10, 0.01f);
  // The attachment key at 0.1 s has passed, and the last key of a timeline goes on holding after
  // it.
  EXPECT_EQ(DrawnPicture(cat, 1), "Assets/Cat/open.png");
  std::vector<SkeletonDrawItem> items;
  cat->CollectDrawItems(items);
  // The open mouth: 20 x 16 centred on the jaw.
  EXPECT_NEAR(items[1].matrix.a, 20, 1e-3f);
  EXPECT_NEAR(items[1].matrix.d, 16, 1e-3f);
  // The matrix places the picture's lower edge, not its centre: the jaw is at 150 and half of the
  // height of 16 is 8, which gives 142.
  EXPECT_NEAR(items[1].matrix.ty, 150 - 8, 1e-3f);
  // Set before the clip starts, so its time never leaves 0.
  cat->timeScale = 0;
  cat->SetAnimation(0, "happy", false);
  RunFor(1.0);
  EXPECT_FLOAT_EQ(cat->GetCurrent(0).time, 0) << "time scale 0 holds still";
}

TEST_F(SkeletonTest, ANewClipBlendsInOverTheMix) {
  std::string text = kCat;
  // The 8 is the length of the text being replaced, "mix": 0 with its quotes, so both must change
  // together if the JSON in kCat does.
  text.replace(text.find("\"mix\": 0"), 8, "\"mix\": 0.2");
  auto data = SkeletonDefinition::Parse(text, "mixed.skel", nullptr);
  // Built by hand rather than from a layout, so the skeleton has no data until SetSkeletonData is
  // called.
  Skeleton* cat = GameObject::Create("mao", nullptr, true)->AddComponent<Skeleton>();
  cat->SetSkeletonData(data);
  cat->SetAnimation(0, "happy", false);
  RunFor(0.5);
  // Read at happy's middle key, where the head is turned furthest; the sine is about 0.17.
  float headAt = cat->BoneMatrix("head").b;  // sin of the head's turn, about 10 degrees
  cat->SetAnimation(0, "open_mouth", false);
  // A single frame is a small part of the 0.2 s mix, so most of the old turn must still be there.
  Frame();
  float blended = cat->BoneMatrix("head").b;
  EXPECT_GT(blended, 0.5f * headAt) << "the old pose fades out rather than snapping";
  // Longer than the mix. The new clip has no keys for the head, so the head ends up in its
  // unturned rest pose.
  RunFor(0.3);
  EXPECT_NEAR(cat->BoneMatrix("head").b, 0, 1e-4f);
}

// The cases pin the rules of the format: at least one bone, parents listed before their children,
// unique bone and slot names, known timelines and curves, keys in time order. A rotate key is a
// time, one angle and an optional curve name, so [0, 1, 2] has a number too many while [0, 1,
// "bouncy"] gets as far as the curve check.
TEST_F(SkeletonTest, MalformedDataRaisesTheAssetErrorNamingTheFile) {
  struct Case {
    const char* text;
    // Looked for anywhere in the error text, so a case may give just the part that matters to it.
    const char* message;
  } cases[] = {
      {"{", "bad.skel: not valid JSON"},
      {R"({"bones": []})", "bad.skel: \"bones\" must be a non-empty list"},
      {R"({"bones": [{"name": "a", "parent": "b"}]})",
       "bad.skel: bone \"a\": parent \"b\" is not a bone listed before it"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "bad.skel: slot \"s\": no bone \"x\""},
      {R"({"bones": [{"name": "a"}, {"name": "b", "parent": "a"}, {"name": "a"}]})",
       "bad.skel: bone \"a\" is given twice"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}, {"name": "s", "bone": "a"}]})",
       "bad.skel: slot \"s\" is given twice"},
      {R"({"bones": [{"name": "a"}], "animations": {"idle": {"bones": {"a": {"rotate": [[0, 1, 2]]}}}}})",
       "bad.skel: animation \"idle\", bone \"a\" rotate key 0: wrong number of values"},
      {R"({"bones": [{"name": "a"}], "animations": {"idle": {"bones": {"a": {"spin": [[0, 1]]}}}}})",
       "unknown timeline"},
      {R"({"bones": [{"name": "a"}], "animations": {"idle": {"bones": {"a": {"rotate": [[1, 0], [0, 1]]}}}}})",
       "keys must be in time order"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}], "skins": {"k": {"s": {"x": {"width": 3}}}}})",
       "\"image\" must be"},
      {R"({"bones": [{"name": "a"}], "animations": {"idle": {"bones": {"a": {"rotate": [[0, 1, "bouncy"]]}}}}})",
       "unknown curve \"bouncy\""},
  };
  for (auto& c : cases) {
    try {
      SkeletonDefinition::Parse(c.text, "bad.skel", nullptr);
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const AssetError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST_F(SkeletonTest, ACopyStartsAfreshWithTheSameData) {
  Skeleton* cat = MakeCat("grey", "idle");
  RunFor(0.5);
  // Copies a live object in the middle of its clip, not a template.
  GameObject* copy = Instantiate(*cat->gameObject());
  auto* twin = copy->GetComponent<Skeleton>();
  // The copy refers to the very same parsed data instead of parsing or duplicating it.
  EXPECT_EQ(twin->skeletonData(), cat->skeletonData());
  EXPECT_EQ(twin->skinName(), "grey");
  EXPECT_EQ(twin->GetCurrent(0).animationName, "idle");
  // The original has played for 0.5 s, so a time below 0.1 shows that the copy began its starting
  // clip anew.
  EXPECT_LT(twin->GetCurrent(0).time, 0.1f);
}

}  // namespace
