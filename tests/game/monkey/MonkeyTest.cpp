// The monkey plays whole games through the real screens: from a fresh or a returning
// player's save, with ads that fill, fail, show or not and close early, it taps and drags
// at random, and after every action the play checks hold. Every so often it stops and the
// scripted player takes over: from whatever the monkey left, it must get back to the main
// screen and play a whole stream within a bounded game time, else the state was a
// soft-lock. A failure prints the seed and the last actions; the seed replays the run.
//
// The fixed seeds run in every build; `make soak SEEDS=N` runs many more, one process each.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "Monkey.h"
#include "PlayChecks.h"
#include "StreamDriver.h"
#include "StreamRoomFixture.h"
#include "engine/LocalizationManager.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "framework/save/EaseUse.h"
#include "framework/save/LocalDataManager.h"
#include "game/progression/GameMainManager.h"
#include "services/platform/AdScript.h"

using namespace testing_support;

namespace {

#if defined(__SANITIZE_ADDRESS__)
#define QUOBEL_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUOBEL_SANITIZED 1
#endif
#endif

// Rounds of the monkey, each followed by the scripted player's stream; one shorter round
// under the sanitizers, which run the same seeds several times slower.
#ifdef QUOBEL_SANITIZED
constexpr int kRounds = 1;
constexpr int kActionsPerRound = 100;
constexpr int kReplayActions = 60;
#else
constexpr int kRounds = 3;
constexpr int kActionsPerRound = 250;
constexpr int kReplayActions = 120;
#endif
// The share of the monkey's turns that the scripted player takes a step in: a round is
// mostly the monkey's, or the two take turns, so that modes are played through to their
// ends (a bakery day, a PK match) while the monkey still acts in every state of them.
constexpr double kNudges[] = {0.15, 0.45};
// The ways on a step of the scripted player chooses between.
constexpr int kNudgeChoices = 8;
// Game time the scripted player may take to get back to the main screen, and then for a
// whole stream.
constexpr double kReturnSeconds = 300;
constexpr double kStreamSeconds = 240;

class MonkeyTest : public StreamRoomTest {
 protected:
  // Plays the seed; empty when every check held, else the report.
  std::string Play(std::uint32_t seed, int rounds = kRounds, int actionsPerRound = kActionsPerRound) {
    seed_ = seed;
    logRead_ = 0;
    actions_ = nudges_ = 0;
    liveness_ = 0;
    screens_.clear();
    Monkey monkey(engine(), seed);
    const std::string failure = Rounds(monkey, rounds, actionsPerRound);
    actions_ = monkey.actions();
    digest_ = monkey.digest();
    gameSeconds_ = engine::Time::time();
    return failure;
  }

  std::string Rounds(Monkey& monkey, int rounds, int actionsPerRound) {
    PlantStart(monkey);
    WriteAdScript(monkey);
    engine::Random::InitState(seed_);
    Boot(monkey.Chance(0.3) ? "zh-Hans" : "en");
    for (int i = 0; i < 600 && !Panels().IsOpenPanel("MainPanel"); ++i) Frame();
    if (!Panels().IsOpenPanel("MainPanel")) return Report(monkey, "the game did not reach its main screen");
    PlayChecks checks(
        engine(), log_, [this] { return AnalyticsLogFrom(logRead_); }, dataDir_.path() / "GlobleData/GlobleData.sav");
    StreamDriver player(engine());
    for (int round = 0; round < rounds; ++round) {
      const double nudges = kNudges[monkey.Uniform(static_cast<int>(std::size(kNudges)))];
      for (int i = 0; i < actionsPerRound; ++i) {
        // Now and then the scripted player takes one step, so that the monkey gets through
        // whole games and plays on in every state of them.
        if (monkey.Chance(nudges)) {
          const int choice = monkey.Uniform(kNudgeChoices);
          monkey.Note("the scripted player takes a step (" + std::to_string(choice) + ") on " +
                      StreamDriver::OpenScreens());
          player.Nudge(choice);
          ++nudges_;
        } else {
          monkey.Act();
        }
        for (const std::string& screen : StreamDriver::OpenScreenNames()) screens_.insert(screen);
        if (std::string problems = checks.Check(); !problems.empty())
          return Report(monkey, "after the last action:\n" + problems);
      }
      monkey.Note("-- the scripted player takes over");
      const long start = player.frames();
      if (!player.ReturnToMainScreen(kReturnSeconds)) return Report(monkey, "soft-lock: " + player.failure());
      const long back = player.frames();
      if (!player.PlayNextStream())
        return Report(monkey, "soft-lock: no whole stream from the main screen: " + player.failure());
      if (player.frames() - back > static_cast<long>(kStreamSeconds * 60))
        return Report(monkey, "the stream took " + std::to_string((player.frames() - back) / 60) + " s");
      if (std::string problems = checks.Check(); !problems.empty())
        return Report(monkey, "after the scripted player:\n" + problems);
      monkey.Note("-- the monkey again, after " + std::to_string((player.frames() - start) / 60) +
                  " s of the scripted player");
      liveness_ += player.frames() - start;
    }
    return {};
  }

  // A fresh player, or one who comes back at a level where the modes are open.
  void PlantStart(Monkey& monkey) {
    const int kind = monkey.Uniform(4);
    if (kind == 0) return;
    const int level = kind == 1 ? 2 + monkey.Uniform(2) : 4 + monkey.Uniform(3);
    const int streams = 1 + monkey.Uniform(7);
    const int coins = monkey.Uniform(kind == 3 ? 20000 : 3000);
    PlantSave([=] {
      KorvoSDK::EaseUse::SetGlobleData("SaveLiveLevel", level);
      KorvoSDK::EaseUse::SetGlobleData("SaveLiveNum", streams);
      KorvoSDK::EaseUse::SetGlobleData("SaveCreateTeaNum", streams);
      KorvoSDK::EaseUse::SetGlobleData("SavePlayerMoney", coins);
    });
  }

  // What the stand-in ad SDKs answer in this run: loads that fail now and then, shows that
  // fail to display, end without a reward or wait for their close button.
  void WriteAdScript(Monkey& monkey) {
    auto kind = [&monkey](bool rewarded) {
      nlohmann::json loads = nlohmann::json::array(), shows = nlohmann::json::array();
      if (monkey.Chance(0.5))
        loads.push_back({{"fill", false}, {"times", 1 + monkey.Uniform(4)}, {"delay", monkey.Real(0.1, 2)}});
      if (monkey.Chance(0.2)) loads.push_back({{"ready", false}, {"times", 1}});
      loads.push_back({{"delay", monkey.Real(0.1, 3)}});
      for (int i = monkey.Uniform(4); i > 0; --i) {
        switch (monkey.Uniform(3)) {
          case 0: shows.push_back({{"display", false}, {"times", 1}}); break;
          case 1: shows.push_back({{"reward", !rewarded || monkey.Chance(0.5)}, {"times", 1}}); break;
          default:
            shows.push_back(
                {{"closeAfter", nullptr}, {"rewardAfter", monkey.Real(0.5, 3)}, {"times", 1 + monkey.Uniform(2)}});
            break;
        }
      }
      nlohmann::json last = {{"rewardAfter", monkey.Real(0.5, 3)}};
      last["closeAfter"] = monkey.Chance(0.3) ? nlohmann::json(nullptr) : nlohmann::json(monkey.Real(3.1, 6));
      shows.push_back(last);
      return nlohmann::json{{"loads", loads}, {"shows", shows}};
    };
    nlohmann::json script = {
        {"initDelay", monkey.Real(0.1, 2)}, {"rewarded", kind(true)}, {"interstitial", kind(false)}};
    std::ofstream(dataDir_.path() / AdScript::kFileName) << script.dump(2);
  }

  std::string Report(const Monkey& monkey, const std::string& what) const {
    char time[32];
    std::snprintf(time, sizeof time, "%.1f", engine::Time::time());
    return "monkey seed " + std::to_string(seed_) + ", action " + std::to_string(monkey.actions()) + ", game time " +
           time + " s: " + what + "\non screen: " + StreamDriver::OpenScreens() + "\nthe last actions:\n" +
           monkey.History() + "replay: cd build/bin && QUOBEL_MONKEY_SEED=" + std::to_string(seed_) +
           " ./monkey_tests --gtest_filter=MonkeyTest.SoakSeed\n";
  }

  std::uint32_t seed_ = 0;
  std::streamoff logRead_ = 0;
  int actions_ = 0, nudges_ = 0;
  long liveness_ = 0;
  double gameSeconds_ = 0;
  std::uint64_t digest_ = 0;
  // The screens the monkey found itself on.
  std::set<std::string> screens_;
};

class MonkeySeeds : public MonkeyTest, public testing::WithParamInterface<std::uint32_t> {};

TEST_P(MonkeySeeds, PlaysWithoutStrandingCheatingOrLosingAnything) {
  if (const std::string failure = Play(GetParam()); !failure.empty()) ADD_FAILURE() << failure;
}

// A fixed set for every build; the seeds of faults it found stay in it.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySeeds, testing::Range(1u, 13u),
                         [](const auto& seed) { return std::to_string(seed.param); });

// What a run leaves: the player's state as the next launch reads it.
std::string PlayerState() {
  auto& p = GameMainManager::Instance();
  nlohmann::json state = {
      {"coins", p.PlayerMoney()},   {"flying", p.LateAddMoney()}, {"level", p.LiveLevel()}, {"exp", p.CurrentExp()},
      {"streams", p.LiveNum()},     {"unlocked", p.UnlockList()}, {"dress", p.DressList()}, {"pk", p.PKNum()},
      {"bakery", p.BakeryWorkNum()}};
  return state.dump();
}

// A seed replays its run: the same actions in the same states, the same player at the end.
TEST_F(MonkeyTest, ASeedReplaysTheSameRun) {
  const std::string first = Play(5, 1, kReplayActions);
  const std::uint64_t digest = digest_;
  const std::string state = PlayerState();
  StartOver();
  const std::string second = Play(5, 1, kReplayActions);
  EXPECT_EQ(first, second);
  EXPECT_EQ(digest_, digest);
  EXPECT_EQ(PlayerState(), state);
}

// One seed of the soak (make soak), from QUOBEL_MONKEY_SEED; it prints a figures line.
TEST_F(MonkeyTest, SoakSeed) {
  const char* seed = std::getenv("QUOBEL_MONKEY_SEED");
  if (!seed) GTEST_SKIP() << "QUOBEL_MONKEY_SEED is not set";
  const std::string failure = Play(static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10)));
  std::string screens;
  for (const std::string& screen : screens_) screens += " " + screen;
  std::printf(
      "monkey seed %s: %s, %d actions and %d steps of the scripted player, %.0f s of game time, %.0f s of it the "
      "scripted player's after rounds; the monkey on:%s\n",
      seed, failure.empty() ? "ok" : "FAILED", actions_, nudges_, gameSeconds_, static_cast<double>(liveness_) / 60,
      screens.c_str());
  if (!failure.empty()) ADD_FAILURE() << failure;
}

}  // namespace
