// The tea drink of the first stream from the main screen's button to the streamer's mouth:
// the workshop made through its screen, the completion screen and the second-food offer,
// then the drink dragged from the desk to the mouth and drunk there.
#include <gtest/gtest.h>

#include "WorkshopFixture.h"
#include "engine/physics/Collider2D.h"
#include "game/progression/GameEvent.h"

using namespace testing_support;

namespace {

class TeaFromTheMainScreenTest : public WorkshopTest {
 protected:
  static constexpr const char* kMain = "CanvasRoot/CanvasUI/MainPanel";

  // Waits (up to `seconds`) for the object at `path` to be there and take taps.
  bool WaitForButton(const std::string& path, double seconds) {
    for (double t = 0; t < seconds; t += 0.1) {
      auto* go = Find(path);
      auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
      if (button && button->IsInteractable()) return true;
      RunFor(0.1);
    }
    return false;
  }
};

TEST_F(TeaFromTheMainScreenTest, TheFirstStreamsDrinkIsMadeServedAndDrunk) {
  std::vector<int> drunk;
  KorvoSDK::EventCenter::AddListener(
      GameEvent::OnTeaDrinkEnd, engine::Delegate<int>::Lambda(this, [&drunk](const int& i) { drunk.push_back(i); }));
  const std::string start = std::string(kMain) + "/bg/createBtnNode/startCreateBtn";
  ASSERT_TRUE(WaitForButton(start, 15)) << "the first stream offers the tea";
  TapObject(engine(), start);
  RunFor(1.0);
  auto* panel = dynamic_cast<CreateQuobelPanel*>(Panels().GetPanel("CreateQuobelPanel"));
  ASSERT_NE(panel, nullptr);
  RunFor(0.6);
  MakeWholeTea(panel);
  ASSERT_TRUE(Panels().IsOpenPanel("CreateCompletePanel"));
  RunFor(2.2);
  const std::string live = "CanvasRoot/CanvasWindows/NextFoodPanel/bg/startBtn";
  ASSERT_TRUE(WaitForButton(live, 2)) << "the first stream goes live with the drink alone";
  TapObject(engine(), live);
  RunFor(2.0);
  EXPECT_FALSE(Panels().IsOpenPanel("CreateCompletePanel"));

  // The desk holds copies of the made drink; the first goes to the mouth.
  auto* desk = Find(std::string(kMain) + "/bg/deskNode/desk");
  ASSERT_NE(desk, nullptr);
  Cup* served = nullptr;
  for (auto& child : desk->children())
    if (auto* cup = child->GetComponent<Cup>(); cup && cup->index == 1) served = cup;
  ASSERT_NE(served, nullptr);
  EXPECT_TRUE(served->canDrink);
  EXPECT_NE(served->gameObject(), Profile().createCupNode.Get());
  auto* mouth = Find(std::string(kMain) + "/bg/deskNode/role/mouse");
  ASSERT_NE(mouth, nullptr);
  auto* mouthCollider = mouth->GetComponent<engine::CircleCollider2D>();
  auto* cupCollider = served->GetComponent<engine::CircleCollider2D>();
  engine::Vector2 from = CentreOf(served->gameObject()->Find("front"));
  engine().input().InjectPointerDown(0, from);
  Frame();
  // Step the finger until the straw's end meets the mouth, then hold it there.
  engine::Vector2 at = from;
  for (int i = 0; i < 60; ++i) {
    engine::Vector2 gap = engine::RectTransformUtility::WorldToScreenPoint(mouth->transform()->TransformPoint(
                              {mouthCollider->offset.x, mouthCollider->offset.y, 0})) -
                          engine::RectTransformUtility::WorldToScreenPoint(
                              served->transform()->TransformPoint({cupCollider->offset.x, cupCollider->offset.y, 0}));
    at = at + gap * 0.5f;
    engine().input().InjectPointerMove(0, at);
    Frame();
  }
  engine::Handle<Cup> held = served;
  for (int i = 0; i < 60 * 8 && held; ++i) Frame();
  engine().input().InjectPointerUp(0, at);
  Frame();
  EXPECT_FALSE(held) << "drunk up at the mouth";
  EXPECT_EQ(drunk, (std::vector<int>{1}));
}

}  // namespace
