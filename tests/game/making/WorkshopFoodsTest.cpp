// The foods as the workshops build them, on their shipped templates: the burger's layers
// and its sauce, the pizza's dough, sauce, seasoning and cut, and the skewer filling up
// under physics and being coated.
#include <gtest/gtest.h>

#include "DeskFoodFixture.h"
#include "engine/Log.h"
#include "engine/physics/Collider2D.h"
#include "framework/resource/Loader.h"
#include "game/making/CreatePizzaItem.h"
#include "game/making/CreateTangHuItem.h"
#include "game/making/Hamburger.h"
#include "game/making/TangHuLuItem.h"

using testing_support::DeskFoodTest;

namespace {

// Builds the burger, pizza and skewer straight from their layouts under the fixture's desk and
// drives them by calling their methods, with no workshop panel or input between. The tests share
// one pattern: instantiate, call a choice, let game time run past the animation, then read which
// nodes are active and which picture they carry. Events arrive in the fixture's recorded list, so
// listening has to start before the call that raises them. The burger and pizza tests build their
// own items, while the skewer tests share a second fixture that holds one stick and drops fruits
// on it.
class WorkshopFoodsTest : public DeskFoodTest {
 protected:
  engine::GameObject* Build(const std::string& layout) {
    return ResourceFramework::Loader::Instantiate(layout, desk_->transform());
  }
  static std::string OverridePicture(const engine::Image* image) {
    // Only the file part of the sprite's name is kept. For a name without a slash find_last_of
    // gives npos, and npos + 1 wraps to 0, so the whole name is returned. An image with no
    // override reads as an empty string.
    auto* s = image->overrideSprite.Get();
    return s ? s->name().substr(s->name().find_last_of('/') + 1) : "";
  }
};

TEST_F(WorkshopFoodsTest, ABurgerLayerDropsInWithItsPictureAndAReChoiceReplacesIt) {
  auto* ham = Build("Assets/Quobel/Prefabs/Game/Hamburger.prefab")->GetComponent<Hamburger>();
  Frame();
  EXPECT_FALSE(ham->meat->gameObject()->activeSelf());
  ham->ChooseMeat(22003);
  RunFor(0.6);
  EXPECT_TRUE(ham->meat->gameObject()->activeSelf());
  EXPECT_NEAR(ham->meat->rectTransform()->anchoredPosition().y, -215, 0.01f) << "dropped in to its place";
  EXPECT_EQ(Picture(ham->meat->gameObject()), "22003.png");
  EXPECT_EQ(OverridePicture(ham->meat.Get()), "22003.png");
  ham->ChooseMeat(22007);
  RunFor(0.6);
  EXPECT_EQ(ham->meatId, 22007);
  EXPECT_EQ(OverridePicture(ham->meat.Get()), "22007.png");
  ham->ChooseFlag(27004);
  EXPECT_EQ(ham->flag->rectTransform()->sizeDelta(), (engine::Vector2{170, 280})) << "the flag at its picture's size";
}

TEST_F(WorkshopFoodsTest, TheSauceIsSqueezedOnByItsOwnClipThenTheLayerShows) {
  auto* ham = Build("Assets/Quobel/Prefabs/Game/Hamburger.prefab")->GetComponent<Hamburger>();
  Frame();
  // Checked after a single frame, while the clip is still on: the id is taken at once, but the
  // layer must stay hidden until the squeeze ends.
  ham->ChooseSauce(25004, 4);
  Frame();
  EXPECT_EQ(ham->sauceId, 25004);
  EXPECT_FALSE(ham->sauce->gameObject()->activeSelf()) << "hidden while it is squeezed on";
  ASSERT_TRUE(ham->sauceAnim->gameObject()->activeSelf());
  // The clip is named by the sauce id alone, which is why each id needs a clip of its own.
  EXPECT_EQ(ham->sauceAnim->GetCurrent(0).animationName, "25004");
  RunFor(1.7);
  EXPECT_FALSE(ham->sauceAnim->gameObject()->activeSelf());
  EXPECT_TRUE(ham->sauce->gameObject()->activeSelf());
  EXPECT_EQ(OverridePicture(ham->sauce.Get()), "25004.png");
}

TEST_F(WorkshopFoodsTest, EverySauceAndSeasoningHasItsClips) {
  auto* ham = Build("Assets/Quobel/Prefabs/Game/Hamburger.prefab")->GetComponent<Hamburger>();
  auto* pizza = Build("Assets/Quobel/Prefabs/Game/CreatePizzaItem.prefab")->GetComponent<CreatePizzaItem>();
  // Ids are a base plus n, so n = 4 asks for 25004 on the burger, and for 31004_A, 31004_B and
  // 34004 on the pizza.
  for (int n = 1; n <= 10; ++n) {
    EXPECT_TRUE(ham->sauceAnim->HasAnimation(std::to_string(25000 + n))) << n;
    EXPECT_TRUE(pizza->pizzaAnim->HasAnimation(std::to_string(31000 + n) + "_A")) << n;
    EXPECT_TRUE(pizza->pizzaAnim->HasAnimation(std::to_string(31000 + n) + "_B")) << n;
    EXPECT_TRUE(pizza->pizzaAnim->HasAnimation(std::to_string(34000 + n))) << n;
  }
  EXPECT_TRUE(pizza->pizzaAnim->HasAnimation("miantuan"));
  EXPECT_TRUE(pizza->qiegeAnim->HasAnimation("cut"));
}

TEST_F(WorkshopFoodsTest, TheDoughRollsOutThenTheSauceSpreadsAndTheCutEndsWithItsLines) {
  Listen({GameEvent::OnPizzaMiantuanEnd});
  auto* pizza = Build("Assets/Quobel/Prefabs/Game/CreatePizzaItem.prefab")->GetComponent<CreatePizzaItem>();
  Frame();
  pizza->OnDoughClick();
  // No time has run since the click, so the dough must be hidden by the call itself and not by a
  // later frame.
  EXPECT_FALSE(pizza->miantuan->gameObject()->activeSelf());
  RunFor(2);
  // Comparing the whole list also proves the event came exactly once.
  EXPECT_EQ(heard_, std::vector<GameEvent>{GameEvent::OnPizzaMiantuanEnd});
  EXPECT_TRUE(pizza->mianbing->gameObject()->activeSelf());
  EXPECT_FALSE(pizza->pizzaAnim->gameObject()->activeSelf());

  int spread = 0;
  pizza->OnJiangliaoChoose(31002);
  RunFor(1);
  // The callback holds a reference to a local counter, so the time it needs has to run inside this
  // test. A count of 1 rules out both a lost and a repeated callback.
  pizza->OnPlayJiangliaoAnim(engine::Action::Lambda(this, [&spread] { ++spread; }));
  RunFor(1.5);
  EXPECT_EQ(spread, 1);
  EXPECT_TRUE(pizza->jiangliao->gameObject()->activeSelf());
  EXPECT_EQ(Picture(pizza->jiangliao->gameObject()), "31002.png");

  int cut = 0;
  pizza->OnQiege(engine::Action::Lambda(this, [&cut] { ++cut; }));
  RunFor(2.1);
  EXPECT_EQ(cut, 1);
  EXPECT_TRUE(pizza->xian->activeSelf());
  EXPECT_FALSE(pizza->qiegeAnim->gameObject()->activeSelf());
}

TEST_F(WorkshopFoodsTest, AnotherSeasoningHidesThePreviousAndOnlyTheLastShows) {
  auto* pizza = Build("Assets/Quobel/Prefabs/Game/CreatePizzaItem.prefab")->GetComponent<CreatePizzaItem>();
  Frame();
  pizza->OnTiaoliaoChoose(34001);
  RunFor(1.6);
  EXPECT_TRUE(pizza->tiaoliao->gameObject()->activeSelf());
  EXPECT_EQ(Picture(pizza->tiaoliao->gameObject()), "34001.png");
  pizza->OnTiaoliaoChoose(34005);
  // Read straight after the call: the old seasoning has to go when the new choice is made, not
  // when its animation ends.
  EXPECT_FALSE(pizza->tiaoliao->gameObject()->activeSelf());
  RunFor(0.5);
  pizza->OnTiaoliaoChoose(34006);  // before the second one finished
  // This wait counts from the third choice and also covers the time in which the interrupted
  // second one would have ended, so a late finish of 34005 would show up as the wrong picture.
  RunFor(1.6);
  EXPECT_EQ(pizza->tiaoliaoId, 34006);
  EXPECT_TRUE(pizza->tiaoliao->gameObject()->activeSelf());
  EXPECT_EQ(Picture(pizza->tiaoliao->gameObject()), "34006.png");
}

TEST_F(WorkshopFoodsTest, CheesePiecesTakeThePictureOfTheCheeseChosen) {
  auto* pizza = Build("Assets/Quobel/Prefabs/Game/CreatePizzaItem.prefab")->GetComponent<CreatePizzaItem>();
  Frame();
  pizza->OnZhishiChoose(32004);
  RunFor(1);
  engine::GameObject* node = pizza->zhishiNode->gameObject();
  ASSERT_TRUE(node->activeSelf());
  // Without this the loop below would pass on a node that has no pieces.
  ASSERT_GT(node->ChildCount(), 0);
  for (auto& piece : node->children()) {
    EXPECT_EQ(Picture(piece.get()), "32004.png");
    EXPECT_NEAR(piece->transform()->localScale().x, 1, 0.01f);
  }
}

class SkewerFillTest : public DeskFoodTest {
 protected:
  SkewerFillTest() {
    skewer_ =
        ResourceFramework::Loader::Instantiate("Assets/Quobel/Prefabs/Game/CreateTangHuItem.prefab", desk_->transform())
            ->GetComponent<CreateTangHuItem>();
    // Listening starts before any fruit exists, so the counts in the tests cover every event since
    // the skewer was built.
    Listen({GameEvent::OnTHLStepOneEnd, GameEvent::OnCreateTHLComplete});
    Frame();
  }
  // A fruit let go above the stick.
  TangHuLuItem* Drop(int n, float height = 900) {
    // The layout is picked by a single digit, so Drop(3) loads THL41003. The fruit is parented to
    // the skewer, which makes the height a local one, and it is placed before its fall starts.
    engine::GameObject* fruit = ResourceFramework::Loader::Instantiate(
        "Assets/Quobel/Prefabs/TangHuLu/THL4100" + std::to_string(n) + ".prefab", skewer_->transform());
    fruit->transform()->SetLocalPosition({0, height, 0});
    auto* item = fruit->GetComponent<TangHuLuItem>();
    item->StartDrop();
    return item;
  }
  int Fulls() const { return static_cast<int>(std::count(heard_.begin(), heard_.end(), GameEvent::OnTHLStepOneEnd)); }
  CreateTangHuItem* skewer_ = nullptr;
};

TEST_F(SkewerFillTest, FruitsStackOnTheStickAndTheFifthFillsIt) {
  for (int n = 1; n <= 4; ++n) {
    TangHuLuItem* fruit = Drop(n);
    RunFor(2);
    EXPECT_TRUE(fruit->HasSettled()) << n;
    EXPECT_NEAR(fruit->transform()->localPosition().x, 0, 2) << "the channel keeps it on the stick";
    // Fruits rest 124 apart from 202 up: the first at 202, the second at 326, the fourth at 574.
    EXPECT_NEAR(fruit->transform()->localPosition().y, 202 + 124 * (n - 1), 4) << n;
  }
  EXPECT_EQ(Fulls(), 0);
  // The log says that the point is not inside the collider box. The line expected after the fifth
  // fruit lacks the "不", so this earlier message cannot satisfy that later check.
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "点不在碰撞盒内"));
  Drop(5);
  RunFor(2);
  EXPECT_EQ(Fulls(), 1);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "点在碰撞盒内"));
  EXPECT_EQ(skewer_->uncoatedCount, 5);
}

TEST_F(SkewerFillTest, FullIsSaidOnceEvenWhenMoreFruitsComeToRest) {
  for (int n = 1; n <= 5; ++n) {
    Drop(n);
    RunFor(2);
  }
  ASSERT_EQ(Fulls(), 1);
  // One dropped late lands on top and comes to rest over the top end too.
  Drop(6, 1100);
  RunFor(2.5);
  EXPECT_EQ(Fulls(), 1);
  // The sixth fruit is on the stick but must not be counted for coating: the count stays as it was
  // when the stick filled.
  EXPECT_EQ(skewer_->uncoatedCount, 5);
}

TEST_F(SkewerFillTest, AFruitFallingPastTheTopEndDoesNotFillIt) {
  for (int n = 1; n <= 3; ++n) {
    Drop(n);
    RunFor(2);
  }
  // The fourth is still falling through the top end when the third's neighbour settles.
  TangHuLuItem* falling = Drop(4, 760);
  ASSERT_TRUE(falling->IsFalling());
  // The check is sent by hand with no time run since the drop, so the fourth fruit is still at
  // 760, well above the 574 where it would rest.
  SendGameEvent<GameEvent::OnCheckTHLFull>();
  EXPECT_EQ(Fulls(), 0);
}

TEST_F(SkewerFillTest, CoatingGoesFromTheTopFruitDownAndTheLastFinishes) {
  for (int n = 1; n <= 5; ++n) {
    Drop(n);
    RunFor(2);
  }
  ASSERT_EQ(skewer_->uncoatedCount, 5);
  skewer_->CloseAllRigidBody();
  Frame();
  for (auto* fruit : skewer_->Fruits()) {
    EXPECT_FALSE(fruit->body) << "a removed body reads as none";
    EXPECT_FALSE(fruit->IsFalling()) << "and a fruit without one is not falling";
  }
  // Children 1 to 5 are the fruits in the order they were dropped, so child 5 is the top one. The
  // "icon2" node is what shows a fruit as coated.
  auto candied = [this](int child) { return skewer_->gameObject()->GetChild(child)->Find("icon2")->activeSelf(); };
  skewer_->AddSuger();
  EXPECT_TRUE(candied(5));
  EXPECT_FALSE(candied(4));
  // With the call above this makes four coatings, for fruits 5 down to 2. Fruit 1 is still bare,
  // so completion must not have been announced.
  for (int i = 0; i < 3; ++i) skewer_->AddSuger();
  EXPECT_FALSE(candied(1));
  EXPECT_EQ(std::count(heard_.begin(), heard_.end(), GameEvent::OnCreateTHLComplete), 0);
  skewer_->AddSuger();
  EXPECT_TRUE(candied(1));
  EXPECT_EQ(std::count(heard_.begin(), heard_.end(), GameEvent::OnCreateTHLComplete), 1);
  // A sixth call has nothing left to coat: the count stays at 0 instead of going below it, and
  // completion is not announced again.
  skewer_->AddSuger();
  EXPECT_EQ(skewer_->uncoatedCount, 0);
  EXPECT_EQ(std::count(heard_.begin(), heard_.end(), GameEvent::OnCreateTHLComplete), 1);
}

}  // namespace
