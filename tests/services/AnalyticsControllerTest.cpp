/*
 * Pins what AnalyticsController sends, down to event names, key order and value types. The tests
 * call its static builders and compare the records that reach the publisher SDK as dumped JSON
 * text. A fake profile supplies the player's values, and the fixture shares it with the
 * controller, so a test can change it between two events. Records pile up until they are cleared,
 * so checks that expect a single record clear the list after reading it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ServicesTest.h"
#include "config/GameTableManager.h"
#include "engine/PublisherSdk.h"
#include "services/analytics/AnalyticsController.h"

using services_testing::FakeProfile;
using services_testing::ServicesTest;
using A = AnalyticsController;

class AnalyticsControllerTest : public ServicesTest {
 protected:
  AnalyticsControllerTest() {
    profile = std::make_shared<FakeProfile>();
    // The three numbers add up to the level: 3 + 2 + 1 = 6. The other fields come back one to one
    // in the expected strings: completeGameNum 4 as mode_level, playerMoney 1500 as _current_gold,
    // and pkSceneId 1200300 as the mode_level of the PK events.
    profile->createTeaNum = 3;
    profile->bakeryWorkNum = 2;
    profile->pkNum = 1;  // user_level 6
    profile->completeGameNum = 4;
    profile->playerMoney = 1500;
    profile->pkSceneId = 1200300;
    A::SetProfile(profile);
    Launch();
    // Drops whatever the launch recorded, since Sent expects exactly one record.
    engine::PublisherSdk::ClearRecords();
  }

  // The single event sent since the last check: name and parameters as sent.
  std::pair<std::string, std::string> Sent() {
    // Holds its own copy, so the list can be emptied before the values are used. Clearing comes
    // before the count check, so a failed case does not spill over into the next one.
    auto records = Records();
    engine::PublisherSdk::ClearRecords();
    // A wrong number of records turns into a name such as "<0 records>" or "<2 records>". It
    // matches no expected event, so the comparison fails with the count in its message and no
    // element is read from an empty list.
    if (records.size() != 1) return {"<" + std::to_string(records.size()) + " records>", ""};
    return {records[0]["event"].get<std::string>(), records[0]["params"].dump()};
  }

  // Shared with the controller: writes through this pointer show in the next event.
  std::shared_ptr<FakeProfile> profile;
};

TEST_F(AnalyticsControllerTest, EveryBuilderSendsItsNameKeysOrderAndTypes) {
  GameTableManager::Instance().Init();  // "mode_level_round" reads the StepTask table
  // Checks the table row that the expected strings rely on: item 1006 unlocks on day 2, which is
  // the mode_level_round of 2 in the create and pizza events below. A changed table stops the test
  // here with a clear cause.
  ASSERT_EQ(GameTableManager::Instance().stepTaskConfig->GetDayunlock(1006), 2);

  // One case: the call, the expected event name and the expected parameters. params is an opening
  // piece of JSON without its closing brace, which the loop below supplies.
  struct Golden {
    const char* what;
    std::function<void()> send;
    const char* event;
    const char* params;  // without the day counters the bridge appends
  };
  // Quotes in the expected text matter: GameStartEvent(6) sends mode_name as the string "6" but
  // user_level as a number. The loading times show that halves round to the even neighbour: 2.5
  // gives 2, 3.5 gives 4, while 2.6 gives 3. Item 0 has no round and sends 0, and the canteen
  // event sends round 0 even for item 1006. An ad kind outside the enum, such as 6, is still sent,
  // with an empty event name.
  const Golden table[] = {
      {"OpenUIEvent", [] { A::OpenUIEvent("PK"); }, "ui_open", R"({"ui_name":"PK")"},
      {"BubbleTaskComplete", [] { A::BubbleTaskComplete(2); }, "activity_complete",
       R"({"activity_name":"愿望","user_level":6,"activity_step_old":2,"mode_level":4)"},
      {"LifeTaskComplete", [] { A::LifeTaskComplete(5); }, "activity_complete",
       R"({"activity_name":"生涯任务","user_level":6,"activity_step_old":5)"},
      {"DailyTaskComplete", [] { A::DailyTaskComplete(1); }, "activity_complete",
       R"({"activity_name":"任务","user_level":6,"activity_step_old":1,"mode_level":4)"},
      {"PraiseComplete", [] { A::PraiseComplete(); }, "activity_complete",
       R"({"activity_name":"好评","user_level":6,"activity_step_old":0)"},
      {"DressEvent", [] { A::DressEvent(2, 3005); }, "item_use", R"({"item_type1":2,"item_uid":3005)"},
      {"ChooseFoodEvent", [] { A::ChooseFoodEvent(0); }, "item_get", R"({"item_id":0)"},
      {"GetMoneyEvent", [] { A::GetMoneyEvent("每日转盘", 300); }, "item_get",
       R"({"item_name":"金钱","item_game":"每日转盘","item_number":300)"},
      {"CostMoneyEvent", [] { A::CostMoneyEvent(1005, 200, 3); }, "item_cost",
       R"({"item_name":"金钱","item_uid":1005,"item_number":200,"item_game":"3")"},
      {"GameStartEvent", [] { A::GameStartEvent(6); }, "game_start",
       R"({"mode_name":"6","user_level":6,"_current_gold":1500,"mode_level":4)"},
      {"GamePKStartEvent", [] { A::GamePKStartEvent(); }, "game_start",
       R"({"mode_name":"7","user_level":6,"_current_gold":1500,"mode_level":1200300)"},
      {"UploadStartLevelEvent", [] { A::UploadStartLevelEvent(true); }, "game_start",
       R"({"mode_level":4,"activity_param1":"1")"},
      {"UploadStartLevelEvent false", [] { A::UploadStartLevelEvent(false); }, "game_start",
       R"({"mode_level":4,"activity_param1":"0")"},
      {"CreateProgressEvent", [] { A::CreateProgressEvent(3, 1006); }, "game_progress",
       R"({"mode_name":"1","user_level":6,"mode_level_progress":3,"model_level_param1":1006,"mode_level_round":2,"mode_level_name":"1")"},
      {"CreateProgressEvent item 0", [] { A::CreateProgressEvent(5, 0); }, "game_progress",
       R"({"mode_name":"1","user_level":6,"mode_level_progress":5,"model_level_param1":0,"mode_level_round":0,"mode_level_name":"1")"},
      {"BakeryProgressEvent", [] { A::BakeryProgressEvent(1, 0); }, "game_progress",
       R"({"mode_name":"2","user_level":6,"mode_level_progress":1,"mode_level_name":"0")"},
      {"PKProgressEvent", [] { A::PKProgressEvent(1, 0); }, "game_progress",
       R"({"mode_name":"3","user_level":6,"mode_level_progress":1,"model_level_param1":0)"},
      {"PizzaProgressEvent", [] { A::PizzaProgressEvent(33, 1006); }, "game_continue",
       R"({"mode_name":"1","user_level":6,"mode_level_progress":33,"model_level_param1":1006,"mode_level_round":2,"mode_level_name":"4")"},
      {"CanteenProgressEvent", [] { A::CanteenProgressEvent(41, 1006); }, "game_continue",
       R"({"mode_name":"2","user_level":6,"mode_level_progress":41,"model_level_param1":1006,"mode_level_round":0,"mode_level_name":"1")"},
      {"CompleteEvent", [] { A::CompleteEvent(9, 2); }, "game_complete",
       R"({"mode_name":"2","user_level":6,"mode_level":4)"},
      {"CompletePKEvent win", [] { A::CompletePKEvent(1); }, "game_complete",
       R"({"mode_name":"4","user_level":6,"mode_level":1200300,"mode_level_answer":"win")"},
      {"CompletePKEvent 2", [] { A::CompletePKEvent(2); }, "game_complete",
       R"({"mode_name":"4","user_level":6,"mode_level":1200300,"mode_level_answer":"lose")"},
      {"PKQuitEvent", [] { A::PKQuitEvent("去打工"); }, "game_quit",
       R"({"mode_name":"PK","mode_level_answer":"去打工")"},
      {"CanteenQuitEvent", [] { A::CanteenQuitEvent("去打工"); }, "game_quit",
       R"({"mode_name":"餐厅","mode_level_answer":"去打工")"},
      {"WorkQuitEvent", [] { A::WorkQuitEvent(); }, "game_quit",
       R"({"mode_name":"打工","mode_level_answer":"离开打工")"},
      {"EatLiveEvent", [] { A::EatLiveEvent(3, "吃播"); }, "game_draw",
       R"({"mode_name":"吃播","user_level":6,"model_level_param1":3)"},
      {"BubbleClickEvent", [] { A::BubbleClickEvent(); }, "game_pause",
       R"({"mode_name":"Quobel直播","user_level":6,"mode_level":4,"_current_gold":1500)"},
      {"SettingEvent", [] { A::SettingEvent("音效", "关闭"); }, "element_use",
       R"({"element_name":"音效","element_type":"关闭")"},
      {"UploadLoadingStartEvent", [] { A::UploadLoadingStartEvent(2, false, true); }, "app_open",
       R"({"count":2,"life_first":false,"day_first":true)"},
      {"UploadLoadingOverEvent 2.5", [] { A::UploadLoadingOverEvent(2.5f); }, "app_home", R"({"_duration":2)"},
      {"UploadLoadingOverEvent 3.5", [] { A::UploadLoadingOverEvent(3.5f); }, "app_home", R"({"_duration":4)"},
      {"UploadLoadingOverEvent 2.6", [] { A::UploadLoadingOverEvent(2.6f); }, "app_home", R"({"_duration":3)"},
      {"UploadRewardAdEvent", [] { A::UploadRewardAdEvent(RewardAdEventType::成功领奖, "多倍结算", 0); },
       "video_success", R"({"video_name":"多倍结算","video_param":"0","mode_level":4)"},
      {"UploadRewardAdEvent show", [] { A::UploadRewardAdEvent(RewardAdEventType::展示按钮, "", 7); }, "video_show",
       R"({"video_name":"","video_param":"7","mode_level":4)"},
      {"UploadRewardAdEvent kind 6", [] { A::UploadRewardAdEvent(static_cast<RewardAdEventType>(6), "x", 1); }, "",
       R"({"video_name":"x","video_param":"1","mode_level":4)"},
      {"UploadInsertAdEvent", [] { A::UploadInsertAdEvent(InsertAdEventType::检查插屏是否可播, "直播结束"); },
       "insert_all", R"({"video_name":"直播结束","mode_level":4)"},
      {"UploadInsertAdEvent nonet", [] { A::UploadInsertAdEvent(InsertAdEventType::无广告, "a"); }, "insert_nonet",
       R"({"video_name":"a","mode_level":4)"},
      {"UploadAdLoadedEvent", [] { A::UploadAdLoadedEvent(ADEventType::RewardedAd, 1.5f); }, "ad_loadsuccess",
       R"({"adzcode":"RewardedAd","_active_duration":1.5)"},
      {"UploadAdLoadfailEvent", [] { A::UploadAdLoadfailEvent(ADEventType::InsertAds, 0.25f); }, "ad_loadfail",
       R"({"adzcode":"InsertAds","_active_duration":0.25)"},
  };
  // Sent empties the records after each call, so every case is judged on its own record and the
  // order of the table does not matter.
  for (const auto& g : table) {
    g.send();
    auto [event, params] = Sent();
    EXPECT_EQ(event, g.event) << g.what;
    // Completes the JSON: {"ui_name":"PK" becomes
    // {"ui_name":"PK","_day":1,"user_day":1,"user_24h":1}. The counters therefore have to come
    // after the event's own keys.
    EXPECT_EQ(params, std::string(g.params) + R"(,"_day":1,"user_day":1,"user_24h":1})") << g.what;
  }
}

TEST_F(AnalyticsControllerTest, AllRemainingEventKindsHaveTheirNames) {
  // Kinds not already sent by the table test above. Closing an ad is named video_fail whether or
  // not a reward was paid.
  const std::pair<RewardAdEventType, const char*> reward[] = {{RewardAdEventType::点击按钮, "video_click"},
                                                              {RewardAdEventType::无广告, "video_noAds"},
                                                              {RewardAdEventType::播放广告, "video_play"},
                                                              {RewardAdEventType::关闭广告, "video_fail"}};
  for (auto& [kind, name] : reward) EXPECT_EQ(EventNameOf(kind), name);
  EXPECT_EQ(EventNameOf(InsertAdEventType::需要播放插屏), "insert_select");
  EXPECT_EQ(EventNameOf(InsertAdEventType::播放广告), "insert_show");
  // A value with no name of its own gives an empty string, not a neighbour's name.
  EXPECT_EQ(EventNameOf(static_cast<InsertAdEventType>(4)), "");
}

TEST_F(AnalyticsControllerTest, SummaryValuesAreReadWhenTheEventIsBuilt) {
  A::GameStartEvent(1);
  // Changed between two identical calls. The first record must keep 1500, the second must show 20
  // and a level of 3 + 2 + 11 = 16, so neither value may be cached from the first event.
  profile->playerMoney = 20;
  profile->pkNum = 11;
  A::GameStartEvent(1);
  auto starts = Events("game_start");
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0]["_current_gold"], 1500);
  EXPECT_EQ(starts[1]["_current_gold"], 20);
  EXPECT_EQ(starts[1]["user_level"], 16);
}

TEST_F(AnalyticsControllerTest, PlayTimeSendsFiveRoundedUpClocksAndResetsThem) {
  // Chosen around the rounding: 0.2 becomes 1, 0 stays 0, 59.5 becomes 60, a whole 1.0 stays 1 and
  // 3.01 becomes 4. Any started second counts in full.
  float times[5] = {0.2f, 0.0f, 59.5f, 1.0f, 3.01f};
  std::copy(times, times + 5, profile->times);
  A::PlayTimeEvent();
  std::vector<std::string> sent;
  for (auto& p : Events("gaming")) sent.push_back(p.dump());
  // The position in times decides the name, so reordering the clocks would put durations under the
  // wrong screen.
  EXPECT_EQ(sent, (std::vector<std::string>{
                      R"({"game_name":"主页","_duration":1,"_day":1,"user_day":1,"user_24h":1})",
                      R"({"game_name":"打工","_duration":0,"_day":1,"user_day":1,"user_24h":1})",
                      R"({"game_name":"Quobel制作","_duration":60,"_day":1,"user_day":1,"user_24h":1})",
                      R"({"game_name":"喝Quobel","_duration":1,"_day":1,"user_day":1,"user_24h":1})",
                      R"({"game_name":"pk","_duration":4,"_day":1,"user_day":1,"user_24h":1})",
                  }));
  // The clocks restart from 0 after sending, otherwise the next call would report the same seconds
  // again.
  for (float t : profile->times) EXPECT_EQ(t, 0.0f);

  // All clocks at 0: still five events, each 0.
  engine::PublisherSdk::ClearRecords();
  A::PlayTimeEvent();
  auto again = Events("gaming");
  ASSERT_EQ(again.size(), 5u);
  for (auto& p : again) EXPECT_EQ(p["_duration"], 0);
  for (float t : profile->times) EXPECT_EQ(t, 0.0f);
}

TEST_F(AnalyticsControllerTest, GenericForms) {
  // A key without a value makes the argument count odd. The whole event is dropped with an error
  // in the log; no partial event goes out.
  A::Event("x", A::EventArgs{"a"});
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error,
                            "[BuriedPoint] Event( string eventID, params object[] args ) Error: args length % 2 != 0"));
  EXPECT_TRUE(Records().empty());

  // Arguments are read as key, value, key, value. The integer key 7 turns into the text "7", while
  // values keep their type, so 1, 0.5 and false stay unquoted.
  A::Event("pairs", A::EventArgs{"n", 1, 7, "seven", "f", 0.5, "b", false});
  EXPECT_EQ(Sent().second, R"({"n":1,"7":"seven","f":0.5,"b":false,"_day":1,"user_day":1,"user_24h":1})");
  // z before a shows that Params keeps the order of insertion and does not sort its keys.
  A::Event("dict", A::Params{{"z", 1}, {"a", "t"}});
  EXPECT_EQ(Sent().second, R"({"z":1,"a":"t","_day":1,"user_day":1,"user_24h":1})");
  A::Event("ui_open", "ui_name", "feedback");
  EXPECT_EQ(Sent(), std::make_pair(std::string("ui_open"),
                                   std::string(R"({"ui_name":"feedback","_day":1,"user_day":1,"user_24h":1})")));
  // Without parameters the event still carries the day counters.
  A::Event("bare");
  EXPECT_EQ(Sent().second, R"({"_day":1,"user_day":1,"user_24h":1})");
}

TEST_F(AnalyticsControllerTest, UserPropertiesGoOutOnePairEach) {
  // json is the complete object here, braces included: user properties go out without the day
  // counters that events get.
  struct Case {
    std::function<void()> set;
    const char* json;
  };
  // The key sent does not always follow from the setter's name: SetDeviceIsPadProperty writes
  // is_system_rooted and SetABTest2GroupProperty writes afcampaign. These strings fix the pairing.
  const Case cases[] = {
      {[] { A::SetDeviceIsPadProperty(1); }, R"({"is_system_rooted":1})"},
      {[] { A::SetDeviceMemorySizeProperty(2); }, R"({"_memory_size":2})"},
      {[] { A::SetCurrentInstallVersionProperty("1.0.0"); }, R"({"_app_version":"1.0.0"})"},
      {[] { A::SetFirstInstallVersionProperty("0.9.0"); }, R"({"_inst_ver":"0.9.0"})"},
      {[] { A::SetTotalGameTimeProperty(3600); }, R"({"_active_duration":3600})"},
      {[] { A::SetCurrentLevelProperty(5); }, R"({"_current_level":5})"},
      {[] { A::SetABTest1GroupProperty("B"); }, R"({"_chnl_ab":"B"})"},
      {[] { A::SetABTest2GroupProperty("c1"); }, R"({"afcampaign":"c1"})"},
      {[] { A::SetAfSourceProperty("organic"); }, R"({"afsource":"organic"})"},
  };
  for (const auto& c : cases) {
    c.set();
    auto records = Records();
    engine::PublisherSdk::ClearRecords();
    // Stops the test before records[0] is read if nothing was sent.
    ASSERT_EQ(records.size(), 1u) << c.json;
    EXPECT_EQ(records[0]["type"], "user_info");
    EXPECT_EQ(records[0]["properties"].dump(), c.json);
  }
}

TEST_F(AnalyticsControllerTest, WithoutAProfileTheSummaryValuesAreZero) {
  // Takes away the profile the fixture installed. The builders must cope with null and send 0 for
  // level, progress and gold, while the day counters stay at 1 because they do not come from the
  // profile.
  A::SetProfile(nullptr);
  A::BubbleClickEvent();
  A::PlayTimeEvent();
  EXPECT_EQ(
      Events("game_pause").at(0).dump(),
      R"({"mode_name":"Quobel直播","user_level":0,"mode_level":0,"_current_gold":0,"_day":1,"user_day":1,"user_24h":1})");
  // The five play time events go out even though there are no clocks to read or reset.
  EXPECT_EQ(Events("gaming").size(), 5u);
}
