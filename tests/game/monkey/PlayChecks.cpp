#include "PlayChecks.h"

#include <fstream>
#include <sstream>

#include "engine/SaveFile.h"
#include "framework/SingleTon.h"
#include "framework/save/GameSaveClass.h"
#include "framework/save/LocalDataManager.h"
#include "game/progression/GameMainManager.h"

namespace testing_support {

namespace {

constexpr const char* kCoins = "金钱";
// Errors the service layer logs for an outside failure that the game answers: an ad asked
// for while none loaded (the player sees the no-ad tip), a request to the maker's server
// that failed (this build has no server; the feedback form says it could not send).
constexpr const char* kOutsideFailures[] = {"广告缓存池中没有广告", "post request error", "post error,url:"};

bool OutsideFailure(const std::string& text) {
  for (const char* known : kOutsideFailures)
    if (text.starts_with(known)) return true;
  return false;
}

long Coins() {
  auto& profile = GameMainManager::Instance();
  return static_cast<long>(profile.PlayerMoney()) + profile.LateAddMoney();
}

// What a coin event changes the player's coins by; 0 for every other event.
long CoinChange(const nlohmann::json& record) {
  if (record.value("type", "") != "event" || !record.contains("params")) return 0;
  const auto& params = record["params"];
  if (!params.is_object() || params.value("item_name", "") != kCoins || !params.contains("item_number")) return 0;
  const long amount = params["item_number"].get<long>();
  const std::string event = record.value("event", "");
  return event == "item_get" ? amount : event == "item_cost" ? -amount : 0;
}

template <class T>
std::string Differs(const char* key, const T& onDisk, const T& inMemory) {
  if (onDisk == inMemory) return {};
  std::ostringstream out;
  out << key << " reads back as " << nlohmann::json(onDisk).dump() << ", the profile holds "
      << nlohmann::json(inMemory).dump() << "\n";
  return out.str();
}

}  // namespace

PlayChecks::PlayChecks(engine::Engine& engine, const LogCapture& log,
                       std::function<std::vector<nlohmann::json>()> newEvents, std::filesystem::path saveFile)
    : engine_(engine), log_(log), newEvents_(std::move(newEvents)), saveFile_(std::move(saveFile)) {
  for (auto& record : newEvents_()) (void)record;  // what came before is the starting state
  logSeen_ = log_.records().size();
  expectedCoins_ = Coins();
}

std::string PlayChecks::Check() { return CheckLog() + CheckProfile() + CheckCoins() + CheckSave(); }

std::string PlayChecks::CheckLog() {
  std::string out;
  const auto& records = log_.records();
  for (; logSeen_ < records.size(); ++logSeen_)
    if (records[logSeen_].level >= engine::LogLevel::Error && !OutsideFailure(records[logSeen_].text))
      out += std::string(engine::Log::LevelName(records[logSeen_].level)) + " logged: " + records[logSeen_].text + "\n";
  return out;
}

std::string PlayChecks::CheckProfile() const {
  auto& profile = GameMainManager::Instance();
  std::string out;
  if (profile.PlayerMoney() < 0) out += "the coins went negative: " + std::to_string(profile.PlayerMoney()) + "\n";
  if (profile.LateAddMoney() < 0)
    out += "the coins in flight went negative: " + std::to_string(profile.LateAddMoney()) + "\n";
  if (profile.CurrentExp() < 0) out += "the experience went negative: " + std::to_string(profile.CurrentExp()) + "\n";
  if (profile.LiveLevel() < 1) out += "the level fell below 1: " + std::to_string(profile.LiveLevel()) + "\n";
  return out;
}

std::string PlayChecks::CheckCoins() {
  // A gain goes into the pot of flying coins with its event and lands in the balance
  // later, so their sum moves exactly with the events.
  for (auto& record : newEvents_()) expectedCoins_ += CoinChange(record);
  const long coins = Coins();
  if (coins == expectedCoins_) return {};
  const std::string out = "the coins are " + std::to_string(coins) + " but the coin events account for " +
                          std::to_string(expectedCoins_) + " (" +
                          (coins > expectedCoins_ ? "paid without an event" : "taken without an event") + ")\n";
  // Once reported, the next action is judged on its own.
  expectedCoins_ = coins;
  return out;
}

std::string PlayChecks::CheckSave() {
  engine_.SetFocus(false);
  engine_.SetFocus(true);
  auto& store = KorvoSDK::SingleTon<KorvoSDK::LocalDataManager>::Instance();
  const engine::SaveFile disk = engine::SaveFile::Open(saveFile_);
  std::string out;
  if (store.globleFile && disk.ToText() != store.globleFile->ToText())
    out += "the save file on disk differs from the one in memory\n";
  // What the next launch would read (absent keys take the profile's defaults).
  using K = KorvoSDK::GameSaveClass;
  auto& p = GameMainManager::Instance();
  out += Differs(K::SavePlayerMoney, disk.Load(K::SavePlayerMoney, 0), p.PlayerMoney());
  out += Differs(K::SaveLateAddMoney, disk.Load(K::SaveLateAddMoney, 0), p.LateAddMoney());
  out += Differs(K::SaveLiveLevel, disk.Load(K::SaveLiveLevel, 1), p.LiveLevel());
  out += Differs(K::SaveExp, disk.Load(K::SaveExp, 0), p.CurrentExp());
  out += Differs(K::SaveCompleteGameNum, disk.Load(K::SaveCompleteGameNum, 0), p.CompleteGameNum());
  out += Differs(K::SaveUnlockList, disk.Load(K::SaveUnlockList, std::vector<int>{}), p.UnlockList());
  out += Differs(K::SaveDressList, disk.Load(K::SaveDressList, std::vector<int>{}), p.DressList());
  out += Differs(K::SaveLiveNum, disk.Load(K::SaveLiveNum, 0), p.LiveNum());
  out += Differs(K::SaveCreateTeaNum, disk.Load(K::SaveCreateTeaNum, 0), p.CreateTeaNum());
  out += Differs(K::SavePlayBakeryNum, disk.Load(K::SavePlayBakeryNum, 0), p.PlayCreateTimes());
  out += Differs(K::SaveBakeryWorkNum, disk.Load(K::SaveBakeryWorkNum, 0), p.BakeryWorkNum());
  out += Differs(K::SaveHasPraised, disk.Load(K::SaveHasPraised, false), p.HasPraised());
  out += Differs(K::SaveFoodIndex, disk.Load(K::SaveFoodIndex, 0), p.FoodIndex());
  out += Differs(K::SaveOtherConfigId, disk.Load(K::SaveOtherConfigId, 1), p.OtherConfigId());
  out += Differs(K::SavePkNum, disk.Load(K::SavePkNum, 0), p.PKNum());
  out += Differs(K::SaveKiromaSeeAdsNum, disk.Load(K::SaveKiromaSeeAdsNum, 0), p.KiromaSeeAdsNum());
  out += Differs(K::SavePkGiftNum, disk.Load(K::SavePkGiftNum, 0), p.PkGiftNum());
  out += Differs(K::SavePkGiftTimes, disk.Load(K::SavePkGiftTimes, 1), p.PkGiftTimes());
  if (disk.KeyExists(K::SavePlayerName))
    out += Differs(K::SavePlayerName, disk.Load(K::SavePlayerName, std::string()), p.PlayerName());
  return out;
}

}  // namespace testing_support
