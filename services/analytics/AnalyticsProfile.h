#pragma once
// What the analytics facade reads from the player profile (and the play-time clocks it
// resets). The game's profile provides it at start-up; without one every value reads 0.

enum class PlayClock {
  Main,    // main screen
  Work,    // bakery
  Create,  // making food
  Drink,   // eating show
  PK,
};

class AnalyticsProfile {
 public:
  virtual ~AnalyticsProfile() = default;

  virtual int CreateTeaNum() const = 0;
  virtual int BakeryWorkNum() const = 0;
  virtual int PKNum() const = 0;
  virtual int CompleteGameNum() const = 0;
  virtual int PlayerMoney() const = 0;
  virtual int GetPkSceneId() const = 0;
  // Seconds on one play-time clock.
  virtual float PlayTime(PlayClock clock) const = 0;
  virtual void SetPlayTime(PlayClock clock, float seconds) = 0;
};
