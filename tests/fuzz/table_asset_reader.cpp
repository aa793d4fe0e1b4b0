// Feeds arbitrary text to the table asset reader as the registry loads a table: rows read
// into the table its "className" names (the tea step rows when it names none), then keyed.
// Any asset must load or be refused with TableAssetError or TableKeyError.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "config/GameTableManager.h"
#include "engine/BoundedJson.h"

namespace {

using Loader = std::function<void(const tables::TableSource&)>;

template <class Data>
Loader Table(const char* asset, const char* className) {
  return [=](const tables::TableSource& source) { tables::LoadTableAsset<Data>(source, asset, className)->Init(); };
}

const std::map<std::string, Loader>& Loaders() {
  static const std::map<std::string, Loader> loaders = {
      {"TeaStep", Table<TeaStepExcelData>("Step1Cups", "TeaStep")},
      {"SkinChange", Table<SkinChangeExcelData>("Skin1Cat", "SkinChange")},
      {"PlayerChat", Table<PlayerChatExcelData>("PlayerChat", "PlayerChat")},
      {"BulletChat", Table<BulletChatExcelData>("BulletChat", "BulletChat")},
      {"DrinkColor", Table<DrinkColorExcelData>("DrinkColor", "DrinkColor")},
      {"Invest", Table<InvestExcelData>("Invest", "Invest")},
      {"Lottery", Table<LotteryExcelData>("Lottery", "Lottery")},
      {"default_language", Table<default_languageExcelData>("default_language", "default_language")},
      {"Globals", Table<GlobalsExcelData>("Globals", "Globals")},
      {"StepTask", Table<StepTaskExcelData>("StepTask", "StepTask")},
      {"Foodeat", Table<FoodeatExcelData>("Foodeat", "Foodeat")},
      {"TasksDaily", Table<TasksDailyExcelData>("TasksDaily", "TasksDaily")},
      {"TasksLife", Table<TasksLifeExcelData>("TasksLife", "TasksLife")},
      {"Foodrestaurant", Table<FoodrestaurantExcelData>("Foodrestaurant", "Foodrestaurant")},
      {"PKgame", Table<PKgameExcelData>("PKgame", "PKgame")},
      {"RandomName", Table<RandomNameExcelData>("RandomName", "RandomName")},
      {"Experience", Table<ExperienceExcelData>("ExperienceB", "Experience")},
      {"Task", Table<TaskExcelData>("Task", "Task")},
      {"TasksBubble", Table<TasksBubbleExcelData>("TasksBubble", "TasksBubble")},
      {"PKLevel", Table<PKLevelExcelData>("PK_level", "PKLevel")},
  };
  return loaders;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(fuzzing::Text(data, size));
  // Only to pick the table: the reader parses the text itself.
  auto peek = engine::ParseJsonOrDiscarded(text);
  std::string className = "TeaStep";
  if (peek.is_object() && peek.contains("className") && peek["className"].is_string()) className = peek["className"];
  auto loader = Loaders().find(className);
  if (loader == Loaders().end()) loader = Loaders().find("TeaStep");
  tables::TableSource source = [&](const std::string&) { return std::optional<std::string>(text); };
  try {
    loader->second(source);
  } catch (const tables::TableAssetError&) {
  } catch (const TableKeyError&) {}
  return 0;
}
