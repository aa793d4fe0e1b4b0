/*
 * Turns game actions into analytics events and user properties. A builder reads the profile where
 * it needs summary values, fills an ordered JSON object and passes it to an Event overload, which
 * hands it to HalcyController::OnNewEvent. User properties take a shorter path, straight to
 * HalcyController::FlushCurrentUserInfo. The profile pointer is the shared state; SetProfile has
 * to run first, because until then the values taken from it are sent as 0.
 */
#include "services/analytics/AnalyticsController.h"

#include <cmath>
#include <mutex>

#include "config/GameTableManager.h"
#include "engine/Log.h"
#include "services/halcy/HalcyController.h"

namespace {
// Guards the pointer below, not the profile's contents, so reading values through it is not
// serialised by this lock.
std::mutex g_profileMutex;
std::shared_ptr<AnalyticsProfile> g_profile;

// A string key is taken as it is, because dump() would add quotes to it; other key types become
// their JSON text, so 5 gives "5".
std::string KeyText(const nlohmann::ordered_json& key) { return key.is_string() ? key.get<std::string>() : key.dump(); }
}  // namespace

// The assignment drops the old profile while the lock is held. If that was the last reference, its
// destructor runs here and must not call back into Profile(), since std::mutex cannot be locked
// twice by one thread. A null pointer is accepted and brings the zero values back.
void AnalyticsController::SetProfile(std::shared_ptr<AnalyticsProfile> profile) {
  std::lock_guard<std::mutex> lock(g_profileMutex);
  g_profile = std::move(profile);
}

// Returns a copy of the pointer, so the caller's profile stays alive even if SetProfile replaces
// it meanwhile.
std::shared_ptr<AnalyticsProfile> AnalyticsController::Profile() {
  std::lock_guard<std::mutex> lock(g_profileMutex);
  return g_profile;
}

// Adds three activity counters: 4 teas, 3 bakery shifts and 2 PK games give level 9.
int AnalyticsController::GetUserLevel() {
  auto p = Profile();
  return p ? p->CreateTeaNum() + p->BakeryWorkNum() + p->PKNum() : 0;
}

// The mode level is the number of completed games; the two PK events send the scene id under the
// same key instead.
int AnalyticsController::GetModeLevel() {
  auto p = Profile();
  return p ? p->CompleteGameNum() : 0;
}

int AnalyticsController::GetCurrentGold() {
  auto p = Profile();
  return p ? p->PlayerMoney() : 0;
}

// Item 0 answers 0 without a table lookup, and so does any item while the step table is not
// loaded.
int AnalyticsController::StepRound(int itemId) {
  if (itemId == 0) return 0;
  auto& tables = GameTableManager::Instance();
  return tables.stepTaskConfig ? tables.stepTaskConfig->GetDayunlock(itemId) : 0;
}

// ---- generic forms -----------------------------------------------------------------------

void AnalyticsController::Event(const std::string& eventId, const EventArgs& args) {
  // The loop below reads args[i + 1], so an odd list would run past the end; it is logged and
  // nothing is sent. An empty list passes.
  if (args.size() % 2 != 0) {
    engine::Log::Error("[BuriedPoint] Event( string eventID, params object[] args ) Error: args length % 2 != 0");
    return;
  }
  // Starts as an explicit object, so an empty list is sent as {} and not as null.
  Params params = Params::object();
  // Pairs keep their order: {"video_name", "x", "mode_level", 3} becomes two members, video_name
  // first. A repeated key keeps its first position and takes the last value.
  for (std::size_t i = 0; i < args.size(); i += 2) params[KeyText(args[i])] = args[i + 1];
  HalcyController::OnNewEvent(eventId, std::move(params));
}

// The builders that fill a Params object themselves end here; it goes on unchanged.
void AnalyticsController::Event(const std::string& eventId, const Params& params) {
  HalcyController::OnNewEvent(eventId, params);
}

void AnalyticsController::Event(const std::string& eventId, const std::string& key, const Params& value) {
  HalcyController::OnNewEvent(eventId, key, value);
}

void AnalyticsController::Event(const std::string& eventId) { HalcyController::OnNewEvent(eventId); }

// ---- events ------------------------------------------------------------------------------

void AnalyticsController::OpenUIEvent(const std::string& uiName) {
  // A default Params is null and turns into an object at the first keyed assignment. Members are
  // sent in the order they are assigned, so moving these lines in any builder changes the payload.
  Params p;
  p["ui_name"] = uiName;
  Event("ui_open", p);
}

// Four builders share "activity_complete", and activity_name alone says which activity it was, so
// its text must stay distinct.
void AnalyticsController::BubbleTaskComplete(int step) {
  Params p;
  p["activity_name"] = "愿望";
  p["user_level"] = GetUserLevel();
  p["activity_step_old"] = step;
  p["mode_level"] = GetModeLevel();
  Event("activity_complete", p);
}

// Carries no mode_level, unlike the wish and daily task events.
void AnalyticsController::LifeTaskComplete(int step) {
  Params p;
  p["activity_name"] = "生涯任务";
  p["user_level"] = GetUserLevel();
  p["activity_step_old"] = step;
  Event("activity_complete", p);
}

void AnalyticsController::DailyTaskComplete(int step) {
  Params p;
  p["activity_name"] = "任务";
  p["user_level"] = GetUserLevel();
  p["activity_step_old"] = step;
  p["mode_level"] = GetModeLevel();
  Event("activity_complete", p);
}

// Praise has no steps, so the step is a constant 0.
void AnalyticsController::PraiseComplete() {
  Params p;
  p["activity_name"] = "好评";
  p["user_level"] = GetUserLevel();
  p["activity_step_old"] = 0;
  Event("activity_complete", p);
}

void AnalyticsController::DressEvent(int dressType, int dressId) {
  Params p;
  p["item_type1"] = dressType;
  p["item_uid"] = dressId;
  Event("item_use", p);
}

// Shares "item_get" with GetMoneyEvent: food is identified by item_id, money by item_name and its
// source.
void AnalyticsController::ChooseFoodEvent(int foodId) {
  Params p;
  p["item_id"] = foodId;
  Event("item_get", p);
}

void AnalyticsController::GetMoneyEvent(const std::string& source, int amount) {
  Params p;
  p["item_name"] = "金钱";
  p["item_game"] = source;
  p["item_number"] = amount;
  Event("item_get", p);
}

// The slot goes out as text while item and price stay numbers; the value types are part of the
// format.
void AnalyticsController::CostMoneyEvent(int itemId, int price, int slotId) {
  Params p;
  p["item_name"] = "金钱";
  p["item_uid"] = itemId;
  p["item_number"] = price;
  p["item_game"] = std::to_string(slotId);
  Event("item_cost", p);
}

// The mode is sent as text, so mode 3 becomes "3".
void AnalyticsController::GameStartEvent(int mode) {
  Params p;
  p["mode_name"] = std::to_string(mode);
  p["user_level"] = GetUserLevel();
  p["_current_gold"] = GetCurrentGold();
  p["mode_level"] = GetModeLevel();
  Event("game_start", p);
}

// Takes mode_level from the PK scene and not from GetModeLevel, hence the profile is fetched here
// and checked for null.
void AnalyticsController::GamePKStartEvent() {
  auto profile = Profile();
  Params p;
  p["mode_name"] = "7";
  p["user_level"] = GetUserLevel();
  p["_current_gold"] = GetCurrentGold();
  p["mode_level"] = profile ? profile->GetPkSceneId() : 0;
  Event("game_start", p);
}

void AnalyticsController::UploadStartLevelEvent(bool flag) {
  // EventArgs is spelled out because a bare braced list could also form a Params value. The flag
  // is sent as the text "1" or "0".
  Event("game_start", EventArgs{"mode_level", GetModeLevel(), "activity_param1", flag ? "1" : "0"});
}

// The item is sent twice over: as its id, and as the unlock day that StepRound finds for it.
void AnalyticsController::CreateProgressEvent(int step, int itemId) {
  Params p;
  p["mode_name"] = "1";
  p["user_level"] = GetUserLevel();
  p["mode_level_progress"] = step;
  p["model_level_param1"] = itemId;
  p["mode_level_round"] = StepRound(itemId);
  p["mode_level_name"] = "1";
  Event("game_progress", p);
}

void AnalyticsController::BakeryProgressEvent(int result, int flag) {
  Params p;
  p["mode_name"] = "2";
  p["user_level"] = GetUserLevel();
  p["mode_level_progress"] = result;
  p["mode_level_name"] = std::to_string(flag);
  Event("game_progress", p);
}

void AnalyticsController::PKProgressEvent(int step, int value) {
  Params p;
  p["mode_name"] = "3";
  p["user_level"] = GetUserLevel();
  p["mode_level_progress"] = step;
  p["model_level_param1"] = value;
  Event("game_progress", p);
}

// Has the same mode_name as CreateProgressEvent; the event name and mode_level_name "4" set the
// two apart.
void AnalyticsController::PizzaProgressEvent(int step, int itemId) {
  Params p;
  p["mode_name"] = "1";
  p["user_level"] = GetUserLevel();
  p["mode_level_progress"] = step;
  p["model_level_param1"] = itemId;
  p["mode_level_round"] = StepRound(itemId);
  p["mode_level_name"] = "4";
  Event("game_continue", p);
}

// The round is a fixed 0 here, with no table lookup for the item.
void AnalyticsController::CanteenProgressEvent(int step, int itemId) {
  Params p;
  p["mode_name"] = "2";
  p["user_level"] = GetUserLevel();
  p["mode_level_progress"] = step;
  p["model_level_param1"] = itemId;
  p["mode_level_round"] = 0;
  p["mode_level_name"] = "1";
  Event("game_continue", p);
}

// GetModeLevel is read at the time of the call, so whether the game just finished is counted
// depends on the profile being updated before or after it.
void AnalyticsController::CompleteEvent(int /*count*/, int mode) {
  Params p;
  p["mode_name"] = std::to_string(mode);
  p["user_level"] = GetUserLevel();
  p["mode_level"] = GetModeLevel();
  Event("game_complete", p);
}

// Only a result of 1 counts as a win; every other value, 0 included, is sent as "lose".
void AnalyticsController::CompletePKEvent(int result) {
  auto profile = Profile();
  Params p;
  p["mode_name"] = "4";
  p["user_level"] = GetUserLevel();
  p["mode_level"] = profile ? profile->GetPkSceneId() : 0;
  p["mode_level_answer"] = result == 1 ? "win" : "lose";
  Event("game_complete", p);
}

void AnalyticsController::PKQuitEvent(const std::string& answer) {
  Params p;
  p["mode_name"] = "PK";
  p["mode_level_answer"] = answer;
  Event("game_quit", p);
}

void AnalyticsController::CanteenQuitEvent(const std::string& answer) {
  Params p;
  p["mode_name"] = "餐厅";
  p["mode_level_answer"] = answer;
  Event("game_quit", p);
}

void AnalyticsController::WorkQuitEvent() {
  Params p;
  p["mode_name"] = "打工";
  p["mode_level_answer"] = "离开打工";
  Event("game_quit", p);
}

void AnalyticsController::EatLiveEvent(int phase, const std::string& modeName) {
  Params p;
  p["mode_name"] = modeName;
  p["user_level"] = GetUserLevel();
  p["model_level_param1"] = phase;
  Event("game_draw", p);
}

void AnalyticsController::BubbleClickEvent() {
  Params p;
  p["mode_name"] = "Quobel直播";
  p["user_level"] = GetUserLevel();
  p["mode_level"] = GetModeLevel();
  p["_current_gold"] = GetCurrentGold();
  Event("game_pause", p);
}

// Sends all five clocks first and resets them in a second pass. Without a profile the five events
// still go out, with duration 0.
void AnalyticsController::PlayTimeEvent() {
  struct Clock {
    const char* name;
    PlayClock clock;
  };
  // The order of this table is the order in which the events are sent.
  static constexpr Clock kClocks[] = {
      {"主页", PlayClock::Main},      {"打工", PlayClock::Work}, {"Quobel制作", PlayClock::Create},
      {"喝Quobel", PlayClock::Drink}, {"pk", PlayClock::PK},
  };
  auto profile = Profile();
  for (const auto& c : kClocks) {
    Params p;
    p["game_name"] = c.name;
    // Rounds up to whole seconds: 0.2 becomes 1, 61.0 stays 61, and an unused clock stays 0.
    p["_duration"] = profile ? static_cast<int>(std::ceil(profile->PlayTime(c.clock))) : 0;
    Event("gaming", p);
  }
  // Time already reported must not be counted again in the next round.
  if (profile)
    for (const auto& c : kClocks) profile->SetPlayTime(c.clock, 0.0f);
}

void AnalyticsController::SettingEvent(const std::string& elementName, const std::string& elementType) {
  Params p;
  p["element_name"] = elementName;
  p["element_type"] = elementType;
  Event("element_use", p);
}

// The two flags stay JSON booleans here, unlike the "1" and "0" of UploadStartLevelEvent.
void AnalyticsController::UploadLoadingStartEvent(int count, bool lifeFirst, bool dayFirst) {
  Params p;
  p["count"] = count;
  p["life_first"] = lifeFirst;
  p["day_first"] = dayFirst;
  Event("app_open", p);
}

void AnalyticsController::UploadLoadingOverEvent(float seconds) {
  // Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4): the default rounding mode.
  Event("app_home", EventArgs{"_duration", static_cast<int>(std::nearbyint(seconds))});
}

// The parameter is turned into text while mode_level stays a number.
void AnalyticsController::UploadRewardAdEvent(RewardAdEventType kind, const std::string& videoName, int videoParam) {
  Event(std::string(EventNameOf(kind)),
        EventArgs{"video_name", videoName, "video_param", std::to_string(videoParam), "mode_level", GetModeLevel()});
}

void AnalyticsController::UploadInsertAdEvent(InsertAdEventType kind, const std::string& videoName) {
  Event(std::string(EventNameOf(kind)), EventArgs{"video_name", videoName, "mode_level", GetModeLevel()});
}

// The duration keeps its fraction, unlike the rounded one of UploadLoadingOverEvent.
void AnalyticsController::UploadAdLoadedEvent(ADEventType adType, float seconds) {
  Event("ad_loadsuccess",
        EventArgs{"adzcode", std::string(KorvoSDK::EnumMemberName(adType)), "_active_duration", seconds});
}

// Has the same members as the success event, so only the event name tells the outcome.
void AnalyticsController::UploadAdLoadfailEvent(ADEventType adType, float seconds) {
  Event("ad_loadfail",
        EventArgs{"adzcode", std::string(KorvoSDK::EnumMemberName(adType)), "_active_duration", seconds});
}

// ---- user properties ---------------------------------------------------------------------

void AnalyticsController::SetDeviceIsPadProperty(int isPad) {
  HalcyController::FlushCurrentUserInfo("is_system_rooted", isPad);
}
void AnalyticsController::SetDeviceMemorySizeProperty(int gigabytes) {
  HalcyController::FlushCurrentUserInfo("_memory_size", gigabytes);
}
void AnalyticsController::SetCurrentInstallVersionProperty(const std::string& version) {
  HalcyController::FlushCurrentUserInfo("_app_version", version);
}
void AnalyticsController::SetFirstInstallVersionProperty(const std::string& version) {
  HalcyController::FlushCurrentUserInfo("_inst_ver", version);
}
void AnalyticsController::SetTotalGameTimeProperty(int seconds) {
  HalcyController::FlushCurrentUserInfo("_active_duration", seconds);
}
void AnalyticsController::SetCurrentLevelProperty(int level) {
  HalcyController::FlushCurrentUserInfo("_current_level", level);
}
void AnalyticsController::SetABTest1GroupProperty(const std::string& group) {
  HalcyController::FlushCurrentUserInfo("_chnl_ab", group);
}
// The group travels under "afcampaign" and that of test 1 under "_chnl_ab"; look for the values by
// key, not by method name.
void AnalyticsController::SetABTest2GroupProperty(const std::string& group) {
  HalcyController::FlushCurrentUserInfo("afcampaign", group);
}
void AnalyticsController::SetAfSourceProperty(const std::string& source) {
  HalcyController::FlushCurrentUserInfo("afsource", source);
}
