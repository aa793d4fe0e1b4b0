/*
 * Answers the analytics facade by forwarding each call to GameMainManager, fetched anew every time
 * so that no reference to an old profile is kept. Clock maps a PlayClock to the profile's own
 * float, and reading and writing share that one mapping.
 */
#include "game/progression/ProfileAnalytics.h"

#include "game/progression/GameMainManager.h"

namespace {

GameMainManager& Profile() { return GameMainManager::Instance(); }

float& Clock(PlayClock clock) {
  auto& p = Profile();
  switch (clock) {
    case PlayClock::Main: return p.mainTime;
    case PlayClock::Work: return p.workTime;
    case PlayClock::Create: return p.createTime;
    case PlayClock::Drink: return p.drinkTime;
    // PK leaves the switch for the final return, which also gives a result for a value outside the
    // enumerators.
    case PlayClock::PK: break;
  }
  return p.pkTime;
}

}  // namespace

int ProfileAnalytics::CreateTeaNum() const { return Profile().CreateTeaNum(); }
int ProfileAnalytics::BakeryWorkNum() const { return Profile().BakeryWorkNum(); }
int ProfileAnalytics::PKNum() const { return Profile().PKNum(); }
int ProfileAnalytics::CompleteGameNum() const { return Profile().CompleteGameNum(); }
int ProfileAnalytics::PlayerMoney() const { return Profile().PlayerMoney(); }
int ProfileAnalytics::GetPkSceneId() const { return Profile().GetPkSceneId(); }
float ProfileAnalytics::PlayTime(PlayClock clock) const { return Clock(clock); }
// Replaces the stored time and does not add to it, so the caller passes the new total.
void ProfileAnalytics::SetPlayTime(PlayClock clock, float seconds) { Clock(clock) = seconds; }
