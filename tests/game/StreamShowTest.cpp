// The stream loop on the main screen: the intro and the request, the eating show's desk,
// the rules for when a stream ends (sponsored food, bonus cup), the request's reward and
// the cleaning of the desk at the end.
#include <gtest/gtest.h>

#include <utility>

#include "StreamRoomFixture.h"
#include "UiInput.h"
#include "config/GameTableManager.h"
#include "engine/Engine.h"
#include "engine/LocalizationManager.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Text.h"
#include "framework/save/EaseUse.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/NewDressGetPanel.h"

using testing_support::StreamRoomTest;
using testing_support::TestCup;

namespace {

// The tests do not play the drinks through: they send the events that a finished drink, an eaten
// food or an answered offer would send, and then run the clock. Most of them ask when the
// settlement screen opens, so the lengths given to RunFor are part of what is tested.
class StreamShowTest : public StreamRoomTest {
 protected:
  // The first stream runs from the launch; the drink is made and the show starts.
  void StartShow() {
    Launch();
    RunFor(9);  // intro chat and the request card
    // The cup has to exist before the event, because the show fills the desk from it.
    MakeCup();
    SendGameEvent<GameEvent::OnTeaCreateComplete>();
    Frame();
  }
  // Three streams behind: the fourth starts from the main screen's button.
  void StartFourthStream() {
    // The save is written before Launch reads it. Three finished streams make the next one number
    // 4.
    PlantSave([] {
      KorvoSDK::EaseUse::SetGlobleData("SaveLiveNum", 3);
      KorvoSDK::EaseUse::SetGlobleData("SaveCreateTeaNum", 3);
    });
    Launch();
    Tap("CanvasRoot/CanvasUI/MainPanel/bg/bottomNode/startBtn");
    RunFor(10);
  }
  engine::GameObject* Desk() { return Main().desk->gameObject(); }
  // Reports a cup as drunk: 1 and 2 are the stream's drinks, kBonusCupIndex is the cup behind the
  // ad.
  static void Finish(int index) { SendGameEvent<GameEvent::OnTeaDrinkEnd>(index); }
  // A stream counts as ended once its settlement screen is open.
  bool Settling() { return Panels().IsOpenPanel("GameEndPanel"); }
  void Decline() {
    // Makes sure the offer is really up, since a tap with no popup would decline nothing. A
    // failure leaves this helper but not the test that called it.
    ASSERT_TRUE(Panels().IsOpenPanel("FoodSponsorPanel"));
    TapBackdrop();
  }
};

TEST_F(StreamShowTest, IntroEndsWithTheRequestAndAnOpenCreateButton) {
  Launch();
  auto& main = Main();
  EXPECT_FALSE(main.startCreateBtn->interactable);
  // Looks in twice, at 2.5 seconds for the chat and at 9.5 seconds for the request; the button
  // must be locked until the intro is over.
  RunFor(2.5);
  EXPECT_GE(Node("bg/bubbleView/Viewport/Content")->ChildCount(), 2) << "the streamer's line, then the intro chat";
  RunFor(7);
  EXPECT_EQ(GameMainManager::Instance().currentTaskId, 1) << "the first stream's request";
  EXPECT_NEAR(NodeComponent<engine::CanvasGroup>("bg/taskNode").alpha, 1, 1e-3);
  EXPECT_TRUE(main.startCreateBtn->interactable);
  EXPECT_EQ(main.startCreateBtn->gameObject()->GetComponent<engine::Image>()->material.Get(), nullptr);
  EXPECT_EQ(NodeComponent<engine::Text>("bg/taskNode/Image (1)/name").text,
            "Order from <color=#F264B1>Captain Whiskers</color>");
  EXPECT_TRUE(Node("bg/taskNode/moneyDi")->activeSelf());
}

TEST_F(StreamShowTest, TheFirstStreamsOwnLinesLeaveOutBurgerAndPizza) {
  Launch();
  auto table = std::make_shared<PlayerChatExcelData>();
  // Pairs of row id and Makefood. The ids give the text terms 1101, 1102 and 1103, and of these
  // the last, with Makefood 1, is the one the first stream may say.
  for (auto [id, makefood] : {std::pair{1, 2}, std::pair{2, 3}, std::pair{3, 1}}) {
    auto row = std::make_shared<PlayerChatExcelItem>();
    row->id = id, row->text = std::to_string(1100 + id), row->Makefood = makefood;
    table->items.push_back(row);
  }
  table->Init();
  GameTableManager::Instance().playerChatConfig = table;
  // Twenty picks, because a single one could hit the right line by luck even if all three rows
  // were open to it.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Main().PickPlayerChat(), "Let's see what the customers ordered today.");
  // Drops the third row and leaves Makefood 2 and 3, so no line fits and the pick has to come back
  // empty. Init runs again because the items have changed.
  table->items.resize(2);
  table->Init();
  EXPECT_EQ(Main().PickPlayerChat(), "") << "nothing left to say";
}

TEST_F(StreamShowTest, FirstShowPutsTwoCupsOnTheDeskAndLoopsTheHandUntilTheStreamerMoves) {
  StartShow();
  engine::GameObject* desk = Desk();
  // The two drinks, then the bonus cup behind its ad.
  ASSERT_EQ(desk->ChildCount(), MainPanel::kDeskFixedChildren + 3);
  // Asked for as a DeskCup, the shared base, because the bonus cup need not be a copy of the
  // test's own cup.
  EXPECT_NE(desk->GetChild(MainPanel::kDeskFixedChildren + 2)->GetComponent<DeskCup>(), nullptr);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    engine::GameObject* cup = desk->GetChild(MainPanel::kDeskFixedChildren + i);
    auto* drink = cup->GetComponent<TestCup>();
    ASSERT_NE(drink, nullptr);
    // Desk indexes count from 1: the item at i = 0 has index 1 and stands at pos1, the one at i =
    // 1 has index 2 and stands at pos2.
    EXPECT_EQ(drink->deskIndex, i + 1);
    // Exactly one start per cup; a second call would make this 2.
    EXPECT_EQ(drink->startedOnDesk, 1);
    EXPECT_TRUE(cup->activeSelf());
    EXPECT_FLOAT_EQ(cup->transform()->localScale().x, 0.3f);
    const engine::Vector3 slot = desk->Find(i == 0 ? "pos1" : "pos2")->transform()->localPosition();
    EXPECT_NEAR(engine::Distance(cup->transform()->localPosition(), slot), 0, 1e-3);
  }
  auto& main = Main();
  EXPECT_TRUE(main.liveNode->activeSelf());
  EXPECT_FALSE(Node("bg/topNode/headNode")->activeSelf());
  engine::Transform* hand = Node("bg/deskNode/dragHand")->transform();
  ASSERT_TRUE(hand->gameObject()->activeSelf());
  // A copy of the position, so it keeps the starting point while the hand moves on.
  const engine::Vector3 start = hand->localPosition();
  RunFor(1.2);
  EXPECT_GT(engine::Distance(hand->localPosition(), start), 50) << "on its way to the mouth";
  SendGameEvent<GameEvent::OnPlayerPlayAnim>(std::string("open_mouth"), true);
  // No frame runs between the event and this check, so the hand has to go away within the event
  // itself.
  EXPECT_FALSE(hand->gameObject()->activeSelf());
}

TEST_F(StreamShowTest, ALaterStreamWithoutItsSecondFoodGetsTwoCupsToo) {
  StartFourthStream();
  // The rest means something only in a stream whose food is not a burger or a drink alone, so the
  // test stops here if the stream's type is another.
  ASSERT_EQ(GameMainManager::Instance().GetLiveType(), 0) << "stream 4 serves pizza";
  MakeCup();
  SendGameEvent<GameEvent::OnTeaCreateComplete>();
  Frame();
  std::vector<int> indexes;
  for (int i = MainPanel::kDeskFixedChildren; i < Desk()->ChildCount(); ++i)
    if (auto* cup = Desk()->GetChild(i)->GetComponent<TestCup>()) indexes.push_back(cup->deskIndex);
  EXPECT_EQ(indexes, (std::vector<int>{1, 2})) << "no pizza was made: a second cup stands in its place";
  EXPECT_EQ(Main().DeskItemCount(), 2);
}

TEST_F(StreamShowTest, DecliningTheSponsorEndsTheStreamFourSecondsAfterTheSecondDrink) {
  StartShow();
  auto& main = Main();
  auto& role = NodeComponent<engine::CircleCollider2D>("bg/deskNode/role");
  EXPECT_TRUE(role.enabled() && main.mouseCollider->enabled()) << "the show opens the mouth";
  EXPECT_EQ(role.gameObject()->layer(), 7);
  EXPECT_EQ(main.mouseCollider->gameObject()->layer(), 8);
  Finish(1);
  Frame();
  // Both colliders have to be off here, while the checks before and after it need both on.
  EXPECT_FALSE(role.enabled() || main.mouseCollider->enabled()) << "the desk waits for the answer";
  Decline();
  EXPECT_TRUE(role.enabled() && main.mouseCollider->enabled());
  Finish(2);
  // The two runs close in on the four seconds: nothing at 3.8, the settlement by 4.2.
  RunFor(3.8);
  EXPECT_FALSE(Settling());
  RunFor(0.4);
  ASSERT_TRUE(Settling());
  EXPECT_EQ(Main().SponsorFoodId(), 0);
  EXPECT_EQ(Desk()->ChildCount(), MainPanel::kDeskFixedChildren) << "the stream's items are gone with it";
  EXPECT_FALSE(Main().ShowChatting()) << "the show's chat ended with it";
  // The launch cleared the records, so this one event belongs to the stream just ended.
  EXPECT_EQ(Events("game_complete").size(), 1u);
}

TEST_F(StreamShowTest, APlacedSponsoredFoodHoldsTheEndUntilItIsEatenAndPays) {
  StartShow();
  auto& main = Main();
  Finish(1);
  Frame();
  SendGameEvent<GameEvent::OnFoodSponsorClose>(3);  // the offer was taken: its food comes to the desk
  ASSERT_TRUE(main.SponsorFoodPlaced());
  Finish(2);
  // Well past the four seconds that would end the stream if no food stood on the desk.
  RunFor(6);
  EXPECT_FALSE(Settling());
  // Read right before the food is eaten, so coins paid earlier in the show do not count towards
  // the 300.
  const int pot = GameMainManager::Instance().LateAddMoney();
  SendGameEvent<GameEvent::OnFootEatEnd>();
  EXPECT_EQ(GameMainManager::Instance().LateAddMoney(), pot + 300) << "the FoodMoney coins fly in";
  SendGameEvent<GameEvent::OnFootEatEnd>();
  EXPECT_EQ(GameMainManager::Instance().LateAddMoney(), pot + 300) << "one food, one payment";
  // The four seconds start again from the eaten food, not from the second drink.
  RunFor(4.2);
  EXPECT_TRUE(Settling());
}

// The sponsored food lands in the slot it flew to, also when another item is finished
// while it is on its way.
TEST_F(StreamShowTest, TheSponsoredFoodLandsInTheSlotItFlewTo) {
  StartShow();
  Finish(1);
  Frame();
  SendGameEvent<GameEvent::OnFoodSponsorClose>(3);
  // The first drink has left pos1 free and the food is on its way there. Half a second into the
  // flight the second drink is finished too, which must not send the food elsewhere; 1.2 seconds
  // after the offer was taken it has landed.
  RunFor(0.5);
  Finish(2);
  RunFor(0.7);
  // With both drinks gone the food is expected as the first item after the desk's fixed children.
  // The name check stops the test if something else stands there, before its position is compared.
  engine::GameObject* food = Desk()->GetChild(MainPanel::kDeskFixedChildren);
  ASSERT_NE(food->name().find("Food3"), std::string::npos) << food->name();
  const engine::Vector3 slot = Desk()->Find("pos1")->transform()->localPosition();
  EXPECT_NEAR(engine::Distance(food->transform()->localPosition(), slot), 0, 1e-3) << "where the first drink stood";
}

TEST_F(StreamShowTest, OpeningTheBonusCupAfterTheLastDrinkWaitsForItToo) {
  StartShow();
  Finish(1);
  Frame();
  Decline();
  Finish(2);
  RunFor(2);
  // Two seconds into the four-second wait. The next check comes five seconds later, seven after
  // the second drink, when an end that had not been called off would have come.
  SendGameEvent<GameEvent::OnGetAdDrink>();
  RunFor(5);
  EXPECT_FALSE(Settling()) << "the pending end was called off";
  Finish(MainPanel::kBonusCupIndex);
  // The wait begins anew with the bonus cup, and is again held between 3.8 and 4.2 seconds.
  RunFor(3.8);
  EXPECT_FALSE(Settling());
  RunFor(0.4);
  EXPECT_TRUE(Settling());
}

TEST_F(StreamShowTest, ABonusCupOpenedEarlyKeepsTheStreamUntilAllThreeAreDrunk) {
  StartShow();
  // Opened before anything is drunk, so the stream waits for three cups from the start. After cup
  // 1 and the bonus cup two are done, and five seconds pass without an end.
  SendGameEvent<GameEvent::OnGetAdDrink>();
  Finish(1);
  Frame();
  Decline();
  Finish(MainPanel::kBonusCupIndex);
  RunFor(5);
  EXPECT_FALSE(Settling());
  // The third and last cup, whatever the order they were drunk in, starts the wait for the end.
  Finish(2);
  RunFor(4.2);
  EXPECT_TRUE(Settling());
}

TEST_F(StreamShowTest, ASponsoredFoodThatCannotBeMadeCountsAsDeclined) {
  StartShow();
  Finish(1);
  // No food can be made for id 999, so nothing reaches the desk and the second drink ends the
  // stream as if the offer had been declined.
  SendGameEvent<GameEvent::OnFoodSponsorClose>(999);
  EXPECT_FALSE(Main().SponsorFoodPlaced());
  Finish(2);
  RunFor(4.2);
  EXPECT_TRUE(Settling()) << "nothing on the desk to wait for";
}

TEST_F(StreamShowTest, FoodEatenInAModeDoesNotPay) {
  StartShow();
  auto& main = Main();
  SendGameEvent<GameEvent::OnFoodSponsorClose>(3);
  ASSERT_TRUE(main.SponsorFoodPlaced());
  // Set after the food has been placed, so the mode alone can be the reason that no coins come and
  // the food does not count as eaten.
  main.inMode = true;
  const int pot = GameMainManager::Instance().LateAddMoney();
  SendGameEvent<GameEvent::OnFootEatEnd>();
  EXPECT_EQ(GameMainManager::Instance().LateAddMoney(), pot);
  EXPECT_FALSE(main.SponsorFoodEaten());
}

TEST_F(StreamShowTest, TheFirstRequestPaysItsCoinsOneSecondIntoTheShow) {
  StartShow();
  // StartShow has run a single frame of the show, so the request's coins are not in this amount
  // yet. They come at one second, inside the 1.1 run below.
  const int pot = GameMainManager::Instance().LateAddMoney();
  RunFor(1.1);
  EXPECT_EQ(GameMainManager::Instance().LateAddMoney(), pot + 150);
  ASSERT_EQ(Events("item_get").size(), 1u);
  EXPECT_EQ(Events("item_get")[0]["item_number"], 150);
  EXPECT_TRUE(Node("bg/taskCompleteNode/moneyDi")->activeSelf());
  EXPECT_EQ(NodeComponent<engine::Text>("bg/taskCompleteNode/moneyDi/num").text, "150");
  // The title heads the card, inside its frame (the stream room's wall and streamer would
  // cover a line above it) and above the customer's pill.
  auto span = [this](const std::string& path) {
    engine::GameObject* node = Node("bg/taskCompleteNode/" + path);
    const float y = node->transform()->localPosition().y, half = node->rectTransform()->size().y / 2;
    return std::pair{y - half, y + half};
  };
  // The children's positions count from the middle of the card, so its top edge is half its
  // height: on a card 600 high that is 300, and the title may reach 280.
  const float cardTop = Node("bg/taskCompleteNode")->rectTransform()->size().y / 2;
  const auto title = span("taskCompleteTitle");
  EXPECT_LE(title.second, cardTop - 20) << "inside the frame";
  EXPECT_GE(title.first, span("Image (1)").second) << "above the pill";
}

TEST_F(StreamShowTest, ARequestForADressUnlocksItAndOffersToWearIt) {
  StartFourthStream();
  auto& profile = GameMainManager::Instance();
  profile.currentTaskId = 6;  // wants item 1009, pays clothing 12013
  // The request is swapped and its item chosen before the tea event, so the show that this event
  // starts finds the request met and pays after a second.
  profile.AddPlayerChoose(1009);
  MakeCup();
  SendGameEvent<GameEvent::OnTeaCreateComplete>();
  RunFor(1.1);
  EXPECT_TRUE(profile.IsItemUnlock(12013));
  auto* offer = dynamic_cast<NewDressGetPanel*>(Panels().GetPanel("NewDressGetPanel"));
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->itemId, 12013);
  EXPECT_EQ(offer->dressType, 1);
  EXPECT_TRUE(Node("bg/taskCompleteNode/newTask")->activeSelf());
}

// Both request cards, as drawn: every request reads whole in either language, and an item
// reward shows its picture and its whole label below the text, clear of it.
TEST_F(StreamShowTest, EveryRequestFitsItsCardsWithTheItemRewardClearOfTheText) {
  Launch();
  auto metrics = engine::FontMetrics::FromFontFiles(engine::FontMetrics::DefaultFontFiles());
  ASSERT_TRUE(metrics);
  // Measures with real fonts, since fixed widths would not tell whether a text fits. The setting
  // is shared by the whole process and is put back at the end; the ASSERT above comes first, so
  // leaving there changes nothing.
  engine::FontMetrics::SetCurrent(metrics);
  auto fits = [](engine::Text* text) {
    int characters = 0;
    // Counts characters and not bytes: in UTF-8 the bytes after a character's first have the top
    // bits 10 and are skipped, so a Chinese character of three bytes counts as one.
    for (unsigned char c : text->PlainText()) characters += (c & 0xC0) != 0x80;
    return text->VisibleCharacterCount() == characters;
  };
  auto bottom = [](engine::GameObject* o) {
    return o->transform()->localPosition().y - o->rectTransform()->size().y / 2;
  };
  auto top = [](engine::GameObject* o) { return o->transform()->localPosition().y + o->rectTransform()->size().y / 2; };
  auto& terms = engine::LocalizationManager::Instance();
  for (const char* card : {"bg/taskNode", "bg/taskCompleteNode"}) {
    engine::GameObject* des = Node(std::string(card) + "/des");
    engine::GameObject* reward = Node(std::string(card) + "/newTask");
    // Switched on by hand, because the request now shown may pay coins and leave the item reward
    // hidden.
    reward->SetActive(true);
    engine::GameObject* label = reward->Find("plus");
    engine::GameObject* picture = reward->Find("di");
    // The tops of the label and the picture count from the reward node, so its own height is
    // added: with the node at -80 and tops at 15 and 30, the reward reaches up to -50, and the
    // text has to end at or above that.
    const float rewardTop = reward->transform()->localPosition().y + std::max(top(label), top(picture));
    EXPECT_GE(bottom(des), rewardTop) << card;
    const float labelRight = label->transform()->localPosition().x + label->rectTransform()->size().x / 2;
    EXPECT_LE(labelRight, picture->transform()->localPosition().x - picture->rectTransform()->size().x / 2 + 1e-3f)
        << card << ": the label stands before its picture";
    for (const char* language : {"en", "zh-Hans"}) {
      terms.SetCurrentLanguage(language);
      // A frame lets the texts on screen follow the new language before they are measured.
      Frame();
      // An empty label would pass the check below with 0 characters of 0, so it is ruled out
      // first.
      EXPECT_FALSE(label->GetComponent<engine::Text>()->text.empty()) << card << " " << language;
      EXPECT_TRUE(fits(label->GetComponent<engine::Text>())) << card << " " << language;
      auto* text = des->GetComponent<engine::Text>();
      for (const auto& row : GameTableManager::Instance().taskConfig->items) {
        text->SetText(terms.GetTranslation(row->text));
        EXPECT_TRUE(fits(text)) << card << " " << language << " request " << row->id;
      }
    }
  }
  // Language and font metrics belong to the process and not to this test, so both go back to what
  // the other tests expect.
  terms.SetCurrentLanguage("en");
  engine::FontMetrics::SetCurrent(engine::FontMetrics::Fixed());
}

TEST_F(StreamShowTest, TheStreamerEatsDrinksAndGoesBackToIdle) {
  StartShow();
  auto& main = Main();
  // Cat and clothes are two skeletons laid over each other, so each has to change to the same clip
  // or the clothes would come away from the body.
  engine::Skeleton* cat = &NodeComponent<engine::Skeleton>("bg/deskNode/role/mao");
  engine::Skeleton* clothes = &NodeComponent<engine::Skeleton>("bg/deskNode/role/yifu");
  auto& role = NodeComponent<engine::CircleCollider2D>("bg/deskNode/role");
  ASSERT_NE(cat, nullptr);
  EXPECT_EQ(cat->skinName(), "11001");
  EXPECT_EQ(clothes->skinName(), "12001");

  SendGameEvent<GameEvent::OnPlayerPlayAnim>(std::string("drink"), true);
  EXPECT_EQ(cat->GetCurrent(0).animationName, "drink");
  EXPECT_EQ(clothes->GetCurrent(0).animationName, "drink");
  EXPECT_TRUE(NodeComponent<engine::ParticleSystem>("bg/liveEffect2").isPlaying());
  EXPECT_FALSE(NodeComponent<engine::ParticleSystem>("bg/liveEffect1").isPlaying());
  SendGameEvent<GameEvent::OnPlayerPlayAnim>(std::string("idle"), true);
  EXPECT_TRUE(NodeComponent<engine::ParticleSystem>("bg/liveEffect1").isPlaying()) << "the live header is up";

  // The dish's two clips one after the other: the bites, then the reaction.
  SendGameEvent<GameEvent::OnPlayerPlayEat>(1);
  // The course of one dish: chewing from the start with the mouth's collider off, the collider
  // back by 0.6 seconds, the reaction by 1.1, and idle again by 2.7.
  EXPECT_TRUE(main.IsEating());
  EXPECT_EQ(cat->GetCurrent(0).animationName, "chew");
  EXPECT_FALSE(role.enabled());
  RunFor(0.6);
  EXPECT_TRUE(role.enabled()) << "back on after half a second";
  RunFor(0.5);
  EXPECT_EQ(cat->GetCurrent(0).animationName, "eat_happy");
  EXPECT_TRUE(main.IsEating());
  RunFor(1.6);
  EXPECT_FALSE(main.IsEating());
  EXPECT_EQ(cat->GetCurrent(0).animationName, "idle");

  // In a mode the streamer's own screen ignores the food's calls.
  main.inMode = true;
  SendGameEvent<GameEvent::OnPlayerPlayEat>(1);
  EXPECT_FALSE(main.IsEating());
}

}  // namespace
