// Feeding the streamer the way the pictures invite it: the straw's tip or the top edge of the
// food held to the middle of her mouth starts the drink or the bite. The cup used to drink
// only with its body over the mouth: a player holding the straw there saw the mouth open and
// nothing more.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "FoodWorkshopFixture.h"
#include "StreamDriver.h"
#include "engine/assets/Texture2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/save/EaseUse.h"
#include "game/making/CreateTangHuItem.h"
#include "game/making/HamShowItem.h"
#include "game/making/PizzaDragItem.h"
#include "game/making/PizzaShowItem.h"
#include "game/making/TangHuLuItem.h"
#include "game/progression/GameEvent.h"
#include "game/progression/MainPanel.h"

using namespace testing_support;

namespace {

enum class Food { Cup, Burger, PizzaSlice, Skewer };

struct Serving {
  Food food;
  int liveNum;  // a stream whose second food it is (the cup stands on every desk)
};

std::string NameOf(Food food) {
  switch (food) {
    case Food::Cup: return "Cup";
    case Food::Burger: return "Burger";
    case Food::PizzaSlice: return "PizzaSlice";
    default: return "Skewer";
  }
}

template <class T>
T* OnDesk() {
  MainPanel* main = StreamDriver::Main();
  engine::GameObject* desk = main && main->desk ? main->desk->gameObject() : nullptr;
  for (int i = 0; desk && i < desk->ChildCount(); ++i)
    if (auto* found = desk->GetChild(i)->GetComponent<T>()) return found;
  return nullptr;
}

engine::Vector2 Screen(engine::Vector3 world) { return engine::RectTransformUtility::WorldToScreenPoint(world); }

// Whether `graphic` paints the pixel: inside its shape and masks, and for a picture, on one
// of its opaque pixels.
bool Paints(const engine::Graphic* graphic, engine::Vector2 screen) {
  if (!graphic->DrawsAt(screen)) return false;
  auto* image = dynamic_cast<const engine::Image*>(graphic);
  engine::Sprite* picture = image ? image->activeSprite() : nullptr;
  engine::Texture2D* texture = picture ? picture->texture() : nullptr;
  if (!texture) return true;
  engine::Vector2 local;
  engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(image->rectTransform(), screen, local);
  const auto r = image->rectTransform()->rect();
  const auto cut = picture->rect();
  const float u = (local.x - r.x) / r.width, v = (local.y - r.y) / r.height;
  const int x = static_cast<int>(cut.x + u * cut.width),
            y = texture->height() - 1 - static_cast<int>(cut.y + v * cut.height);
  return texture->GetPixel(std::clamp(x, 0, texture->width() - 1), std::clamp(y, 0, texture->height() - 1)).a > 0.5f;
}

// The highest screen point at which anything of `object` is drawn.
engine::Vector2 TopOfPicture(engine::GameObject* object) {
  std::vector<engine::Graphic*> graphics = object->GetComponentsInChildren<engine::Graphic>();
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
  for (auto* graphic : graphics) {
    auto* rect = graphic->gameObject()->rectTransform();
    if (!rect) continue;
    auto r = rect->rect();
    for (engine::Vector2 corner : {engine::Vector2{r.x, r.y}, engine::Vector2{r.x + r.width, r.y + r.height},
                                   engine::Vector2{r.x, r.y + r.height}, engine::Vector2{r.x + r.width, r.y}}) {
      engine::Vector2 at = Screen(rect->TransformPoint({corner.x, corner.y, 0}));
      left = std::min(left, at.x), right = std::max(right, at.x), bottom = std::min(bottom, at.y),
      top = std::max(top, at.y);
    }
  }
  for (float y = top; y >= bottom; y -= 2)
    for (float x = left; x <= right; x += 2)
      for (auto* graphic : graphics)
        if (Paints(graphic, {x, y})) return {x, y};
  ADD_FAILURE() << "nothing of " << object->name() << " is drawn";
  return {};
}

class FeedingAtTheMouthTest : public FoodWorkshopTest, public testing::WithParamInterface<Serving> {
 protected:
  FeedingAtTheMouthTest()
      : FoodWorkshopTest([] {
          const int streams = GetParam().liveNum - 1;
          KorvoSDK::EaseUse::SetGlobleData("SaveLiveNum", streams);
          KorvoSDK::EaseUse::SetGlobleData("SaveCreateTeaNum", streams);
          KorvoSDK::EaseUse::SetGlobleData("SaveLiveLevel", 5);
        }) {
    KorvoSDK::EventCenter::AddListener(GameEvent::OnPlayerPlayEat,
                                       engine::Delegate<int>::Lambda(this, [this](int id) { bites_.push_back(id); }));
    KorvoSDK::EventCenter::AddListener(GameEvent::OnPlayerPlayAnim,
                                       engine::Delegate<std::string, bool>::Lambda(
                                           this, [this](std::string name, bool) { streamer_.push_back(name); }));
  }
  // Live with the cup and the stream's second food on the desk, made in their workshops.
  void GoLive(StreamDriver& play) {
    ASSERT_TRUE(play.StartNextStream() && play.WaitForRequest() && play.MakeTea() && play.MakeSecondFood() &&
                play.GoLiveFromCompletion())
        << play.failure();
    play.RunFor(1.5);
  }
  // Presses at `at`, and once the finger holds what `held` answers, carries it until the top
  // of its picture sits on the middle of the mouth; holds it there, then lets go.
  void TopToMouth(engine::Vector2 at, const std::function<engine::GameObject*()>& held) {
    engine::CircleCollider2D* mouth = StreamDriver::Main()->mouseCollider.Get();
    const engine::Vector2 middle = Screen({mouth->worldCenter().x, mouth->worldCenter().y, 0});
    engine().input().InjectPointerDown(0, at);
    Frame();
    for (int i = 1; i <= 3; ++i) {  // past the drag threshold
      engine().input().InjectPointerMove(0, at + engine::Vector2{0, 8.0f * static_cast<float>(i)});
      Frame();
    }
    engine::Vector2 finger = at + engine::Vector2{0, 24};
    engine::GameObject* food = held();
    ASSERT_NE(food, nullptr);
    const engine::Vector2 target = finger + (middle - TopOfPicture(food));
    const engine::Vector2 from = finger;
    bites_.clear();
    streamer_.clear();
    for (int i = 1; i <= 30; ++i) {
      finger = from + (target - from) * (static_cast<float>(i) / 30);
      engine().input().InjectPointerMove(0, finger);
      Frame();
    }
    RunFor(0.4);
    engine().input().InjectPointerUp(0, finger);
    Frame();
  }

  std::vector<int> bites_;
  std::vector<std::string> streamer_;
};

TEST_P(FeedingAtTheMouthTest, TheTopOfWhatIsHeldAtTheMiddleOfTheMouthStartsTheDrinkOrTheBite) {
  StreamDriver play(engine());
  GoLive(play);
  switch (GetParam().food) {
    case Food::Cup: {
      Cup* cup = OnDesk<Cup>();
      ASSERT_NE(cup, nullptr);
      ASSERT_TRUE(cup->straw->gameObject()->activeSelf());
      const float empty = cup->waterMaskB->sizeDelta().y;
      TopToMouth(StreamDriver::CentreOf(cup->gameObject()), [cup] { return cup->gameObject(); });
      EXPECT_NE(std::find(streamer_.begin(), streamer_.end(), "drink"), streamer_.end()) << "the straw at her mouth";
      EXPECT_GT(cup->waterMaskB->sizeDelta().y, empty) << "the drink goes down";
      break;
    }
    case Food::Burger: {
      HamShowItem* burger = OnDesk<HamShowItem>();
      ASSERT_NE(burger, nullptr);
      TopToMouth(StreamDriver::CentreOf(burger->gameObject()), [burger] { return burger->gameObject(); });
      ASSERT_FALSE(bites_.empty());
      EXPECT_EQ(bites_.front(), 99);
      EXPECT_GE(burger->biteCount, 1);
      break;
    }
    case Food::PizzaSlice: {
      PizzaShowItem* pizza = OnDesk<PizzaShowItem>();
      ASSERT_NE(pizza, nullptr);
      TopToMouth(StreamDriver::CentreOf(pizza->gameObject()), [] {
        PizzaDragItem* slice = OnDesk<PizzaDragItem>();
        return slice ? slice->gameObject() : nullptr;
      });
      EXPECT_EQ(bites_, std::vector<int>{100});
      EXPECT_EQ(OnDesk<PizzaDragItem>(), nullptr) << "eaten";
      break;
    }
    case Food::Skewer: {
      CreateTangHuItem* skewer = OnDesk<CreateTangHuItem>();
      ASSERT_NE(skewer, nullptr);
      const std::size_t fruits = skewer->Fruits().size();
      TangHuLuItem* bottom = skewer->Fruits().front();
      TopToMouth(Screen(bottom->transform()->position()), [skewer] { return skewer->gameObject(); });
      ASSERT_FALSE(bites_.empty());
      EXPECT_EQ(bites_.front(), 101);
      EXPECT_LT(skewer->Fruits().size(), fruits);
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(DeskFoods, FeedingAtTheMouthTest,
                         testing::Values(Serving{Food::Cup, 3}, Serving{Food::Burger, 3}, Serving{Food::PizzaSlice, 4},
                                         Serving{Food::Skewer, 2}),
                         [](const auto& p) { return NameOf(p.param.food); });

}  // namespace
