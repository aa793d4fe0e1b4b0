#pragma once
// The player profile as the analytics facade reads it: counters, coins, the PK scene and
// the play-time clocks of whichever profile is current.
#include "services/analytics/AnalyticsProfile.h"

class ProfileAnalytics : public AnalyticsProfile {
 public:
  int CreateTeaNum() const override;
  int BakeryWorkNum() const override;
  int PKNum() const override;
  int CompleteGameNum() const override;
  int PlayerMoney() const override;
  int GetPkSceneId() const override;
  float PlayTime(PlayClock clock) const override;
  void SetPlayTime(PlayClock clock, float seconds) override;
};
