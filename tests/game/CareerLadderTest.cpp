// The career ladder: the whole `TasksLife` table from the top step down, each step on its
// side with its bars, icons and names as the current step makes them.
#include <gtest/gtest.h>

#include <vector>

#include "HubScreensFixture.h"
#include "game/progression/CareeTaskItem.h"
#include "game/progression/CareeTaskPanel.h"
#include "game/progression/CareerTaskNode.h"

using testing_support::HubScreensTest;

namespace {

// Plants a career step in the save, launches a returning player, opens the ladder panel and reads
// the built steps back. The planted step has to be in place before the launch, because the game
// takes its progress from the save. Items() collects the step items under the panel's content,
// Item() picks one by id, and the tests compare side, lock, icon, name and bars with the step the
// save says is current. Step 16, one past the table's last, stands for a finished career.
class CareerLadderTest : public HubScreensTest {
 protected:
  void LaunchAtStep(int current) {
    PlantSave([current] { KorvoSDK::EaseUse::SetGlobleData("SaveCurrentLifeTaskId", current); });
    LaunchReturning();
    Open<CareeTaskPanel>();
  }
  // Keeps the child order, which the first test relies on for top to bottom. Children without the
  // component are skipped, and the result is empty when the content node is not found.
  std::vector<CareeTaskItem*> Items() {
    std::vector<CareeTaskItem*> out;
    if (auto* content = In("CareeTaskPanel", CareeTaskPanel::kContentPath))
      for (int i = 0; i < content->ChildCount(); ++i)
        if (auto* item = content->GetChild(i)->GetComponent<CareeTaskItem>()) out.push_back(item);
    return out;
  }
  // Returns null for an id the ladder does not show, so a caller must check it or already know
  // that the step exists.
  CareeTaskItem* Item(int id) {
    for (auto* item : Items())
      if (item->taskId == id) return item;
    return nullptr;
  }
};

TEST_F(CareerLadderTest, TheLadderRunsFromTheHighestStepDownToStepOne) {
  LaunchAtStep(1);
  std::vector<int> ids;
  for (auto* item : Items()) ids.push_back(item->taskId);
  ASSERT_EQ(ids.size(), 15u);
  EXPECT_EQ(ids.front(), 15);
  EXPECT_EQ(ids.back(), 1);
  // Steps 1 and 2 use different progress backgrounds: progressDi1 for step 1 and progressDi2 for
  // step 2, never both on one item.
  EXPECT_TRUE(Shown(Item(1)->progressDi1.Get()));
  EXPECT_FALSE(Shown(Item(1)->progressDi2.Get()));
  EXPECT_TRUE(Shown(Item(2)->progressDi2.Get()));
  EXPECT_FALSE(Shown(Item(2)->progressDi1.Get()));
}

// Odd steps hang on the left and even ones on the right. A step is unlocked when its id is below
// the current one, and secret when it lies two or more above it: at step 4, step 3 is unlocked, 4
// and 5 are locked but readable, and 6 is secret.
struct StepCase {
  int current, id;
  bool left, unlocked, secret;
};
class CareerStepTest : public CareerLadderTest, public testing::WithParamInterface<StepCase> {};

TEST_P(CareerStepTest, ShowsItsSideLockAndPrize) {
  const StepCase c = GetParam();
  LaunchAtStep(c.current);
  CareeTaskItem* item = Item(c.id);
  ASSERT_NE(item, nullptr);
  // Each item carries four nodes, a locked and an unlocked one per side, and exactly one may show.
  // For StepCase{4, 2} that is rightUnlockNode; rightLockNode and both left nodes stay hidden.
  engine::GameObject* lockNode = (c.left ? item->leftLockNode : item->rightLockNode).Get();
  engine::GameObject* unlockNode = (c.left ? item->leftUnlockNode : item->rightUnlockNode).Get();
  engine::GameObject* otherLock = (c.left ? item->rightLockNode : item->leftLockNode).Get();
  engine::GameObject* otherUnlock = (c.left ? item->rightUnlockNode : item->leftUnlockNode).Get();
  EXPECT_EQ(Shown(unlockNode), c.unlocked);
  EXPECT_EQ(Shown(lockNode), !c.unlocked);
  EXPECT_FALSE(Shown(otherLock));
  EXPECT_FALSE(Shown(otherUnlock));
  // Icon, name and level are read from the node that shows, since the other three hold their own
  // copies.
  engine::Image* icon = (c.left ? (c.unlocked ? item->leftUnlockIcon : item->leftLockIcon)
                                : (c.unlocked ? item->rightUnlockIcon : item->rightLockIcon))
                            .Get();
  engine::Text* name = (c.left ? (c.unlocked ? item->leftUnlockName : item->leftLockName)
                               : (c.unlocked ? item->rightUnlockName : item->rightLockName))
                           .Get();
  engine::Text* lv = (c.left ? (c.unlocked ? item->leftUnlockLv : item->leftLockLv)
                             : (c.unlocked ? item->rightUnlockLv : item->rightLockLv))
                         .Get();
  // A secret step hides its prize twice, with a picture ending in "_1.png" and the name "x?", yet
  // its level number stays readable.
  const std::string picture = Picture(icon->gameObject());
  EXPECT_EQ(picture.find("_1.png") != std::string::npos, c.secret) << picture;
  EXPECT_EQ(name->text == "x?", c.secret) << name->text;
  EXPECT_EQ(lv->text, std::to_string(c.id));
  if (c.unlocked) {
    EXPECT_FLOAT_EQ(item->progress1Bar->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(item->progress2Bar->fillAmount(), 1.0f);
  }
}
INSTANTIATE_TEST_SUITE_P(Steps, CareerStepTest,
                         testing::Values(StepCase{1, 1, true, false, false}, StepCase{1, 2, false, false, false},
                                         StepCase{1, 3, true, false, true}, StepCase{1, 15, true, false, true},
                                         StepCase{4, 1, true, true, false}, StepCase{4, 2, false, true, false},
                                         StepCase{4, 3, true, true, false}, StepCase{4, 4, false, false, false},
                                         StepCase{4, 5, true, false, false}, StepCase{4, 6, false, false, true}));

// Step 8 is chosen so that both prizes can be read: 8 is the current step and 9 the next. Launched
// at step 7, step 9 would be two ahead and named "x?".
TEST_F(CareerLadderTest, ACoinPrizeNamesItsCoinsAndAnItemPrizeItsName) {
  LaunchAtStep(8);
  EXPECT_EQ(Item(9)->leftLockName->text, "x300") << "step 9 pays 300 coins";
  EXPECT_EQ(Item(8)->rightLockName->text, "Golden fruit") << "step 8 pays an item";
  EXPECT_EQ(Picture(Item(9)->leftLockIcon->gameObject()), "Assets/Quobel/UI/CareerTask/career2.png");
}

TEST_F(CareerLadderTest, PastTheLastStepEveryStepIsDoneAndTheNodeHidesAndPassesUpdatesOn) {
  LaunchAtStep(16);
  for (auto* item : Items()) {
    const bool left = item->taskId % 2 != 0;
    EXPECT_TRUE(Shown((left ? item->leftUnlockNode : item->rightUnlockNode).Get())) << item->taskId;
    EXPECT_FLOAT_EQ(item->progress1Bar->fillAmount(), 1.0f) << item->taskId;
  }
  auto* node = In("CareeTaskPanel", CareeTaskPanel::kNodePath);
  ASSERT_NE(node, nullptr);
  EXPECT_FALSE(node->activeSelf());
  // The list takes the node's place.
  const auto list = In("CareeTaskPanel", CareeTaskPanel::kListPath)->rectTransform();
  const auto header = In("CareeTaskPanel", CareeTaskPanel::kHeaderPath)->rectTransform();
  // With a centred pivot, position plus half the height is the top edge, so this compares tops and
  // holds whatever the two heights are.
  EXPECT_FLOAT_EQ(list->localPosition().y + list->rect().height / 2,
                  header->localPosition().y + header->rect().height / 2);
  int called = 0;
  // No frame runs before the check, so the hidden node has to call back within UpdateTask itself,
  // and just once; a caller waiting for that callback would otherwise never go on.
  node->GetComponent<CareerTaskNode>()->UpdateTask(engine::Action::Lambda(node, [&called] { ++called; }));
  EXPECT_EQ(called, 1);
}

}  // namespace
