// The made foods on the streamer's desk: the burger eaten in three bites, the pizza torn
// into four slices (its stages as a table), the skewer's fruits bitten off one by one at
// the mouth; what each sends, and what an unarmed or dropped food does.
#include <gtest/gtest.h>

#include <cmath>

#include "DeskFoodFixture.h"
#include "engine/Instantiate.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "game/making/CreateTangHuItem.h"
#include "game/making/HamShowItem.h"
#include "game/making/PizzaShowItem.h"

using testing_support::DeskFoodTest;

namespace {

constexpr const char* kHamShowItem = "Assets/Quobel/Prefabs/Game/HamShowItem.prefab";
constexpr const char* kPizzaShowItem = "Assets/Quobel/Prefabs/Game/PizzaShowItem.prefab";

// The helpers make the food before placing its desk item, because the item copies what the profile
// holds. Index 2 is arbitrary but has to match what the tests expect in deskEnds_.
class DeskFoodItemsTest : public DeskFoodTest {
 protected:
  HamShowItem* Burger(bool armed) {
    MakeBurger();
    auto* item = PlaceOnDesk(kHamShowItem, 0.3f)->GetComponent<HamShowItem>();
    item->SetDeskIndex(2);
    // Without StartOnDesk the burger stays unarmed and ignores drags.
    if (armed) item->StartOnDesk();
    return item;
  }
  PizzaShowItem* Pizza() {
    MakePizza();
    auto* item = PlaceOnDesk(kPizzaShowItem, 0.4f)->GetComponent<PizzaShowItem>();
    item->SetDeskIndex(2);
    item->StartOnDesk();
    return item;
  }
  // A slice torn off and dropped away from the mouth, or fed to it.
  void TearAndDrop(PizzaShowItem* pizza) {
    // Pressing the plate is what tears the slice; the drag then carries it 300 to the right, where
    // the release puts it back.
    DragTo(ScreenOf(pizza->gameObject()), ScreenOf(pizza->gameObject()) + engine::Vector2{300, 0});
  }
  void TearAndEat(PizzaShowItem* pizza) { DragToMouth(ScreenOf(pizza->gameObject())); }
  static std::string MaskPicture(PizzaShowItem* pizza) { return Picture(pizza->mask->gameObject()); }
  // Keeps only the bites with this id, so the size of the result is the number of bites: 99 stands
  // for the burger, 100 for a pizza slice and 101 for a skewer fruit.
  std::vector<int> Bites(int id) const {
    std::vector<int> out;
    for (int b : bites_)
      if (b == id) out.push_back(b);
    return out;
  }
};

TEST_F(DeskFoodItemsTest, AnUnarmedBurgerIgnoresDrags) {
  HamShowItem* burger = Burger(false);
  // Taken before the drag, so the check below shows that the burger never ended up elsewhere.
  engine::Vector3 at = burger->transform()->localPosition();
  DragToMouth(ScreenOf(burger->gameObject()));
  EXPECT_EQ(burger->transform()->localPosition(), at);
  EXPECT_TRUE(bites_.empty());
  EXPECT_TRUE(DragPhases().empty());
  EXPECT_FALSE(burger->circleBox->enabled());
}

TEST_F(DeskFoodItemsTest, ABurgerLetGoAwayFromTheMouthGoesBackAndTheStreamerIdles) {
  HamShowItem* burger = Burger(true);
  engine::Vector3 at = burger->transform()->localPosition();
  std::vector<std::string> anims;
  KorvoSDK::EventCenter::AddListener(
      GameEvent::OnPlayerPlayAnim,
      engine::Delegate<std::string, bool>::Lambda(this, [&anims](std::string name, bool) { anims.push_back(name); }));
  DragTo(ScreenOf(burger->gameObject()), ScreenOf(burger->gameObject()) + engine::Vector2{250, 100});
  EXPECT_EQ(burger->transform()->localPosition(), at);
  // The listener was added after arming, so the list holds just what this one drag sent.
  EXPECT_EQ(anims, std::vector<std::string>{"idle"});
  // Phase 1 marks the food being picked up and 2 its release without a bite; a finished food sends
  // 3 instead.
  EXPECT_EQ(DragPhases(), (std::vector<int>{1, 2}));
  EXPECT_EQ(burger->biteCount, 0);
}

TEST_F(DeskFoodItemsTest, TheThirdEntryIntoTheMouthFinishesTheBurger) {
  HamShowItem* burger = Burger(true);
  // The third bite destroys the item. The handle turns false then, while the raw burger pointer
  // may no longer be used.
  engine::Handle<engine::GameObject> item = burger->gameObject();
  auto* icon = burger->icon.Get();
  EXPECT_FALSE(icon->enabled());
  DragToMouth(ScreenOf(burger->gameObject()));
  EXPECT_EQ(burger->biteCount, 1);
  EXPECT_TRUE(icon->enabled()) << "the first bite shows through the icon's mask";
  EXPECT_TRUE(icon->GetComponent<engine::Mask>()->enabled());
  EXPECT_EQ(Picture(icon->gameObject()), "hamEat1.png");
  DragToMouth(ScreenOf(burger->gameObject()));
  EXPECT_EQ(Picture(icon->gameObject()), "hamEat2.png");
  // Two bites must not end the item; only the third reports desk index 2.
  EXPECT_TRUE(deskEnds_.empty());
  DragToMouth(ScreenOf(burger->gameObject()));
  EXPECT_FALSE(item);
  EXPECT_EQ(Bites(99).size(), 3u);
  EXPECT_EQ(deskEnds_, std::vector<int>{2});
  auto phases = DragPhases();
  // Three bites but a single phase 3: the burger sends it once, not for each bite.
  EXPECT_EQ(std::count(phases.begin(), phases.end(), 3), 1);
  EXPECT_GE(openMouths_, 3);
}

TEST_F(DeskFoodItemsTest, TheBurgerOnTheDeskIsACopyOfTheOneMade) {
  HamShowItem* burger = Burger(true);
  ASSERT_EQ(burger->icon->gameObject()->ChildCount(), 1);
  engine::GameObject* copy = burger->icon->gameObject()->GetChild(0);
  EXPECT_NE(copy, Profile().createHamNode.Get());
  // The made burger was deactivated when it was stored, so the copy has to be switched on to be
  // seen.
  EXPECT_TRUE(copy->activeSelf());
  EXPECT_EQ(copy->transform()->localPosition(), (engine::Vector3{0, -192, 0}));
  EXPECT_EQ(Picture(copy->Find("meat")), "22001.png");
  EXPECT_TRUE(copy->Find("flag")->activeSelf());
}

// sliceStage after each action, the plate's shape, its cut edge and whether the plate
// still shows a pizza.
TEST_F(DeskFoodItemsTest, ThePizzaPlateFollowsTheSlicesTakenAndPutBack) {
  PizzaShowItem* pizza = Pizza();
  // The plate starts at stage 1. Only an eaten slice moves it on, and a dropped one returns it to
  // where it was: drop 1, eat 2, drop 2, eat 3, eat 4, drop 4. The shape's number follows the
  // stage.
  struct Step {
    bool eat;  // else torn off and dropped
    int stage;
    const char* shape;
  } steps[] = {{false, 1, "1.png"}, {true, 2, "2.png"}, {false, 2, "2.png"},
               {true, 3, "3.png"},  {true, 4, "4.png"}, {false, 4, "4.png"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.stage) + (s.eat ? " eat" : " drop"));
    s.eat ? TearAndEat(pizza) : TearAndDrop(pizza);
    EXPECT_EQ(pizza->sliceStage, s.stage);
    EXPECT_EQ(MaskPicture(pizza), s.shape);
    // The cut edge appears only at stage 4, when a single slice is left.
    EXPECT_EQ(pizza->hengxian->activeSelf(), s.stage == 4);
    EXPECT_TRUE(pizza->mask->gameObject()->activeSelf());
  }
  // The table eats three times, so one slice remains and the desk item must not have ended yet.
  EXPECT_EQ(Bites(100).size(), 3u);
  EXPECT_TRUE(deskEnds_.empty());
}

TEST_F(DeskFoodItemsTest, TheFourthSliceHeldEmptiesThePlateUntilItIsPutBack) {
  PizzaShowItem* pizza = Pizza();
  // Three eaten slices take the stage from 1 to 4, leaving the last one on the plate.
  for (int i = 0; i < 3; ++i) TearAndEat(pizza);
  Press(ScreenOf(pizza->gameObject()));
  // The stage moves on at the press itself, before the finger travels; the release away from the
  // mouth takes it back from 5 to 4.
  EXPECT_EQ(pizza->sliceStage, 5);
  EXPECT_FALSE(pizza->mask->gameObject()->activeSelf()) << "the last slice is in the hand";
  MoveTo(ScreenOf(pizza->gameObject()) + engine::Vector2{300, 0});
  Release(ScreenOf(pizza->gameObject()) + engine::Vector2{300, 0});
  EXPECT_EQ(pizza->sliceStage, 4);
  EXPECT_TRUE(pizza->mask->gameObject()->activeSelf());
  EXPECT_EQ(MaskPicture(pizza), "4.png");
  EXPECT_TRUE(pizza->hengxian->activeSelf());
}

TEST_F(DeskFoodItemsTest, FourSlicesEatenFinishThePizzaOnce) {
  PizzaShowItem* pizza = Pizza();
  engine::Handle<engine::GameObject> item = pizza->gameObject();
  // Read once, since the pizza is gone after the fourth drag and the extra drag below still needs
  // the same spot.
  engine::Vector2 at = ScreenOf(pizza->gameObject());
  for (int i = 0; i < 4; ++i) DragToMouth(at);
  EXPECT_FALSE(item);
  EXPECT_EQ(Bites(100).size(), 4u);
  EXPECT_EQ(deskEnds_, std::vector<int>{2});
  auto phases = DragPhases();
  // Unlike the burger, the pizza sends phase 3 for each slice eaten, along with one phase 1 for
  // each press.
  EXPECT_EQ(std::count(phases.begin(), phases.end(), 3), 4);
  EXPECT_EQ(std::count(phases.begin(), phases.end(), 1), 4);
  // Nothing is left to press.
  DragToMouth(at);
  EXPECT_EQ(Bites(100).size(), 4u);
}

TEST_F(DeskFoodItemsTest, APizzaInAPictureTearsNothing) {
  PizzaShowItem* pizza = Pizza();
  // Called on an armed pizza, so it is ShowAsPicture that stops the tearing and leaves the stage
  // at 1.
  pizza->ShowAsPicture();
  DragToMouth(ScreenOf(pizza->gameObject()));
  EXPECT_EQ(pizza->sliceStage, 1);
  EXPECT_TRUE(bites_.empty());
}

class DeskSkewerTest : public DeskFoodTest {
 protected:
  CreateTangHuItem* Serve() {
    engine::GameObject* made = MakeSkewer();
    // The skewer has no separate desk template: the made object itself is cloned. The clone starts
    // inactive like its source, so it is activated before StartOnDesk.
    engine::GameObject* copy = engine::Instantiate(*made, desk_);
    copy->SetActive(true);
    auto* skewer = copy->GetComponent<CreateTangHuItem>();
    skewer->SetDeskIndex(2);
    skewer->StartOnDesk();
    Frame();
    return skewer;
  }
  // Drags the skewer so that fruit `k` (1 = bottom) ends `gap` units short of the mouth's
  // centre along the stick.
  void Feed(CreateTangHuItem* skewer, int k, float gap) {
    // Works out how far the whole skewer must shift, since its fruits move with it. The axis is
    // the unit vector from the origin towards calPos, so calPos must not coincide with the origin.
    // For an upright stick, a mouth at (0, 500), a fruit at (10, 300) and a gap of 40, the wanted
    // point is (0, 460) and the move (-10, 160).
    engine::Vector3 origin = skewer->transform()->position();
    engine::Vector3 fruit = skewer->gameObject()->GetChild(k)->transform()->position();
    engine::Vector3 top = skewer->calPos->position();
    engine::Vector2 axis{top.x - origin.x, top.y - origin.y};
    axis = axis * (1 / axis.Magnitude());
    engine::Vector2 wanted = kMouth - axis * gap;
    engine::Vector2 move{wanted.x - fruit.x, wanted.y - fruit.y};
    // Pressed on a fruit; the skewer's origin then floats 200 above the finger.
    DragTo(ScreenOf(skewer->gameObject()->GetChild(1)),
           ScreenOf(engine::Vector2{origin.x + move.x, origin.y + move.y - 200}));
  }
};

TEST_F(DeskSkewerTest, OnTheDeskTheFruitsAreKinematicBodiesOnTheFruitLayer) {
  CreateTangHuItem* skewer = Serve();
  EXPECT_TRUE(skewer->canEat);
  EXPECT_FLOAT_EQ(skewer->transform()->localScale().x, 0.45f);
  // The angle may come back as -20 or as 340; adding 360 before the remainder turns both into 340.
  EXPECT_FLOAT_EQ(std::fmod(skewer->transform()->localEulerZ() + 360.0f, 360.0f), 340) << "tilted 20 degrees clockwise";
  // Child 0 belongs to the skewer itself, and children 1 to 5 are the fruits from the bottom up.
  ASSERT_EQ(skewer->gameObject()->ChildCount(), 6);
  for (int i = 1; i < 6; ++i) {
    engine::GameObject* fruit = skewer->gameObject()->GetChild(i);
    // MakeSkewer removed the bodies, so those found here were added while serving.
    auto* body = fruit->GetComponent<engine::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_EQ(fruit->layer(), 9);
  }
}

TEST_F(DeskSkewerTest, EachMouthContactEatsTheFruitThatTouchedAndTheZoneNearItNone) {
  CreateTangHuItem* skewer = Serve();
  engine::Handle<engine::GameObject> item = skewer->gameObject();
  std::vector<engine::Handle<engine::GameObject>> fruits;
  // Handles rather than pointers, since eaten fruits are destroyed. fruits[i] is child i + 1, so
  // fruits[4] is the top fruit.
  for (int i = 1; i < 6; ++i) fruits.emplace_back(skewer->gameObject()->GetChild(i));
  // The top fruit deep in the zone near the mouth, short of the mouth itself.
  Feed(skewer, 5, 110);
  EXPECT_TRUE(bites_.empty());
  EXPECT_EQ(skewer->gameObject()->ChildCount(), 6);
  // Now into the mouth: the top one only, then the next.
  Feed(skewer, 5, 40);
  EXPECT_FALSE(fruits[4]);
  EXPECT_TRUE(fruits[3]);
  EXPECT_EQ(bites_, std::vector<int>{101});
  // Eating from the top down removes the last child each time, so the indices of the fruits below
  // stay valid, and child 1, which Feed presses on, remains until the end.
  Feed(skewer, 4, 40);
  EXPECT_FALSE(fruits[3]);
  EXPECT_TRUE(fruits[2]);
  EXPECT_EQ(bites_.size(), 2u);
  for (int k = 3; k >= 1; --k) Feed(skewer, k, 40);
  // Gives the bare stick a frame to be removed before the handle is checked.
  Frame();
  EXPECT_EQ(bites_.size(), 5u);
  EXPECT_FALSE(item) << "the bare stick goes";
  EXPECT_EQ(deskEnds_, std::vector<int>{2});
}

}  // namespace
