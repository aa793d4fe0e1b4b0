// The live look of a stream: chat bubbles (tips, trimming, wrapping), the streamer's lines,
// the viewer count and the row of viewer avatars.
#include <gtest/gtest.h>

#include <set>
#include "StreamRoomFixture.h"
#include "config/GameTableManager.h"
#include "engine/Engine.h"
#include "engine/LocalizationManager.h"
#include "engine/Random.h"
#include "framework/save/EaseUse.h"
#include "game/progression/BubbleItem.h"
#include "game/progression/FlyCoinPanel.h"
#include "game/progression/FoodSponsorPanel.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/HeadItem.h"

using testing_support::StreamRoomTest;

namespace {

// Drives the chat list, the viewer count and the avatar row of a launched main screen and reads
// the results back from its live nodes. The constructor plants a save with three streams behind
// the player and only then launches, so the screen comes up for a returning player. The helpers
// look the chat content node up again at each call and so see what AddChat has just put there.
// ChatLines swaps the shared chat table when a test needs known lines. Random outcomes are checked
// by ranges over many rounds rather than by single draws.
class LiveChatTest : public StreamRoomTest {
 protected:
  LiveChatTest() {
    PlantSave([] {
      KorvoSDK::EaseUse::SetGlobleData("SaveLiveNum", 3);
      KorvoSDK::EaseUse::SetGlobleData("SaveCreateTeaNum", 3);
    });
    Launch();
  }
  engine::GameObject* Chat() { return Node("bg/bubbleView/Viewport/Content"); }
  // Skips children already destroyed but still listed, so the count is right straight after
  // ClearChat. The order is that of the children, with the line added last at the back.
  std::vector<BubbleItem*> Bubbles() {
    std::vector<BubbleItem*> out;
    for (const auto& child : Chat()->children())
      if (!child->IsDestroyed()) out.push_back(child->GetComponent<BubbleItem>());
    return out;
  }
  void ClearChat() {
    // Goes from the last child to the first, so taking one out cannot shift the index of those
    // still to come.
    for (int i = Chat()->ChildCount() - 1; i >= 0; --i) engine::Destroy(Chat()->GetChild(i));
  }
  int Tips() {
    int tips = 0;
    for (auto* bubble : Bubbles()) tips += bubble->IsTip() ? 1 : 0;
    return tips;
  }
  // One chat line table: the given viewer lines for every occasion.
  static void ChatLines(std::vector<std::string> keys) {
    // Ids count up from 1 in the order of the keys, and the text is a term key, not the words
    // shown: ChatLines({"2"}) makes one row with id 1 that shows term 2.
    auto table = std::make_shared<BulletChatExcelData>();
    int id = 1;
    for (auto& key : keys) {
      auto row = std::make_shared<BulletChatExcelItem>();
      row->id = id++, row->text = key, row->Occasion = 3;
      table->items.push_back(row);
    }
    // Init runs once the rows are in and before the table is handed over; lines picked from then
    // on come from it.
    table->Init();
    GameTableManager::Instance().bulletChatConfig = table;
  }
};

// Each round adds one line to an emptied list, so Tips() is 0 or 1 and the sum counts the rounds
// that tipped. At one in seven, 300 rounds give about 43; the lower bound of 25 lies some three
// standard deviations below that, the upper one of 70 further still.
TEST_F(LiveChatTest, IntroChatNeverTipsAndShowChatTipsAboutOneInSeven) {
  auto& main = Main();
  // Quiet lines must leave this total alone, so it is also the base for the tipping rounds: 40
  // tips have to end at pot + 4000.
  const int pot = GameMainManager::Instance().LateAddMoney();
  for (int i = 0; i < 100; ++i) {
    ClearChat();
    main.AddChat(BubbleItem::kKindQuiet);
    EXPECT_EQ(Tips(), 0);
  }
  EXPECT_EQ(GameMainManager::Instance().LateAddMoney(), pot);
  int tips = 0;
  for (int i = 0; i < 300; ++i) {
    ClearChat();
    main.AddChat(BubbleItem::kKindShow);
    tips += Tips();
  }
  EXPECT_GT(tips, 25);
  EXPECT_LT(tips, 70);
  EXPECT_EQ(GameMainManager::Instance().LateAddMoney(), pot + 100 * tips) << "every tip flies 100 coins";
  // Each tip also reports one item_get event, so 40 tips must leave 40 of them.
  EXPECT_EQ(static_cast<int>(Events("item_get").size()), tips);
}

// At one tip in seven, 100 rounds without a tip would happen by chance about twice in ten million
// runs, so the zeros show the open panel at work.
TEST_F(LiveChatTest, NoTipsWhileTheFoodOfferIsOpen) {
  Panels().Open<FoodSponsorPanel>();
  for (int i = 0; i < 100; ++i) {
    ClearChat();
    Main().AddChat(BubbleItem::kKindShow);
    EXPECT_EQ(Tips(), 0);
  }
}

TEST_F(LiveChatTest, TheListKeepsThreeBesideTheNewestAndFadesTheRestOnce) {
  auto& main = Main();
  ClearChat();
  // Gives the cleared bubbles a frame to go before new lines are counted.
  Frame();
  for (int i = 0; i < 4; ++i) main.AddPlayerChat();  // streamer lines are not trimmed
  ASSERT_EQ(Bubbles().size(), 4u);
  main.AddChat(BubbleItem::kKindQuiet);
  // Three bubbles stay in all, the newest among them: of these five, 0 and 1 fade while 2, 3 and 4
  // stay. The sixth line added below again leaves three.
  auto bubbles = Bubbles();
  ASSERT_EQ(bubbles.size(), 5u);
  EXPECT_TRUE(bubbles[0]->IsHiding());
  EXPECT_TRUE(bubbles[1]->IsHiding());
  for (int i = 2; i < 5; ++i) EXPECT_FALSE(bubbles[i]->IsHiding()) << i;
  // Trimmed again before its fade ends, a bubble still fades and goes once.
  main.AddChat(BubbleItem::kKindQuiet);
  bubbles[0]->HideBubble();
  RunFor(0.6);
  EXPECT_EQ(Bubbles().size(), 3u);
}

TEST_F(LiveChatTest, ALongLineWrapsIntoAWideBubble) {
  // Term 2 has 34 letters and no space, so its second line can only come from a break inside the
  // word.
  engine::LocalizationManager::Instance().LoadSheet(
      "key,en,zh-Hans\n1,Short line,短句\n2," + std::string(33, 'w') + "x," + std::string(33, 'w') + "x\n", "test");
  engine::LocalizationManager::Instance().SetCurrentLanguage("en");
  engine::Random::InitState(3);
  ChatLines({"2"});
  auto& main = Main();
  ClearChat();
  BubbleItem* wrapped = nullptr;
  for (int i = 0; i < 20 && !wrapped; ++i) {
    main.AddChat(BubbleItem::kKindQuiet);
    wrapped = Bubbles().back();
  }
  ASSERT_NE(wrapped, nullptr);
  auto* body = wrapped->talkDi.Get();
  EXPECT_NEAR(wrapped->talkStr->rectTransform()->size().x, BubbleItem::kMaxLineWidth, 0.5f);
  EXPECT_EQ(wrapped->talkStr->Lines().size(), 2u);
  EXPECT_NEAR(wrapped->gameObject()->rectTransform()->sizeDelta().x, 655, 1e-3);
  // The item's height follows the body it holds plus 30, so the list makes room for both text
  // lines: a body 90 high needs an item of 120. The width stays at 655, as for the short line
  // below.
  EXPECT_NEAR(wrapped->gameObject()->rectTransform()->sizeDelta().y, body->size().y + 30, 1e-3);

  ChatLines({"1"});
  main.AddChat(BubbleItem::kKindQuiet);
  auto* plain = Bubbles().back();
  // The wrap width is a ceiling and not a fixed width: a short line keeps a narrower text.
  EXPECT_LT(plain->talkStr->rectTransform()->size().x, BubbleItem::kMaxLineWidth);
  EXPECT_NEAR(plain->gameObject()->rectTransform()->sizeDelta().x, 655, 1e-3) << "the template's own size";
}

// With an empty table there is nothing to pick, yet the bubble is still added, with an empty text.
TEST_F(LiveChatTest, WithNoEligibleLineTheBubbleIsEmpty) {
  ChatLines({});
  ClearChat();
  Main().AddChat(BubbleItem::kKindQuiet);
  ASSERT_EQ(Bubbles().size(), 1u);
  EXPECT_EQ(Bubbles()[0]->talkStr->text, "");
}

TEST_F(LiveChatTest, StreamerLinesFollowWhatHasBeenMadeBefore) {
  auto table = std::make_shared<PlayerChatExcelData>();
  // Makes the texts 1101, 1102 and 1103 with Makefood 2, 3 and 0.
  for (auto [id, makefood] : {std::pair{1, 2}, std::pair{2, 3}, std::pair{3, 0}}) {
    auto row = std::make_shared<PlayerChatExcelItem>();
    row->id = id, row->text = std::to_string(1100 + id), row->Makefood = makefood;
    table->items.push_back(row);
  }
  table->Init();
  GameTableManager::Instance().playerChatConfig = table;
  // A set drops repeats, so its size is the number of different lines drawn. If the draws are
  // even, 60 of them miss one of three lines less than once in a billion runs.
  std::set<std::string> seen;
  for (int i = 0; i < 60; ++i) seen.insert(Main().PickPlayerChat());
  // Three streams made so far: burger and pizza lines are allowed too.
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(LiveChatTest, TheViewerCountClimbsThenWobbles) {
  auto& main = Main();
  main.ShowLiveLook();
  EXPECT_EQ(NodeComponent<engine::Text>("bg/topNode/liveNode/Image (1)/peopleNum").text, "0");
  RunFor(10.1);
  const int climbed = main.ViewerNum();
  EXPECT_GE(climbed, 4000);
  EXPECT_LE(climbed, 4199);
  EXPECT_EQ(NodeComponent<engine::Text>("bg/topNode/liveNode/Image (1)/peopleNum").text, std::to_string(climbed));
  int last = climbed, moves = 0;
  // Within 3 s the count may move by -100 to 99. Since 0 lies in that range, up to two of the ten
  // windows may show no move.
  for (int i = 0; i < 10; ++i) {
    RunFor(3);
    EXPECT_GE(main.ViewerNum() - last, -100);
    EXPECT_LE(main.ViewerNum() - last, 99);
    moves += main.ViewerNum() != last;
    last = main.ViewerNum();
  }
  EXPECT_GE(moves, 8);
}

TEST_F(LiveChatTest, EndingTheLiveLookStopsTheCountAndTheAvatars) {
  auto& main = Main();
  main.ShowLiveLook();
  engine::GameObject* row = Node("bg/topNode/liveHead/liveHeadView/Viewport/Content");
  // Four to begin with and the spawner's first at once, which pushes one out.
  EXPECT_EQ(row->ChildCount(), 5);
  // The avatar on its way out is the last child and still counts among the five until its fade
  // ends.
  EXPECT_TRUE(row->GetChild(4)->GetComponent<HeadItem>()->IsHiding());
  RunFor(4);
  main.EndLiveLook();
  EXPECT_FALSE(main.liveNode->activeSelf());
  EXPECT_TRUE(Node("bg/topNode/headNode")->activeSelf());
  EXPECT_EQ(row->ChildCount(), 0);
  const int count = main.ViewerNum();
  // Covers at least five waits of the spawner, whose longest is 6 s, so one still running would
  // show itself.
  RunFor(30);
  EXPECT_EQ(row->ChildCount(), 0) << "no avatar is added any more";
  EXPECT_EQ(main.ViewerNum(), count) << "the count-up stopped with the look";

  // A new show replaces the running spawner: after the first avatars are gone, one
  // spawner adds one avatar within the next 3 to 6 s, two would add two.
  main.ShowLiveLook();
  main.ShowLiveLook();
  for (const auto& child : row->children())
    if (!child->IsDestroyed()) child->GetComponent<HeadItem>()->OnHide();
  RunFor(0.6);
  ASSERT_EQ(row->ChildCount(), 0);
  // With the 0.6 s before, this is 6.05 s since the last show, just past the longest wait of 6 s,
  // so the next avatar must have come.
  RunFor(5.45);
  EXPECT_EQ(row->ChildCount(), 1);
}

// Coins of a gain fly to the main screen's own counter, and the flying counter that counts
// them up sits exactly over it.
TEST_F(LiveChatTest, GainedCoinsFlyToTheMainScreensCounter) {
  GameMainManager::Instance().ChangeMoney(100);
  auto flights = engine::GameObject::FindGlobal("CanvasRoot/CanvasTips")->GetComponentsInChildren<FlyCoinPanel>(true);
  ASSERT_EQ(flights.size(), 1u);
  FlyCoinPanel* flight = flights[0];
  // Checked first, because the next line calls parent() on the node.
  ASSERT_NE(Node("bg/topNode/moneyNode/num"), nullptr);
  engine::GameObject* counter = Node("bg/topNode/moneyNode/num")->parent();
  // Compares world positions, since the flight hangs under CanvasTips and the counter under the
  // main screen.
  auto near = [](engine::Vector3 a, engine::Vector3 b) { return engine::Distance(a, b) < 1.0f; };
  EXPECT_TRUE(near(flight->moneyNode->transform()->position(), counter->transform()->position()));
  EXPECT_TRUE(near(flight->moneyTxt->transform()->position(), counter->Find("num")->transform()->position()));
  EXPECT_TRUE(near(flight->coinEndPos->position(), counter->Find("icon")->transform()->position()));
}

}  // namespace
