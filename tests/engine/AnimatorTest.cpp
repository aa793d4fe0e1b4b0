// The animator: controller data, curves that move what they name, events that reach the
// registered handlers in order (and survive handlers that destroy or replay), the missing
// handler logged once; and particle systems as play and stop state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/LayoutFields.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationEventHandlers.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleFormat.h"
#include "engine/assets/ObjectTemplate.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Each key is a time followed by the property's values: [0, 0, 0, 1] means scale (0, 0, 1) at time
// 0, while "active" takes a single value. An empty path means the animator's own object and "img"
// its child. The events of "Open" are listed out of time order on purpose of the ordering test,
// which expects 0.0, 0.5, 0.5, 1.0.
const char* kOverlay = R"({
  "name": "Overlay",
  "default": "Open",
  "states": [
    {"name": "Open", "length": 1.0,
     "curves": [{"path": "img", "property": "scale", "keys": [[0, 0, 0, 1], [1, 1, 1, 1]]}],
     "events": [{"time": 1.0, "function": "OnOpenAnimEnd"},
                {"time": 0.0, "function": "OnStep", "argument": 1},
                {"time": 0.5, "function": "OnStep", "argument": 2},
                {"time": 0.5, "function": "OnLabel", "argument": "half"}]},
    {"name": "Close", "length": 0.4,
     "curves": [{"path": "", "property": "scale", "keys": [[0, 1, 1, 1], [0.4, 0, 0, 1]]},
                {"path": "img", "property": "active", "keys": [[0, 1], [0.2, 0]]}],
     "events": [{"time": 0.4, "function": "OnCloseAnim"}]},
    {"name": "Spin", "length": 0.5, "loop": true,
     "events": [{"time": 0.25, "function": "OnStep", "argument": 9}, {"time": 0.3, "function": "Nobody"}]}
  ]})";

// Writes each event it receives to a log owned by the fixture. The pointer must be set before the
// first event arrives, because the handlers use it without a null check.
class Receiver : public Component {
 public:
  std::vector<std::string>* log = nullptr;
  std::string tag = "r";
  // The two flags make a handler change the animator while that animator is still delivering an
  // event: one starts another state, the other destroys the object.
  bool closeOnOpenEnd = false;
  bool destroyOnClose = false;
  void OnOpenAnimEnd() {
    log->push_back(tag + ":open end");
    if (closeOnOpenEnd) GetComponent<Animator>()->Play("Close");
  }
  void OnStep(int n) { log->push_back(tag + ":step " + std::to_string(n)); }
  void OnLabel(const std::string& s) { log->push_back(tag + ":" + s); }
  void OnCloseAnim() {
    log->push_back(tag + ":closed");
    if (destroyOnClose) Destroy(gameObject());
  }
};

// Has a handler of the same name as Receiver's, so that one event on one object has two components
// to reach.
class Second : public Component {
 public:
  std::vector<std::string>* log = nullptr;
  void OnStep(int n) { log->push_back("second:step " + std::to_string(n)); }
};

class AnimatorTest : public EngineTest {
 protected:
  // Handlers are registered by component type and function name on a shared instance, and gtest
  // builds this fixture anew for each test, so the same pairs are registered each time. "Nobody"
  // is left out, which the missing handler test depends on.
  AnimatorTest() {
    auto& h = AnimationEventHandlers::Instance();
    h.Register<Receiver>("OnOpenAnimEnd", &Receiver::OnOpenAnimEnd);
    h.Register<Receiver>("OnStep", &Receiver::OnStep);
    h.Register<Receiver>("OnLabel", &Receiver::OnLabel);
    h.Register<Receiver>("OnCloseAnim", &Receiver::OnCloseAnim);
    h.Register<Second>("OnStep", &Second::OnStep);
    controller_ = AnimatorController::Parse(kOverlay, "test overlay");
  }
  // An overlay object with a child "img", a receiver and an animator (added last, so the
  // receiver exists when the first state starts).
  GameObject* MakeOverlay(Receiver** receiver = nullptr, bool withSecond = false) {
    GameObject* go = GameObject::Create("overlay");
    GameObject::Create("img", go);
    auto* r = go->AddComponent<Receiver>();
    // The log is attached before the animator is added, since "Open" has an event at time 0 that
    // writes through this pointer.
    r->log = &log;
    if (withSecond) go->AddComponent<Second>()->log = &log;
    go->AddComponent<Animator>()->SetController(controller_);
    if (receiver) *receiver = r;
    return go;
  }
  // One parsed controller serves all overlays of a test; it is const, and the playing time belongs
  // to each animator.
  std::shared_ptr<const AnimatorController> controller_;
  std::vector<std::string> log;
};

TEST_F(AnimatorTest, EventsReachHandlersInTimeThenComponentOrder) {
  MakeOverlay(nullptr, true);
  RunFor(1.1);
  // At 0 and at 0.5 both components get the step, Receiver first because it was added first.
  // "half" shares the time 0.5 but is listed after the step, so it waits until both components
  // have had that step. Running 1.1 s passes the last event at 1.0.
  EXPECT_EQ(log, (std::vector<std::string>{"r:step 1", "second:step 1", "r:step 2", "second:step 2", "r:half",
                                           "r:open end"}));
}

TEST_F(AnimatorTest, CurvesDriveTheNamedObjectsAndHoldAtTheEnd) {
  GameObject* go = MakeOverlay();
  GameObject* img = go->Find("img");
  // One frame is enough to apply the first key, so the image is flat from the start and does not
  // flash at full size.
  Frame();
  EXPECT_EQ(img->transform()->localScale(), Vector3(0, 0, 1));
  RunFor(0.5);
  // The scale runs from 0 to 1 over one second, so half a second gives about 0.5; the tolerance
  // leaves room for the size of a frame.
  EXPECT_NEAR(img->transform()->localScale().x, 0.5f, 0.03f);
  RunFor(1);
  EXPECT_EQ(img->transform()->localScale(), Vector3(1, 1, 1));
  AnimatorStateInfo info = go->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Open"));
  // normalizedTime is the time divided by the state's length. About 1.5 s into a 1 s state it must
  // be at least 1, and the state is still "Open" because nothing replaced it.
  EXPECT_GE(info.normalizedTime, 1.0f);
}

TEST_F(AnimatorTest, AHandlerThatPlaysAnotherStateAndOneThatDestroysTheObjectAreSafe) {
  Receiver* r = nullptr;
  GameObject* go = MakeOverlay(&r);
  // The handle turns false when the object is destroyed, while the raw pointer would dangle. After
  // the close, the checks use only the handle.
  Handle<GameObject> overlay = go;
  r->closeOnOpenEnd = true;
  r->destroyOnClose = true;
  // "Open" ends at 1.0 and its handler starts "Close", whose own event is 0.4 s away, so the log
  // still ends with the open event at 1.05.
  RunFor(1.05);
  EXPECT_EQ(log.back(), "r:open end");
  RunFor(0.2);
  // At about 1.25 "Close" is some 0.25 s in: past the key at 0.2 that hides the image, but before
  // the event at 0.4 that destroys the overlay. The raw pointer is therefore still valid here.
  EXPECT_FALSE(go->Find("img")->activeSelf());  // the close hides it on the way
  RunFor(0.3);
  EXPECT_EQ(log.back(), "r:closed");
  EXPECT_FALSE(overlay);
  RunFor(0.5);
  // The extra half second shows that the event is not delivered again after its handler destroyed
  // the object.
  EXPECT_EQ(std::count(log.begin(), log.end(), "r:closed"), 1);
}

TEST_F(AnimatorTest, LoopingStatesRepeatTheirEventsAndAMissingHandlerIsLoggedOnce) {
  GameObject* a = MakeOverlay();
  GameObject* b = MakeOverlay();
  a->GetComponent<Animator>()->Play("Spin");
  b->GetComponent<Animator>()->Play("Spin");
  // "Spin" lasts 0.5 s, so its step at 0.25 comes at 0.25, 0.75 and 1.25 on each animator.
  // "Nobody" is due just as often, six times in all, yet must warn once.
  RunFor(1.5);
  EXPECT_EQ(std::count(log.begin(), log.end(), "r:step 9"), 6);  // three loops, two animators
  int warnings = 0;
  // Counting by the quoted function name keeps other warnings out of the total.
  for (auto& rec : log_.records())
    if (rec.text.find("\"Nobody\"") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1);
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "has no handler"));
}

TEST_F(AnimatorTest, PlayRestartsOnlyWhenAskedAndDisabledAnimatorsHoldStill) {
  GameObject* go = MakeOverlay();
  auto* animator = go->GetComponent<Animator>();
  RunFor(0.5);
  animator->Play("Open");  // already playing: keeps its time
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 0.02f);
  // Passing a start time forces a restart even though "Open" is already playing. The frame that
  // follows still shows time 0: it presents the start of the state and does not advance it.
  animator->Play("Open", 0, 0);
  Frame();
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0, 1e-6);
  animator->SetEnabled(false);
  // Two seconds is longer than the whole state, so an animator that kept running while disabled
  // would have logged its end.
  RunFor(2);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0, 1e-6);
  EXPECT_EQ(std::count(log.begin(), log.end(), "r:open end"), 0);
  animator->SetEnabled(true);
  // The time resumes from 0, so 1.1 s reaches the end event once; the first run was cut off at 0.5
  // and never got there.
  RunFor(1.1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "r:open end"), 1);

  // An unknown state name is logged and otherwise ignored, leaving the current state in place.
  animator->Play("Missing");
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "has no state \"Missing\""));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
}

TEST_F(AnimatorTest, BadControllerDataIsRefusedWithItsReason) {
  // Each text has one mistake, paired with a fragment its message must contain. In the second,
  // scale needs three values after the time but [0, 1] gives one. Each message must also carry the
  // source name handed to Parse, so that the bad asset can be found.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"states": [{"name": "A", "curves": [{"property": "wobble", "keys": [[0, 1]]}]}]})", "unknown property"},
      {R"({"states": [{"name": "A", "curves": [{"property": "scale", "keys": [[0, 1]]}]}]})", "[time, 3 values]"},
      {R"({"default": "B", "states": [{"name": "A"}]})", "unknown state \"B\""},
      {R"({"states": [{"name": "A"}, {"name": "A"}]})", "appears twice"},
      {R"({"states": [{"name": "A", "events": [{"time": 1}]}]})", "without a function"},
      {R"([1, 2])", "not a JSON object"},
  };
  for (auto& [text, reason] : cases) {
    try {
      AnimatorController::Parse(text, "bad.json");
      ADD_FAILURE() << text;
    } catch (const AnimatorDataError& e) {
      EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos);
    }
  }
}

TEST_F(AnimatorTest, LayoutsNameTheAnimatorByItsAssetAndCopiesShareIt) {
  std::string bad = R"({"states": [{"name": "A", "curves": [{"property": "wobble", "keys": [[0, 1]]}]}]})";
  std::string good = kOverlay;
  // Controllers go into the bundle as raw bytes, so the bad one is accepted here and refused only
  // when a layout that uses it is instantiated.
  auto bundle = AssetBundle::LoadFromMemory(
      bundle_format::Write({{"Assets/Test/Overlay.controller", AssetType::Animator, "", {good.begin(), good.end()}},
                            {"Assets/Test/Bad.controller", AssetType::Animator, "", {bad.begin(), bad.end()}}},
                           false),
      "animators.ab");
  auto layout =
      ObjectTemplate::Parse("Assets/Test/Overlay.prefab", R"({"name": "overlay", "children": [{"name": "img"}],
      "components": [{"type": "Animator", "controller": {"asset": "Assets/Test/Overlay.controller"}}]})");
  GameObject* a = Instantiate(*layout);
  RunFor(0.5);
  GameObject* b = Instantiate(*a);  // a live copy starts its own default state
  auto* animatorA = a->GetComponent<Animator>();
  auto* animatorB = b->GetComponent<Animator>();
  // Equal pointers mean that the copy uses the same controller data. The times checked below
  // differ, about 0 against about 0.5, because each animator keeps its own.
  EXPECT_EQ(animatorA->controller(), animatorB->controller());
  Frame();
  EXPECT_TRUE(animatorB->GetCurrentAnimatorStateInfo(0).IsName("Open"));
  EXPECT_LT(animatorB->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f);
  EXPECT_GT(animatorA->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f);

  auto broken = ObjectTemplate::Parse("Assets/Test/Broken.prefab", R"({"name": "broken",
      "components": [{"type": "Animator", "controller": {"asset": "Assets/Test/Bad.controller"}}]})");
  // The controller's mistake surfaces as a LayoutError, but its text must keep the original
  // reason. Parsing the layout stays outside the try because it is expected to succeed.
  try {
    Instantiate(*broken);
    ADD_FAILURE() << "a bad controller was taken";
  } catch (const LayoutError& e) {
    EXPECT_NE(std::string(e.what()).find("unknown property \"wobble\""), std::string::npos) << e.what();
  }
}

TEST_F(AnimatorTest, ParticleSystemsPlayAndStopWithTheirChildren) {
  // Only the root turns playOnAwake off; the child leaves it out and so plays as soon as it is
  // created.
  auto layout = ObjectTemplate::Parse("Assets/Test/Fx.prefab", R"({"name": "fx",
      "components": [{"type": "ParticleSystem", "playOnAwake": false}],
      "children": [{"name": "sparks", "components": [{"type": "ParticleSystem"}]}]})");
  GameObject* fx = Instantiate(*layout);
  auto* root = fx->GetComponent<ParticleSystem>();
  auto* child = fx->Find("sparks")->GetComponent<ParticleSystem>();
  EXPECT_FALSE(root->isPlaying());
  EXPECT_TRUE(child->isPlaying());
  // The root is not playing at this point, yet Stop still has to reach the child. Play then starts
  // both, whatever playOnAwake said.
  root->Stop();
  EXPECT_FALSE(child->isPlaying());
  root->Play();
  EXPECT_TRUE(root->isPlaying());
  EXPECT_TRUE(child->isPlaying());
}

}  // namespace
