// The orders' texts ask for "the marked" cup, fruit or bun: in the workshop the entry of the
// item the order asks for carries the order mark, drawn on the card, and no other entry does.
#include <gtest/gtest.h>

#include "FoodWorkshopFixture.h"
#include "engine/ui/Image.h"
#include "game/making/ChooseEntry.h"

using namespace testing_support;

namespace {

struct Order {
  const char* what;
  int request;  // the Task row the stream drew
  int item;     // the item it needs
  bool tea;     // the tea's workshop, else the burger's
  int step;     // the step whose list shows it
};

class OrderMarkTest : public FoodWorkshopTest, public testing::WithParamInterface<Order> {
 protected:
  OrderMarkTest() { StartStream(3); }
  // The items whose entries show the mark, in list order.
  std::vector<int> Marked() const {
    std::vector<int> ids;
    for (int i = 0; i < EntryCount(); ++i) {
      engine::GameObject* mark = Entry(i)->Find(ChooseEntry::kTaskMark);
      if (mark && mark->activeInHierarchy()) ids.push_back(EntryId(i));
    }
    return ids;
  }
  void OpenAtStep(const Order& order) {
    if (order.tea) {
      ASSERT_NE(OpenTea(), nullptr);
    } else {
      ASSERT_NE(OpenHamburger(), nullptr);
    }
    RunFor(0.6);
    if (order.step >= 2) {
      TapNext();
      RunFor(1.6);
    }
    if (order.step >= 3) {
      DragEntryIntoCup(FreeEntry());
      RunFor(0.6);
      TapNext();
      RunFor(0.6);
    }
  }
};

TEST_P(OrderMarkTest, TheEntryOfTheOrderedItemAloneCarriesTheMark) {
  const Order order = GetParam();
  Profile().currentTaskId = order.request;
  OpenAtStep(order);
  ASSERT_EQ(Marked(), std::vector<int>{order.item});
  for (int i = 0; i < EntryCount(); ++i) {
    if (EntryId(i) != order.item) continue;
    ShowEntry(i);
    engine::GameObject* mark = Entry(i)->Find(ChooseEntry::kTaskMark);
    auto* image = mark->GetComponent<engine::Image>();
    ASSERT_TRUE(image && image->sprite);
    EXPECT_TRUE(image->DrawsAt(CentreOf(mark))) << "the mark is drawn on its card";
  }
}

INSTANTIATE_TEST_SUITE_P(Orders, OrderMarkTest,
                         testing::Values(Order{"Cup", 2, 1005, true, 1}, Order{"Fruit", 25, 3005, true, 3},
                                         Order{"Bun", 67, 21004, false, 1}),
                         [](const auto& p) { return std::string(p.param.what); });

using NoOrderMarkTest = OrderMarkTest;

// The first stream's order and the "just enjoy the show" ones name an item only to count as
// done: nothing is marked for them, nor in a PK match, which has no order.
TEST_P(NoOrderMarkTest, NothingIsMarkedWithoutAnOrderThatWaitsForAnItem) {
  const Order order = GetParam();
  Profile().currentTaskId = order.request;
  if (order.request == 2) Profile().isStartPk = true;
  OpenAtStep(order);
  EXPECT_GT(EntryCount(), 0);
  EXPECT_TRUE(Marked().empty());
  Profile().isStartPk = false;
}

INSTANTIATE_TEST_SUITE_P(Orders, NoOrderMarkTest,
                         testing::Values(Order{"FirstStream", 1, 1001, true, 1},
                                         Order{"JustTheShow", 68, 1002, true, 1}, Order{"PkMatch", 2, 1005, true, 1}),
                         [](const auto& p) { return std::string(p.param.what); });

}  // namespace
