// The PK food picker between the PK tea and the match: the dishes it offers, picking,
// putting back and the full plate's tip, the start button that waits for three dishes and
// opens the match once, and a picker that starts afresh every match.
#include <gtest/gtest.h>

#include <numeric>

#include "ModesFixture.h"
#include "Required.h"
#include "UiInput.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "game/modes/PKChooseFoodItem.h"
#include "game/modes/PKChooseFoodPanel.h"
#include "game/modes/PKPanel.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/LocalText.h"

using testing_support::ModesTest;
using testing_support::Required;

namespace {

class PKChooseFoodTest : public ModesTest {
 protected:
  PKChooseFoodPanel& OpenPicker() {
    LaunchPlayer(2, 100);
    MakeCup();
    Profile().isStartPk = true;
    Panels().Open<PKChooseFoodPanel>();
    Frame();
    return Required(Picker(), "the PK food picker");
  }
  PKChooseFoodPanel* Picker() { return dynamic_cast<PKChooseFoodPanel*>(Panels().GetPanel("PKChooseFoodPanel")); }
  static GameMainManager& Profile() { return GameMainManager::Instance(); }
  PKChooseFoodItem* Card(int id) {
    for (auto& item : Picker()->items)
      if (item && item->id == id) return item.Get();
    return nullptr;
  }
  void TapDish(int id) {
    PKChooseFoodItem* card = Card(id);
    ASSERT_NE(card, nullptr) << "dish " << id;
    testing_support::TapObject(engine(), card->gameObject());
  }
  // The pick number each card shows, 0 where it is not picked.
  std::vector<int> Orders() {
    std::vector<int> out;
    for (auto& item : Picker()->items)
      out.push_back(item->chooseNode->activeSelf() ? std::stoi(item->orderText->text) : 0);
    return out;
  }
  std::vector<int> OrdersWith(std::initializer_list<std::pair<int, int>> picked) {
    std::vector<int> out(Picker()->items.size(), 0);
    for (auto [id, order] : picked) out[static_cast<std::size_t>(id - 1)] = order;
    return out;
  }
  bool StartLive() {
    engine::Button* start = Picker()->startBtn.Get();
    return start->interactable && start->gameObject()->GetComponent<engine::Image>()->material.Get() == nullptr;
  }
};

TEST_F(PKChooseFoodTest, ThePickerOffersTheCanteensDishesAndStartsOnceThreeArePicked) {
  PKChooseFoodPanel& picker = OpenPicker();
  std::vector<int> ids;
  for (auto& item : picker.items) ids.push_back(item->id);
  std::vector<int> canteen(24);
  std::iota(canteen.begin(), canteen.end(), 1);
  EXPECT_EQ(ids, canteen) << "the belt dishes in table order; the workshop foods' bites are no dishes";
  EXPECT_EQ(Card(1)->nameText->text, "Ramen");
  EXPECT_EQ(Card(24)->nameText->text, "Giant parfait");
  EXPECT_NE(Card(3)->foodNode->ChildCount(), 0) << "each card shows its dish";
  EXPECT_EQ(picker.countText->text, "0/3");
  EXPECT_FALSE(StartLive());

  for (int id : {5, 9, 3}) TapDish(id);
  EXPECT_EQ(Profile().pkChooseFoodArr, (std::vector<int>{5, 9, 3}));
  EXPECT_EQ(Orders(), OrdersWith({{5, 1}, {9, 2}, {3, 3}}));
  EXPECT_EQ(picker.countText->text, "3/3");
  EXPECT_TRUE(StartLive());

  // A fourth dish does not fit: a tip says so and nothing changes.
  TapDish(12);
  EXPECT_EQ(Profile().pkChooseFoodArr, (std::vector<int>{5, 9, 3}));
  EXPECT_EQ(Tips(), std::vector<std::string>{LocalText::Get(PKChooseFoodPanel::kFullTip)});

  // A picked dish tapped again goes back; the others close up.
  TapDish(9);
  EXPECT_EQ(Orders(), OrdersWith({{5, 1}, {3, 2}}));
  EXPECT_EQ(picker.countText->text, "2/3");
  EXPECT_FALSE(StartLive());
  TapIn("PKChooseFoodPanel", "bg/startBtn");
  RunFor(0.5);
  EXPECT_FALSE(Panels().IsOpenPanel("PKPanel")) << "two dishes do not start the match";

  TapDish(12);
  ASSERT_TRUE(StartLive());
  TapIn("PKChooseFoodPanel", "bg/startBtn");
  TapIn("PKChooseFoodPanel", "bg/startBtn");
  ASSERT_TRUE(WaitForPanel("PKPanel"));
  EXPECT_FALSE(Panels().IsOpenPanel("PKChooseFoodPanel"));
  EXPECT_EQ(Profile().pkChooseFoodArr, (std::vector<int>{5, 3, 12}));
  EXPECT_EQ(engine::FindObjectsOfType<PKPanel>().size(), 1u) << "one match";
}

TEST_F(PKChooseFoodTest, EveryMatchPicksAfresh) {
  Profile().pkChooseFoodArr = {1, 2, 3};
  OpenPicker();
  EXPECT_TRUE(Profile().pkChooseFoodArr.empty());
  EXPECT_EQ(Orders(), OrdersWith({}));
  EXPECT_FALSE(StartLive());
}

}  // namespace
