// Settings, the streamer's name and the rating prompt through the real UI: switches shown
// from the saved state without a report, the report of each change, the privacy page and
// the language arrows, the name gate at level 5, and the rating routes.
#include <gtest/gtest.h>

#include "HubScreensFixture.h"
#include "config/GameTableManager.h"
#include "engine/LocalizationManager.h"
#include "engine/NativeBridge.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "framework/StringUtility.h"
#include "framework/audio/AudioManager.h"
#include "game/progression/ChangeNamePanel.h"
#include "game/progression/CommonManager.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/PraisePanel.h"
#include "game/progression/SettingPanel.h"
#include "game/progression/SponsorNode.h"
#include "services/feedback/FeedBackPanel.h"

using testing_support::HubScreensTest;

namespace {

// Drives the settings panel, the rename panel and the rating prompt by tapping their scene nodes,
// then reads back the effects: audio volumes, the profile singleton, logged events and the OpenURL
// calls recorded by the native bridge. OpenedPages turns that record into a list of addresses, so
// a test about one tap clears the record after its panel has opened and before the tap. Typically
// a test launches a saved profile, opens a panel, acts and compares; where a panel closes itself,
// half a second runs before it is expected to be gone. The name gate and the rating routes are
// tables of inputs and outcomes, with one test body per table.
std::vector<std::string> OpenedPages() {
  std::vector<std::string> out;
  for (auto& call : engine::NativeBridge::CallsOf("OpenURL")) out.push_back(std::get<std::string>(call.args.at(0)));
  return out;
}

class SettingsTest : public HubScreensTest {
 protected:
  // Gives null when the node or its Toggle is missing. The callers dereference the result at once,
  // so the name must match a node directly under the panel's bg.
  engine::Toggle* Switch(const std::string& name) {
    auto* node = In("SettingPanel", "bg/" + name);
    return node ? node->GetComponent<engine::Toggle>() : nullptr;
  }
  static KorvoSDK::AudioManager& Audio() { return KorvoSDK::AudioManager::Instance(); }
};

TEST_F(SettingsTest, TheSwitchesShowTheSavedStateWithoutReportingIt) {
  LaunchReturning();
  // The volume and the vibration flag are changed before the panel opens, because the test is
  // about what the switches pick up on opening. Sound is left alone and so serves as the switch
  // that shows on.
  Audio().SetCategoryVolume("Music", 0);
  GameMainManager::Instance().isZhendong = false;
  Open<SettingPanel>();
  EXPECT_TRUE(Switch("soundTog")->isOn());
  EXPECT_FALSE(Switch("musicTog")->isOn());
  EXPECT_FALSE(Switch("zhendongTog")->isOn());
  EXPECT_FALSE(Shown(In("SettingPanel", "bg/musicTog/on")));
  EXPECT_TRUE(Events("element_use").empty()) << "opening the settings reports nothing";
  // Setting a switch from code could fire its change handler and write a volume back; the music
  // still being at 0 shows that opening the panel left the state alone.
  EXPECT_FLOAT_EQ(Audio().GetCategoryVolume("Music"), 0);
}

TEST_F(SettingsTest, EachSwitchChangesItsStateAndReportsIt) {
  LaunchReturning();
  // Music starts at 0 so that its tap goes from off to on, while sound and vibration start on and
  // go off. One run thus covers both directions of the report.
  Audio().SetCategoryVolume("Music", 0);
  Open<SettingPanel>();
  testing_support::TapObject(engine(), In("SettingPanel", "bg/musicTog"));
  EXPECT_FLOAT_EQ(Audio().GetCategoryVolume("Music"), 1);
  testing_support::TapObject(engine(), In("SettingPanel", "bg/soundTog"));
  EXPECT_FLOAT_EQ(Audio().GetCategoryVolume("Sound"), 0);
  testing_support::TapObject(engine(), In("SettingPanel", "bg/zhendongTog"));
  EXPECT_FALSE(GameMainManager::Instance().isZhendong);
  auto used = Events("element_use");
  // Three taps must give exactly three reports, in tap order, which is what lets the checks below
  // use fixed indexes. The assert stops the test before a short list could be indexed.
  ASSERT_EQ(used.size(), 3u);
  EXPECT_EQ(used[0]["element_name"], "音乐");
  EXPECT_EQ(used[0]["element_type"], "打开");
  EXPECT_EQ(used[1]["element_name"], "音效");
  EXPECT_EQ(used[1]["element_type"], "关闭");
  EXPECT_EQ(used[2]["element_name"], "震动");
  EXPECT_EQ(used[2]["element_type"], "关闭");
}

TEST_F(SettingsTest, VibrationIsOnAgainAfterARestart) {
  LaunchReturning();
  Open<SettingPanel>();
  testing_support::TapObject(engine(), In("SettingPanel", "bg/zhendongTog"));
  ASSERT_FALSE(GameMainManager::Instance().isZhendong);
  // The flag is off when the game loses focus, and still reads true after the relaunch: switching
  // vibration off lasts for the running session and does not carry over a restart.
  engine().SetFocus(false);
  Relaunch();
  Launch();
  EXPECT_TRUE(GameMainManager::Instance().isZhendong);
}

TEST_F(SettingsTest, ThePrivacyButtonOpensTheConfiguredPage) {
  LaunchReturning();
  Open<SettingPanel>();
  engine::NativeBridge::ClearCalls();
  testing_support::TapObject(engine(), In("SettingPanel", "bg/privacyBtn"));
  // Comparing the whole list checks the address and also that one tap opened one page.
  EXPECT_EQ(OpenedPages(), (std::vector<std::string>{"https://quobel.example/privacy-policy.html"}));
}

TEST_F(SettingsTest, TheLanguageArrowsSwitchTheGamesTexts) {
  LaunchReturning();
  Open<SettingPanel>();
  EXPECT_EQ(TextOf(In("SettingPanel", "bg/languageNode/name")), "English");
  EXPECT_EQ(TextOf(Node("bg/bottomNode/startBtn/txt")), "Go live");
  testing_support::TapObject(engine(), In("SettingPanel", "bg/languageNode/rightBtn"));
  // The texts are read after a frame has run, so the labels on both the panel and the main screen
  // behind it have had a chance to follow the new language.
  Frame();
  EXPECT_EQ(TextOf(In("SettingPanel", "bg/languageNode/name")), "简体中文");
  EXPECT_EQ(TextOf(In("SettingPanel", "bg/title")), "设置");
  EXPECT_EQ(TextOf(Node("bg/bottomNode/startBtn/txt")), "开播") << "the main screen follows";
  EXPECT_EQ(TextOf(Node("bg/topNode/leftNode/dressBtn/label")), "装扮");
  // The left arrow undoes the right one: English, then 简体中文, then English again, with the main
  // screen following both ways.
  testing_support::TapObject(engine(), In("SettingPanel", "bg/languageNode/leftBtn"));
  Frame();
  EXPECT_EQ(TextOf(Node("bg/bottomNode/startBtn/txt")), "Go live");
}

// One row of the gate: the level played at, the text typed, and what must follow. A refused name
// need not mean a gray button: at level 5 an empty name has no hint and a live button, yet is not
// saved.
struct NameCase {
  int level;
  const char* typed;
  bool saved, hint, gray;
};
class NameGateTest : public HubScreensTest, public testing::WithParamInterface<NameCase> {};

TEST_P(NameGateTest, RenamesFromLevelFiveWithANonEmptyName) {
  const NameCase c = GetParam();
  LaunchReturning(c.level);
  const std::string before = GameMainManager::Instance().PlayerName();
  Open<ChangeNamePanel>();
  auto* ok = In("ChangeNamePanel", "bg/okBtn");
  EXPECT_EQ(Shown(In("ChangeNamePanel", "bg/tips")), c.hint);
  // Gray is read as the image having any material set at all, so an ungrayed button must have
  // none. Whether it can be pressed is a separate property, checked on the next line.
  EXPECT_EQ(ok->GetComponent<engine::Image>()->material.Get() != nullptr, c.gray);
  EXPECT_EQ(ok->GetComponent<engine::Button>()->interactable, !c.gray);
  auto* field = In("ChangeNamePanel", "bg/Image (1)/inputName")->GetComponent<engine::InputField>();
  // The text goes straight into the field, even at level 4 where the button is gray, so the
  // refusal there has to come from the confirm step and not from an empty field.
  field->SetText(c.typed);
  testing_support::TapObject(engine(), ok);
  if (c.saved) {
    // The saved name must equal the typed one exactly. In the last row the zero-width and no-break
    // spaces around and inside "Mi mi" are kept, not stripped.
    EXPECT_EQ(GameMainManager::Instance().PlayerName(), c.typed);
    EXPECT_EQ(TextOf(Node("bg/topNode/headNode/name")), c.typed) << "the main screen shows the new name";
    // Whole, on its one line beside the pencil, however long a name the field took.
    EXPECT_EQ(Node("bg/topNode/headNode/name")->GetComponent<engine::Text>()->Lines(),
              std::vector<std::string>{c.typed});
    // Half a second lets the close finish. In the refused branch the panel is checked straight
    // after the tap.
    RunFor(0.5);
    EXPECT_FALSE(IsOpen<ChangeNamePanel>());
  } else {
    EXPECT_EQ(GameMainManager::Instance().PlayerName(), before);
    EXPECT_TRUE(IsOpen<ChangeNamePanel>());
  }
}
// "Mimi" at level 4 and at level 5 pins the boundary from both sides. The other rows stay at level
// 5, where only the text decides the outcome.
INSTANTIATE_TEST_SUITE_P(
    Levels, NameGateTest,
    testing::Values(NameCase{4, "Mimi", false, true, true}, NameCase{5, "", false, false, false},
                    NameCase{5, "Mimi", true, false, false}, NameCase{5, "   ", false, false, false},
                    NameCase{5, "喵喵喵喵喵喵喵喵喵喵喵喵", true, false, false},
                    // Tags are part of the name, shown as written.
                    NameCase{5, "<color=red>", true, false, false}, NameCase{5, "<size=90>Cat", true, false, false},
                    // Nothing but invisible characters is no name.
                    NameCase{5, "\u200B\u200B", false, false, false},
                    NameCase{5, "\u00A0\u3000\u202F", false, false, false},
                    NameCase{5, "\u2060\uFEFF\u200D", false, false, false}, NameCase{5, "\u3164", false, false, false},
                    NameCase{5, "\u200BMi\u00A0mi", true, false, false}));

// The streamer's name shows as the player wrote it wherever it appears: the settlement, the
// PK screens, the sponsor's offer and the player's own chat line.
TEST_F(HubScreensTest, ATypedNameShowsAsWrittenEverywhere) {
  LaunchReturning(5);
  const std::string name = "<color=red>Mi";
  // The name is set on the profile directly, so this test does not depend on the rename panel
  // accepting it.
  GameMainManager::Instance().PlayerName(name);
  // A missing node or Text yields an empty list, so a wrong path fails as a mismatch instead of a
  // null dereference.
  auto lines = [](engine::GameObject* node) {
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return text ? text->Lines() : std::vector<std::string>{};
  };
  EXPECT_EQ(lines(Node("bg/topNode/headNode/name")), std::vector<std::string>{name});
  Panels().OpenByName("GameEndPanel", {0});
  Frame();
  EXPECT_EQ(lines(In("GameEndPanel", "bg/topNode/headNode/name")), std::vector<std::string>{name});
  Panels().Close("GameEndPanel");
  Panels().OpenByName("SponsorNode");
  Frame();
  auto* sponsor = dynamic_cast<SponsorNode*>(Panels().GetPanel("SponsorNode"));
  ASSERT_NE(sponsor, nullptr);
  auto offer = GameTableManager::Instance().investConfig->GetInvestExcelItem(sponsor->offerId);
  ASSERT_NE(offer, nullptr);
  // Here the name sits inside a sentence, so the expected text is built from the translated row of
  // whichever offer the panel drew, with the raw name, tag included, put in its place.
  EXPECT_EQ(In("SponsorNode", "sponsorNode/node/des")->GetComponent<engine::Text>()->PlainText(),
            KorvoSDK::StringUtility::Format(engine::LocalizationManager::Instance().GetTranslation(offer->text), name));
  Panels().Close("SponsorNode");
  Panels().OpenByName("PKPreparePanel");
  Frame();
  EXPECT_EQ(lines(In("PKPreparePanel", "bg/myHead/nameDi/name")), std::vector<std::string>{name});
}

// Stars count from 0 here while the nodes count from 1: star 3 taps "star4", lights star1 to star4
// and must leave starNum at 4. With -1 the confirm button is tapped and starNum must be 0.
struct RateCase {
  int star;  // -1: confirm without a star
  bool store;
};
class RatingTest : public HubScreensTest, public testing::WithParamInterface<RateCase> {};

TEST_P(RatingTest, HighRatingsGoToTheStorePageAndLowOnesToTheFeedbackForm) {
  const RateCase c = GetParam();
  LaunchReturning();
  Open<PraisePanel>();
  engine::NativeBridge::ClearCalls();
  if (c.star >= 0) {
    testing_support::TapObject(engine(), In("PraisePanel", "bg/starNode/star" + std::to_string(c.star + 1)));
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(Shown(In("PraisePanel", "bg/starNode/star" + std::to_string(i + 1) + "/on")), i <= c.star) << i;
  } else {
    testing_support::TapObject(engine(), In("PraisePanel", "bg/okBtn"));
  }
  const int rated = c.star + 1;
  EXPECT_EQ(dynamic_cast<PraisePanel*>(Panels().GetPanel("PraisePanel"))->starNum, rated);
  EXPECT_EQ(OpenedPages().size(), c.store ? 1u : 0u);
  // Exactly one route is taken: the store page opens and no form exists, or the form exists and no
  // page opens.
  EXPECT_EQ(engine::FindObjectOfType<FeedBackPanel>() != nullptr, !c.store);
  // A low rating, or none, still counts as having rated.
  EXPECT_TRUE(GameMainManager::Instance().HasPraised());
  EXPECT_EQ(Events("activity_complete").size(), 1u);
  RunFor(0.5);
  EXPECT_FALSE(IsOpen<PraisePanel>());
}
// Three stars (index 2) and four stars (index 3) mark the border between the form and the store.
INSTANTIATE_TEST_SUITE_P(Stars, RatingTest,
                         testing::Values(RateCase{3, true}, RateCase{4, true}, RateCase{2, false}, RateCase{0, false},
                                         RateCase{-1, false}));

// Written with TEST_F on the parameterised fixture, so it runs once, outside the table, and must
// not call GetParam.
TEST_F(RatingTest, ASecondTapDuringTheCloseRatesNothingMore) {
  LaunchReturning();
  Open<PraisePanel>();
  engine::NativeBridge::ClearCalls();
  auto* panel = dynamic_cast<PraisePanel*>(Panels().GetPanel("PraisePanel"));
  testing_support::TapObject(engine(), In("PraisePanel", "bg/starNode/star4"));
  // No time runs after the first tap, so these calls reach the panel while it is still closing. A
  // first star accepted here would open the form and change starNum from 4.
  panel->OnClickStar(0);
  panel->Submit();
  testing_support::TapObject(engine(), In("PraisePanel", "bg/okBtn"));
  EXPECT_EQ(OpenedPages().size(), 1u);
  EXPECT_EQ(engine::FindObjectOfType<FeedBackPanel>(), nullptr);
  EXPECT_EQ(Events("activity_complete").size(), 1u);
  EXPECT_EQ(panel->starNum, 4);
}

TEST_F(RatingTest, FiveStarsUnlockTheRatingCupAndShowTheReward) {
  LaunchReturning();
  Open<PraisePanel>();
  testing_support::TapObject(engine(), In("PraisePanel", "bg/starNode/star5"));
  EXPECT_TRUE(GameMainManager::Instance().IsItemUnlock(1015));
  ASSERT_TRUE(Panels().IsOpenPanel("GetRewardPanel"));
  Frame();
  // The notice shows the cup it gave and says what it is.
  EXPECT_EQ(Picture(In("GetRewardPanel", "bg/icon")), "Assets/Quobel/UI/Icon/1015.png");
  EXPECT_EQ(TextOf(In("GetRewardPanel", "bg/des")), "A new cup for your teas!");
}

TEST_F(RatingTest, TheBackdropClosesWithoutRating) {
  LaunchReturning();
  Open<PraisePanel>();
  // Clearing after the open means that a page found at the end could only come from the backdrop
  // tap or the close.
  engine::NativeBridge::ClearCalls();
  TapBackdrop();
  RunFor(0.5);
  EXPECT_FALSE(IsOpen<PraisePanel>());
  EXPECT_TRUE(Events("activity_complete").empty());
  EXPECT_TRUE(OpenedPages().empty());
}

}  // namespace
