// The dishes eaten by touch and by the PK bites, on the shipped templates and tables: bites
// that count, bites taken back, the used-up signal, and the faults of a missing row, a
// release in the frame of the mouth contact and a second PK bite before the first has landed.
#include <gtest/gtest.h>

#include "FoodStage.h"
#include "engine/Log.h"
#include "framework/resource/Loader.h"
#include "game/modes/FoodDragType1.h"
#include "game/modes/FoodDragType2.h"
#include "game/modes/FoodType1.h"
#include "game/modes/FoodType3.h"
#include "game/modes/FoodType4.h"
#include "game/modes/FoodType5.h"

using testing_support::FoodStageTest;

namespace {

class FoodBehaviourTest : public FoodStageTest {
 protected:
  int EatTimes(int id) { return Tables().foodRestConfig->GetFoodrestaurantExcelItem(id)->eatTimes; }
  static engine::GameObject* LastChild(engine::GameObject* parent) {
    return parent->GetChild(parent->ChildCount() - 1);
  }
  // Tears a piece off the dish and feeds it to the mouth.
  void FeedPiece(engine::GameObject* dish) { DragToMouth(ScreenOf(dish)); }
};

// Dishes torn piece by piece: a dish is used up after eatTimes - 1 eaten pieces, each a
// bite of the dish, and says so once.
TEST_F(FoodBehaviourTest, TornDishesAreUsedUpAfterOnePieceFewerThanTheirBites) {
  for (int id : {5, 1, 2, 4}) {  // FoodType1, FoodType4, FoodType2 with 3 and 4 pieces
    SCOPED_TRACE("dish " + std::to_string(id));
    bites_.clear();
    eatEnds_ = 0;
    engine::GameObject* dish = PlaceDish(id);
    auto* food = dish->GetComponent<FoodType>();
    const int pieces = EatTimes(id) - 1;
    for (int i = 0; i < pieces; ++i) {
      EXPECT_FALSE(food->IsEatEnd());
      FeedPiece(dish);
    }
    EXPECT_EQ(bites_, std::vector<int>(static_cast<std::size_t>(pieces), id));
    EXPECT_TRUE(food->IsEatEnd());
    EXPECT_EQ(eatEnds_, 1);
    EXPECT_GE(openMouths_, pieces) << "each piece passes the zone near the mouth first";
    // Used up: a press tears nothing more.
    FeedPiece(dish);
    EXPECT_EQ(static_cast<int>(bites_.size()), pieces);
    EXPECT_EQ(eatEnds_, 1);
    engine::Destroy(dish);
    Frame();
  }
}

TEST_F(FoodBehaviourTest, TheStagePicturesFollowTheEatenPieces) {
  engine::GameObject* dish = PlaceDish(5);  // curry rice, 4 bites
  auto* food = dish->GetComponent<FoodType1>();
  EXPECT_EQ(Picture(dish), "food5_1.png");
  FeedPiece(dish);
  EXPECT_EQ(food->biteStage, 2);
  EXPECT_EQ(Picture(dish), "food5_2.png");
  FeedPiece(dish);
  FeedPiece(dish);
  EXPECT_EQ(Picture(dish), "food5_4.png");
  EXPECT_EQ(eatEnds_, 1);
}

TEST_F(FoodBehaviourTest, APieceLetGoAwayFromTheMouthIsTakenBack) {
  engine::GameObject* dish = PlaceDish(5);
  auto* food = dish->GetComponent<FoodType1>();
  const int children = desk_->ChildCount();
  Press(ScreenOf(dish));
  EXPECT_EQ(food->biteStage, 2) << "the press tears a piece";
  EXPECT_EQ(desk_->ChildCount(), children + 1);
  EXPECT_NE(LastChild(desk_)->GetComponent<FoodDragType1>(), nullptr);
  MoveTo(ScreenOf(dish) + engine::Vector2{300, 50});
  Release(ScreenOf(dish) + engine::Vector2{300, 50});
  EXPECT_EQ(food->biteStage, 1);
  EXPECT_EQ(Picture(dish), "food5_1.png");
  EXPECT_EQ(desk_->ChildCount(), children) << "the piece is gone";
  EXPECT_TRUE(bites_.empty());

  // A numbered piece goes back onto its dish.
  engine::GameObject* sushi = PlaceDish(2, 300);
  Press(ScreenOf(sushi));
  EXPECT_FALSE(sushi->Find("food1")->activeSelf());
  Release(ScreenOf(sushi) + engine::Vector2{0, 60});
  EXPECT_TRUE(sushi->Find("food1")->activeSelf());
  EXPECT_TRUE(bites_.empty());
}

TEST_F(FoodBehaviourTest, TheSecondPiecePictureComesAfterHalfTheBites) {
  engine::GameObject* dish = PlaceDish(6);  // hot pot, 6 bites: 6 / 2 = 3 < biteStage from 4 on
  ASSERT_EQ(EatTimes(6), 6);
  auto* food = dish->GetComponent<FoodType4>();
  std::vector<std::string> pieces;
  for (int i = 0; i < 5; ++i) {
    Press(ScreenOf(dish));
    pieces.push_back(Picture(LastChild(desk_)));
    const engine::Vector2 to = FingerAtMouth();
    for (int k = 1; k <= 6; ++k) MoveTo(ScreenOf(dish) + (to - ScreenOf(dish)) * (k / 6.0f));
    Frames(3);
    Release(to);
  }
  EXPECT_EQ(pieces, (std::vector<std::string>{"food6_drag.png", "food6_drag.png", "food6_drag.png", "food6_drag2.png",
                                              "food6_drag2.png"}));
  EXPECT_TRUE(food->IsEatEnd());
}

// The piece meets the mouth in the physics step of the very frame the finger lifts: the bite
// stands (the eaten piece reads as gone at once), nothing is taken back.
TEST_F(FoodBehaviourTest, AReleaseInTheFrameOfTheMouthContactKeepsTheBite) {
  engine::GameObject* dish = PlaceDish(5);
  auto* food = dish->GetComponent<FoodType1>();
  const engine::Vector2 to = FingerAtMouth();
  Press(ScreenOf(dish));
  // Far from the mouth, then over it in one move; the piece follows in that frame's update.
  MoveTo(ScreenOf(dish) + engine::Vector2{0, 100});
  MoveTo(to);
  ASSERT_TRUE(bites_.empty()) << "not yet met by a physics step";
  engine().input().InjectPointerUp(0, to);
  engine().Step(0.021);  // a frame with a physics step: contact, then the release
  EXPECT_EQ(bites_, std::vector<int>{5});
  EXPECT_EQ(food->biteStage, 2);
  EXPECT_EQ(Picture(dish), "food5_2.png");
  EXPECT_FALSE(food->isDragging);
}

TEST_F(FoodBehaviourTest, ADishWithoutATableRowIsLoggedAndStaysAsItIs) {
  Tables().foodRestConfig = testing_support::MakeTable<FoodrestaurantExcelData>({});
  engine::GameObject* torn = PlaceDish(5);
  engine::GameObject* whole = PlaceDish(9, 320);
  engine::GameObject* held = PlaceDish(3, -320);
  FeedPiece(torn);
  DragToMouth(ScreenOf(whole), 1.0f);
  DragToMouth(ScreenOf(held->GetChild(0)), 1.0f);
  auto* tornFood = torn->GetComponent<FoodType1>();
  EXPECT_EQ(tornFood->biteStage, 1);
  EXPECT_FALSE(tornFood->IsEatEnd());
  EXPECT_EQ(whole->GetComponent<FoodType5>()->biteStage, 1);
  EXPECT_EQ(held->ChildCount(), 2) << "no piece of the held dish is used up";
  EXPECT_FALSE(held->GetComponent<FoodType3>()->IsEatEnd());
  EXPECT_TRUE(bites_.empty());
  EXPECT_EQ(eatEnds_, 0);
  for (int id : {5, 9, 3})
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "FoodType: dish " + std::to_string(id) +
                                                           " has no Foodrestaurant row; it cannot be eaten"));
}

TEST_F(FoodBehaviourTest, AWholeDishHeldAtTheMouthBitesEveryFifthOfASecondAndStartsAfreshWhenPutBack) {
  engine::GameObject* dish = PlaceDish(9);  // grilled fish, 5 bites
  auto* food = dish->GetComponent<FoodType5>();
  const engine::Vector3 home = dish->transform()->localPosition();
  const engine::Vector2 from = ScreenOf(dish);
  const engine::Vector2 to = FingerAtMouth();
  Press(from);
  for (int k = 1; k <= 6; ++k) MoveTo(from + (to - from) * (k / 6.0f));
  bites_.clear();
  RunFor(0.15);
  EXPECT_TRUE(bites_.empty());
  RunFor(0.15);
  EXPECT_EQ(bites_.size(), 1u) << "one bite after 0.2 s";
  RunFor(0.22);
  EXPECT_EQ(bites_.size(), 2u);
  // Out of the mouth and back: the hold starts again from 0.
  MoveTo(to + engine::Vector2{0, -500});
  RunFor(0.1);
  MoveTo(to);
  RunFor(0.15);
  EXPECT_EQ(bites_.size(), 2u);
  RunFor(0.1);
  EXPECT_EQ(bites_.size(), 3u);
  EXPECT_EQ(Picture(dish), "food9_4.png");
  RunFor(0.25);
  EXPECT_EQ(bites_.size(), 4u);
  EXPECT_TRUE(food->IsEatEnd());
  EXPECT_EQ(eatEnds_, 1);
  RunFor(0.5);
  EXPECT_EQ(bites_.size(), 4u) << "a used-up dish takes no more bites";
  Release(to);
  EXPECT_EQ(dish->transform()->localPosition(), home) << "let go, it goes back to its place";
}

TEST_F(FoodBehaviourTest, HeldPiecesTakeTheirBitesEachAndTheDishEndsOnceAfterTheLast) {
  engine::GameObject* dish = PlaceDish(3);  // fried chicken: two drumsticks of 4 bites
  auto* food = dish->GetComponent<FoodType3>();
  EXPECT_EQ(food->pieceCount, 2);
  const int eatTimes = EatTimes(3);
  engine::GameObject* first = dish->Find("piece0");
  const engine::Vector2 from = ScreenOf(first);
  Press(from);
  for (int k = 1; k <= 6; ++k) MoveTo(from + (FingerAtMouth() - from) * (k / 6.0f));
  RunFor(0.22 * eatTimes + 0.1);
  Release(FingerAtMouth());
  EXPECT_EQ(static_cast<int>(bites_.size()), eatTimes);
  EXPECT_EQ(dish->Find("piece0"), nullptr) << "the first piece is used up";
  EXPECT_EQ(food->finishedCount, 1);
  EXPECT_EQ(eatEnds_, 0);

  engine::GameObject* second = dish->Find("piece1");
  const engine::Vector3 home = second->transform()->localPosition();
  // Dragged and let go short of the mouth, it goes back.
  DragTo(ScreenOf(second), ScreenOf(second) + engine::Vector2{0, 300});
  EXPECT_EQ(second->transform()->localPosition(), home);
  const engine::Vector2 at = ScreenOf(second);
  Press(at);
  for (int k = 1; k <= 6; ++k) MoveTo(at + (FingerAtMouth() - at) * (k / 6.0f));
  RunFor(0.22 * eatTimes + 0.1);
  Release(FingerAtMouth());
  EXPECT_EQ(static_cast<int>(bites_.size()), 2 * eatTimes);
  EXPECT_TRUE(food->IsEatEnd());
  EXPECT_EQ(eatEnds_, 1);
}

TEST_F(FoodBehaviourTest, PkBitesFlyToTheEaterAndReportTheSide) {
  engine::GameObject* dish = PlaceDish(5);
  auto* food = dish->GetComponent<FoodType1>();
  food->ismy = true;
  const engine::Vector3 target = mouth_->transform()->position() + engine::Vector3{300, 0, 0};
  food->OnPkEat(target);
  EXPECT_EQ(food->biteStage, 2);
  EXPECT_TRUE(food->IsPkBiting());
  RunFor(0.3);
  EXPECT_TRUE(pkBites_.empty());
  RunFor(0.3);
  ASSERT_EQ(pkBites_.size(), 1u);
  EXPECT_EQ(pkBites_[0], (std::pair<int, bool>{5, true}));
  EXPECT_FALSE(food->IsPkBiting());
  EXPECT_EQ(LastChild(desk_), dish) << "the flown piece is gone";
  EXPECT_TRUE(bites_.empty()) << "PK bites of torn pieces are not touch bites";
}

// The eater bites again only after a bite has landed; a second call while a flight is in
// the air (at once, or halfway) is no second bite: one piece flies, one bite is reported,
// the whole dish comes back to its place. Bitten after each landing, every kind of dish is
// used up after its own number of bites and says so once.
TEST_F(FoodBehaviourTest, ASecondPkBiteBeforeTheFlightLandsIsNoBite) {
  struct Case {
    int id;
    const char* kind;
    int pkBites;
  };
  for (const Case& c :
       {Case{5, "FoodType1, 4 stages", 3}, Case{6, "FoodType4, 6 stages", 5}, Case{2, "FoodType2, 3 pieces", 3},
        Case{9, "FoodType5, 5 stages", 4}, Case{3, "FoodType3, 2 held pieces", 2}}) {
    for (float second : {0.0f, 0.25f}) {
      SCOPED_TRACE(std::string(c.kind) + ", second call after " + std::to_string(second) + " s");
      pkBites_.clear();
      eatEnds_ = 0;
      engine::GameObject* dish = PlaceDish(c.id);
      auto* food = dish->GetComponent<FoodType>();
      const engine::Vector3 home = dish->transform()->localPosition();
      const int children = desk_->ChildCount();
      const engine::Vector3 target = mouth_->transform()->position() + engine::Vector3{300, 0, 0};
      int calls = 0;
      while (!food->IsEatEnd() && calls < 10) {
        food->OnPkEat(target);
        RunFor(second);
        food->OnPkEat(target);
        RunFor(0.55 - second);
        ++calls;
        EXPECT_EQ(static_cast<int>(pkBites_.size()), calls);
        EXPECT_EQ(dish->transform()->localPosition(), home);
        // A held piece goes on biting at the mouth; the dish takes no bite meanwhile.
        RunFor(0.5 * EatTimes(c.id));
        EXPECT_FALSE(food->IsPkBiting());
        EXPECT_EQ(desk_->ChildCount(), children) << "no piece is left behind";
      }
      EXPECT_EQ(calls, c.pkBites);
      EXPECT_EQ(eatEnds_, 1);
      food->OnPkEat(target);
      RunFor(0.6);
      EXPECT_EQ(static_cast<int>(pkBites_.size()), c.pkBites) << "a used-up dish takes no bite";
      engine::Destroy(dish);
      Frame();
    }
  }
}

// A held piece in PK bites on arrival and then every 0.5 s until its last bite stops it;
// only then does the dish send its next piece.
TEST_F(FoodBehaviourTest, PkPiecesBiteOnTheirTimerOneAfterTheOther) {
  engine::GameObject* dish = PlaceDish(3);
  auto* food = dish->GetComponent<FoodType3>();
  const int eatTimes = EatTimes(3);
  const engine::Vector3 target = dish->transform()->position() + engine::Vector3{0, 600, 0};
  auto* first = dish->Find("piece0")->GetComponent<FoodDragType2>();
  auto* second = dish->Find("piece1")->GetComponent<FoodDragType2>();
  food->OnPkEat(target);
  EXPECT_TRUE(first->inPkBite);
  RunFor(0.52);
  EXPECT_EQ(pkBites_.size(), 1u) << "the piece reports its arrival once";
  EXPECT_EQ(bites_.size(), 1u) << "and bites at once";
  food->OnPkEat(target);
  EXPECT_FALSE(second->inPkBite) << "the next piece waits while one is biting";
  RunFor(0.5);
  EXPECT_EQ(bites_.size(), 2u);
  RunFor(0.5 * (eatTimes - 2) + 0.1);
  EXPECT_EQ(static_cast<int>(bites_.size()), eatTimes);
  EXPECT_EQ(dish->Find("piece0"), nullptr);
  food->OnPkEat(target);
  EXPECT_TRUE(second->inPkBite);
  RunFor(0.52 + 0.5 * (eatTimes - 1) + 0.1);
  EXPECT_EQ(static_cast<int>(bites_.size()), 2 * eatTimes);
  EXPECT_TRUE(food->IsEatEnd());
  EXPECT_EQ(eatEnds_, 1);
  RunFor(1.5);
  EXPECT_EQ(static_cast<int>(bites_.size()), 2 * eatTimes) << "the last bite stopped the timer";
  food->OnPkEat(target);
  RunFor(0.6);
  EXPECT_EQ(pkBites_.size(), 2u) << "nothing is left to bite";
}

TEST_F(FoodBehaviourTest, AWholeDishPkBiteReturnsItToItsPlace) {
  engine::GameObject* dish = PlaceDish(13);  // ice cream, 3 bites
  auto* food = dish->GetComponent<FoodType5>();
  const engine::Vector3 home = dish->transform()->localPosition();
  food->OnPkEat(mouth_->transform()->position() + engine::Vector3{450, 0, 0});
  RunFor(0.25);
  EXPECT_NE(dish->transform()->localPosition(), home);
  RunFor(0.3);
  EXPECT_EQ(pkBites_.size(), 1u);
  EXPECT_EQ(bites_, std::vector<int>{13}) << "the whole dish's PK bite is also a bite of the streamer";
  EXPECT_EQ(dish->transform()->localPosition(), home);
  EXPECT_EQ(food->biteStage, 2);
}

// A dish in the settlement photo is a picture: a press tears nothing and its pieces stay put.
TEST_F(FoodBehaviourTest, ADishShownAsAPictureTakesNoTouch) {
  engine::GameObject* torn =
      ResourceFramework::Loader::Instantiate("Assets/Quobel/Prefabs/Food/Food5.prefab", desk_->transform());
  engine::GameObject* held =
      ResourceFramework::Loader::Instantiate("Assets/Quobel/Prefabs/Food/Food3.prefab", desk_->transform());
  held->transform()->SetLocalPosition({320, 0, 0});
  for (auto* dish : {torn, held}) dish->GetComponent<DeskFood>()->ShowAsPicture();
  Frame();
  const int children = desk_->ChildCount();
  FeedPiece(torn);
  DragToMouth(ScreenOf(held->GetChild(0)), 1.0f);
  EXPECT_EQ(desk_->ChildCount(), children);
  EXPECT_TRUE(bites_.empty());
  EXPECT_FALSE(held->GetChild(0)->GetComponent<FoodDragType2>()->enabled());
}

}  // namespace
