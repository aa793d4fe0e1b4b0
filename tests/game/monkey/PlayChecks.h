#pragma once
// What must hold after every action of a player, whatever the action: nothing logged an
// error or threw; coins and experience never go negative; every change of the player's
// coins (the balance plus the coins still flying to it) is one the analytics log reports as
// a coin event, so nothing is paid twice or lost; and the save file that focus loss writes
// reads back as the profile in memory.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EngineTest.h"
#include "engine/Engine.h"

namespace testing_support {

class PlayChecks {
 public:
  // `newEvents` answers the analytics events logged since it was last called.
  PlayChecks(engine::Engine& engine, const LogCapture& log, std::function<std::vector<nlohmann::json>()> newEvents,
             std::filesystem::path saveFile);

  // Empty when all holds, else what does not.
  std::string Check();
  // The coins the log accounts for: the balance at the start and every coin event since.
  long expectedCoins() const { return expectedCoins_; }

 private:
  std::string CheckLog();
  std::string CheckProfile() const;
  std::string CheckCoins();
  std::string CheckSave();

  engine::Engine& engine_;
  const LogCapture& log_;
  std::function<std::vector<nlohmann::json>()> newEvents_;
  std::filesystem::path saveFile_;
  std::size_t logSeen_ = 0;
  long expectedCoins_ = 0;
};

}  // namespace testing_support
