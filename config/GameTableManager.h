#pragma once
// The configuration tables of the game, loaded once at start-up and read-only afterwards.
// Readers take a table from a field, a workshop's step table from its step dictionary.
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "config/DressType.h"
#include "config/TableAsset.h"
#include "config/tables/AllTables.h"
#include "framework/SingleTon.h"

// A table asset that is missing, unreadable or repeats a key: start-up cannot go on with
// half the tables. The message names the asset (and the key).
class TableLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class GameTableManager : public KorvoSDK::SingleTon<GameTableManager> {
 public:
  std::shared_ptr<TeaStepExcelData> step1CupsConfig;
  std::shared_ptr<TeaStepExcelData> step2BobaConfig;
  std::shared_ptr<TeaStepExcelData> step3FruitConfig;
  std::shared_ptr<TeaStepExcelData> step4DrinkConfig;
  std::shared_ptr<TeaStepExcelData> step5CupLidConfig;
  std::shared_ptr<TeaStepExcelData> step6LabelConfig;
  std::shared_ptr<TeaStepExcelData> step7StrawConfig;
  // Tea steps by CreateStep value: 1 to 6 and 8 (the shake, 7, has no table).
  std::map<int, std::shared_ptr<TeaStepExcelData>> stepConfig;
  std::shared_ptr<TeaStepExcelData> ham1BottomConfig;
  std::shared_ptr<TeaStepExcelData> ham2MeatConfig;
  std::shared_ptr<TeaStepExcelData> ham3CheeseConfig;
  std::shared_ptr<TeaStepExcelData> ham4DishesConfig;
  std::shared_ptr<TeaStepExcelData> ham5SauceConfig;
  std::shared_ptr<TeaStepExcelData> ham6BreadConfig;
  std::shared_ptr<TeaStepExcelData> ham7FlagConfig;
  // Hamburger steps by CreateHamStep value: 1 to 7.
  std::map<int, std::shared_ptr<TeaStepExcelData>> hamStepConfig;
  std::shared_ptr<TeaStepExcelData> pizza1SauceConfig;
  std::shared_ptr<TeaStepExcelData> pizza2CheeseConfig;
  std::shared_ptr<TeaStepExcelData> pizza3MeatConfig;
  std::shared_ptr<TeaStepExcelData> pizza4SeasoningConfig;
  // Pizza steps by CreatePizzaStep value: 1 to 4.
  std::map<int, std::shared_ptr<TeaStepExcelData>> pizzaStepConfig;
  std::shared_ptr<TeaStepExcelData> tanghuluConfig;
  std::shared_ptr<PlayerChatExcelData> playerChatConfig;
  std::shared_ptr<BulletChatExcelData> bulletChatConfig;
  std::shared_ptr<DrinkColorExcelData> drinkColorConfig;
  std::shared_ptr<TaskExcelData> taskConfig;
  std::shared_ptr<InvestExcelData> investConfig;
  std::shared_ptr<SkinChangeExcelData> skin1CatConfig;
  std::shared_ptr<SkinChangeExcelData> skin2ClothConfig;
  std::shared_ptr<SkinChangeExcelData> skin3DeskConfig;
  std::shared_ptr<SkinChangeExcelData> skin4WallpaperConfig;
  std::shared_ptr<SkinChangeExcelData> skin5PropsConfig;
  // The five dress tables, index = dress type (0 cat, 1 clothing, 2 desk, 3 wallpaper, 4 props).
  std::vector<std::shared_ptr<SkinChangeExcelData>> skinConfig;
  std::shared_ptr<LotteryExcelData> lotteryConfig;
  std::shared_ptr<default_languageExcelData> defaultLanguageConfig;
  std::shared_ptr<GlobalsExcelData> globalsConfig;
  std::shared_ptr<ExperienceExcelData> expConfig;
  std::shared_ptr<StepTaskExcelData> stepTaskConfig;
  std::shared_ptr<FoodeatExcelData> foodEatConfig;
  std::shared_ptr<TasksDailyExcelData> tasksDailyConfig;
  std::shared_ptr<TasksLifeExcelData> tasksLifeConfig;
  std::shared_ptr<FoodrestaurantExcelData> foodRestConfig;
  std::shared_ptr<PKgameExcelData> pkgameConfig;
  std::shared_ptr<RandomNameExcelData> randomNameConfig;
  std::shared_ptr<TasksBubbleExcelData> tasksBubbleConfig;
  std::shared_ptr<PKLevelExcelData> pkLevelConfig;

  // Loads every table asset from the built-in resources in the fixed order. Throws
  // TableLoadError at the first missing asset or repeated key.
  void Init();
  // The same from another source of asset texts (tests).
  void Init(const tables::TableSource& source);
};
