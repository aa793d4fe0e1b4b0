// The toolbox pieces that sit on widgets: canvas-group showing, the saved-date day test,
// the shrinking text and the tap effect.
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/DateTime.h"
#include "engine/Scene.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "framework/EventCenter.h"
#include "framework/FrameEventType.h"
#include "framework/SingleTon.h"
#include "framework/resource/Loader.h"
#include "framework/resource/ResourceManager.h"
#include "framework/save/EaseUse.h"
#include "framework/save/LocalDataManager.h"
#include "framework/ui/ClickEffect.h"
#include "framework/ui/Helper.h"
#include "framework/ui/NewText.h"

using KorvoSDK::Helper;
using KorvoSDK::LocalDataManager;
using KorvoSDK::SingleTon;

namespace {

// Clears the shared framework state before and after each case, so leftovers of an earlier test do
// not get in and this one's do not get out.
class ToolboxWidgetsTest : public testing_support::EngineTest {
 protected:
  ToolboxWidgetsTest() { Reset(); }
  ~ToolboxWidgetsTest() override { Reset(); }
  // Empties what these tests share through statics: two singleton slots, the event listeners, the
  // resource manager and the loader. A cleared slot is filled by a new object on the next read, so
  // each test starts with an unopened data store and an effect that was not set up.
  static void Reset() {
    SingleTon<LocalDataManager>::SetInstance(nullptr);
    SingleTon<KorvoSDK::ClickEffect>::SetInstance(nullptr);
    KorvoSDK::EventCenter::Clear();
    ResourceFramework::ResourceManager::instance.Reset();
    ResourceFramework::Loader::Reset();
  }
};

TEST_F(ToolboxWidgetsTest, SetActiveShowsAndHidesTheWholeGroup) {
  auto* group = engine::GameObject::Create("panel", nullptr, true)->AddComponent<engine::CanvasGroup>();
  // All three settings have to change together, so that an invisible group also stops taking
  // input.
  Helper::SetActive(group, false);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_FALSE(group->interactable);
  EXPECT_FALSE(group->blocksRaycasts);
  Helper::SetActive(group, true);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_TRUE(group->interactable);
  EXPECT_TRUE(group->blocksRaycasts);
}

TEST_F(ToolboxWidgetsTest, NewDayCountsWholeDaysSinceTheSavedDate) {
  // Before the store opens nothing is saved: yesterday is the answer's default.
  EXPECT_EQ(Helper::IsNewDay("LastSignDay"), 1);
  // Opening the store saves no date by itself, so the answer stays at one day.
  SingleTon<LocalDataManager>::Instance().init();
  EXPECT_EQ(Helper::IsNewDay("LastSignDay"), 1);
  Helper::SetNewDay("LastSignDay");
  EXPECT_EQ(Helper::IsNewDay("LastSignDay"), 0);
  // The date is stored without its time of day, which makes the count depend on the calendar day
  // and not on the hour of saving.
  EXPECT_EQ(KorvoSDK::EaseUse::GetGlobleData<engine::DateTime>("LastSignDay", {}), engine::DateTime::Now().Date());
  // A date in the future counts as well (absolute).
  KorvoSDK::EaseUse::SetGlobleData("LastSignDay", engine::DateTime::Now().AddDays(3).AddSeconds(60));
  // The added minute keeps the saved moment at least three full days ahead while the test runs;
  // counting whole days then drops the rest.
  EXPECT_EQ(Helper::IsNewDay("LastSignDay"), 3);
}

TEST_F(ToolboxWidgetsTest, NewTextSettlesOnTheLargestSizeThatShowsEverything) {
  auto* go = engine::GameObject::Create("label", nullptr, true);
  // The box is roomy enough for Hi at the largest size but not for the long English line, so both
  // keeping the maximum and shrinking are covered.
  go->rectTransform()->SetSizeDelta({300, 100});
  auto* text = go->AddComponent<KorvoSDK::NewText>();
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 10;
  text->resizeTextMaxSize = 60;
  text->SetText("nothing without a font");
  // Without a font nothing can be laid out, so no line counts as visible.
  EXPECT_EQ(text->VisibleLines(), 0);

  text->font = "DejaVu Sans";
  const char* samples[] = {"Hi", "A rather longer line that has to wrap over a few lines",
                           "这是一段需要缩小字号才能放下的中文"};
  for (const char* sample : samples) {
    SCOPED_TRACE(sample);
    text->SetText(sample);
    // The engine text answers the same size for the same settings.
    EXPECT_EQ(text->GeneratedFontSize(), text->ResolvedFontSize());
    EXPECT_EQ(text->VisibleLines(), static_cast<int>(text->Lines().size()));
    int codePoints = 0;
    // Counts code points by skipping UTF-8 continuation bytes, which have the form 10xxxxxx and
    // give 0x80 under the mask 0xC0. A three-byte ideograph therefore adds 1, the same unit as
    // VisibleCharacterCount().
    for (unsigned char c : std::string(sample)) codePoints += (c & 0xC0) != 0x80;
    EXPECT_EQ(text->VisibleCharacterCount(), codePoints) << "everything shows";
    // And it is the largest such size: one point larger would cut something off.
    const int settled = text->GeneratedFontSize();
    // At the maximum there is no larger allowed size to try, so the check is skipped.
    if (settled < text->resizeTextMaxSize) {
      // Best fit must be off while the larger size is tried, or the text would choose its own size
      // again and fontSize would have no effect. It is switched back on before the next sample.
      text->resizeTextForBestFit = false;
      text->fontSize = settled + 1;
      EXPECT_LT(text->VisibleCharacterCount(), codePoints) << "size " << settled + 1 << " would have fitted";
      text->resizeTextForBestFit = true;
    }
  }
  text->SetText("Hi");
  EXPECT_EQ(text->GeneratedFontSize(), 60) << "what fits at the largest size keeps it";
  text->SetText(samples[1]);
  EXPECT_GT(text->GeneratedFontSize(), 10) << "shrinks only as far as needed";
  EXPECT_LT(text->GeneratedFontSize(), 60);
  text->resizeTextForBestFit = false;
  text->fontSize = 30;
  text->SetText("fixed");
  EXPECT_EQ(text->GeneratedFontSize(), 30);
  EXPECT_EQ(text->VisibleLines(), 1);
}

TEST_F(ToolboxWidgetsTest, ClickEffectJumpsToThePressAndRestarts) {
  // The effect hangs its object under the layer called CanvasEffect, so a minimal scene that has
  // one is built before Init().
  engine::Scene::Instantiate(nlohmann::json::parse(R"({"name": "CanvasRoot", "ui": true, "children": [
      {"name": "CanvasEffect", "ui": true, "components": [{"type": "Canvas"}]}]})"),
                             nullptr, "test scene");
  auto& effect = KorvoSDK::ClickEffect::Instance();
  effect.Init();
  auto* go = effect.effect.Get();
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->parent()->name(), "CanvasEffect");
  EXPECT_FLOAT_EQ(go->transform()->position().x, KorvoSDK::ClickEffect::kOffScreen.x);
  auto* particles = go->GetComponent<engine::ParticleSystem>();
  // After Init() the object exists but waits off screen without playing, so the first press has no
  // loading left to do.
  EXPECT_FALSE(particles->isPlaying());

  // The broadcast carries no position, so the pointer is put in place before the event goes out.
  engine().input().InjectPointerDown(0, {540, 960});
  KorvoSDK::EventCenter::Broadcast(KorvoSDK::FrameEventType::OnMouseClickDown);
  Frame();
  EXPECT_TRUE(particles->isPlaying());
  EXPECT_NEAR(go->transform()->position().z, 0, 1e-4);
  // Only a large move away from the waiting place is asked for, not an exact coordinate, which
  // would tie the test to how the canvas maps screen pixels.
  EXPECT_GT(go->transform()->position().x, KorvoSDK::ClickEffect::kOffScreen.x + 1000);

  effect.OnRelease();
  EXPECT_EQ(KorvoSDK::EventCenter::ListenerCount(KorvoSDK::FrameEventType::OnMouseClickDown), 0);
  // HasInstance() is asked because reading Instance() would fill the empty slot again.
  EXPECT_FALSE(SingleTon<KorvoSDK::ClickEffect>::HasInstance());
}

}  // namespace
