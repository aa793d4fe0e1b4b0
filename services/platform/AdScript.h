#pragma once
// What the stand-in ad SDKs answer: a script of fills, failures, revenues, ready flags,
// display failures, rewards and closings. Players and testers write it as "ad_script.json"
// in the data folder (docs/ads.md has the format); tests build one in code or from text.
// Without a script every load fills after a short delay and every show plays and rewards.
#include <optional>
#include <string>
#include <vector>

struct AdScript {
  // One answer to a load request. A rule with a unit answers only for that unit; `times`
  // limits how often it answers (0: for ever); rules are tried in order.
  struct Load {
    std::string unit;
    int times = 0;
    bool fill = true;
    double delay = 0.5;      // seconds until the answer
    double revenue = 0.005;  // US dollars per impression
    std::string network = "StandInNetwork";
    bool ready = true;                   // the SDK calls the loaded ad ready to show
    std::optional<double> expiresAfter;  // seconds after the fill when it stops being ready
    int errorCode = 204;                 // of a failure ("no fill")
  };
  // One answer to a show.
  struct Show {
    std::string unit;
    int times = 0;
    bool display = true;                   // false: the display fails
    bool reward = true;                    // rewarded ads: the reward comes while it plays
    double rewardAfter = 2;                // seconds on screen until the reward
    std::optional<double> closeAfter = 4;  // closes by itself; none: only the close button
  };
  struct Kind {
    std::vector<Load> loads;
    std::vector<Show> shows;
  };

  double initDelay = 0.5;  // until the SDK reports itself ready
  Kind rewarded, interstitial, appOpen, inGame;

  static constexpr const char* kFileName = "ad_script.json";

  // Throws std::runtime_error naming what is wrong.
  static AdScript Parse(const std::string& text);
  // The data folder's script, else the default; a broken file is logged and ignored.
  static AdScript ForThisRun();
};

// Picks the answers of one kind in script order, counting the limited ones.
class AdScriptPlayer {
 public:
  explicit AdScriptPlayer(AdScript::Kind kind) : kind_(std::move(kind)) {}
  AdScript::Load NextLoad(const std::string& unit);
  AdScript::Show NextShow(const std::string& unit);

 private:
  template <class Rule>
  static Rule Next(std::vector<Rule>& rules, std::vector<int>& used, const std::string& unit);
  AdScript::Kind kind_;
  std::vector<int> loadsUsed_, showsUsed_;
};
