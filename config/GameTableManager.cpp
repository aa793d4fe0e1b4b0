#include "config/GameTableManager.h"

#include <string>

namespace {

template <class Data>
std::shared_ptr<Data> LoadTable(const tables::TableSource& source, const std::string& asset,
                                const std::string& className) {
  try {
    auto table = tables::LoadTableAsset<Data>(source, asset, className);
    table->Init();
    return table;
  } catch (const TableKeyError& e) {
    throw TableLoadError("GameTableManager.Init() table asset \"" + asset + "\": " + e.what());
  } catch (const tables::TableAssetError& e) {
    throw TableLoadError(std::string("GameTableManager.Init() ") + e.what());
  }
}

}  // namespace

void GameTableManager::Init() { Init(tables::BuiltinTableSource()); }

void GameTableManager::Init(const tables::TableSource& source) {
  skinConfig.clear();
  stepConfig.clear();
  hamStepConfig.clear();
  pizzaStepConfig.clear();

  auto step = [&](const char* asset) { return LoadTable<TeaStepExcelData>(source, asset, "TeaStep"); };
  auto dress = [&](const char* asset) {
    auto table = LoadTable<SkinChangeExcelData>(source, asset, "SkinChange");
    skinConfig.push_back(table);
    return table;
  };

  stepConfig[1] = step1CupsConfig = step("Step1Cups");
  stepConfig[2] = step2BobaConfig = step("Step2Boba");
  stepConfig[3] = step3FruitConfig = step("Step3Fruit");
  stepConfig[4] = step4DrinkConfig = step("Step4Drink");
  stepConfig[5] = step5CupLidConfig = step("Step5Cuplid");
  stepConfig[6] = step6LabelConfig = step("Step6Label");
  stepConfig[8] = step7StrawConfig = step("Step7Straw");
  hamStepConfig[1] = ham1BottomConfig = step("Ham1Bottom");
  hamStepConfig[2] = ham2MeatConfig = step("Ham2Meat");
  hamStepConfig[3] = ham3CheeseConfig = step("Ham3Cheese");
  hamStepConfig[4] = ham4DishesConfig = step("Ham4Dishes");
  hamStepConfig[5] = ham5SauceConfig = step("Ham5Sauce");
  hamStepConfig[6] = ham6BreadConfig = step("Ham6Bread");
  hamStepConfig[7] = ham7FlagConfig = step("Ham7Flag");
  pizzaStepConfig[1] = pizza1SauceConfig = step("Pizza1Sauce");
  pizzaStepConfig[2] = pizza2CheeseConfig = step("Pizza2Cheese");
  pizzaStepConfig[3] = pizza3MeatConfig = step("Pizza3Meat");
  pizzaStepConfig[4] = pizza4SeasoningConfig = step("Pizza4Seasoning");
  tanghuluConfig = step("Tanghulu");
  playerChatConfig = LoadTable<PlayerChatExcelData>(source, "PlayerChat", "PlayerChat");
  bulletChatConfig = LoadTable<BulletChatExcelData>(source, "BulletChat", "BulletChat");
  drinkColorConfig = LoadTable<DrinkColorExcelData>(source, "DrinkColor", "DrinkColor");
  investConfig = LoadTable<InvestExcelData>(source, "Invest", "Invest");
  lotteryConfig = LoadTable<LotteryExcelData>(source, "Lottery", "Lottery");
  defaultLanguageConfig = LoadTable<default_languageExcelData>(source, "default_language", "default_language");
  globalsConfig = LoadTable<GlobalsExcelData>(source, "Globals", "Globals");
  stepTaskConfig = LoadTable<StepTaskExcelData>(source, "StepTask", "StepTask");
  foodEatConfig = LoadTable<FoodeatExcelData>(source, "Foodeat", "Foodeat");
  tasksDailyConfig = LoadTable<TasksDailyExcelData>(source, "TasksDaily", "TasksDaily");
  tasksLifeConfig = LoadTable<TasksLifeExcelData>(source, "TasksLife", "TasksLife");
  foodRestConfig = LoadTable<FoodrestaurantExcelData>(source, "Foodrestaurant", "Foodrestaurant");
  pkgameConfig = LoadTable<PKgameExcelData>(source, "PKgame", "PKgame");
  randomNameConfig = LoadTable<RandomNameExcelData>(source, "RandomName", "RandomName");
  expConfig = LoadTable<ExperienceExcelData>(source, "ExperienceB", "Experience");
  taskConfig = LoadTable<TaskExcelData>(source, "Task", "Task");
  tasksBubbleConfig = LoadTable<TasksBubbleExcelData>(source, "TasksBubble", "TasksBubble");
  pkLevelConfig = LoadTable<PKLevelExcelData>(source, "PK_level", "PKLevel");
  skin1CatConfig = dress("Skin1Cat");
  skin2ClothConfig = dress("Skin2Clothing");
  skin3DeskConfig = dress("Skin3Desk");
  skin4WallpaperConfig = dress("Skin4Wallpaper");
  skin5PropsConfig = dress("Skin5Props");
}
