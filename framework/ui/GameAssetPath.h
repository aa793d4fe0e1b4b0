/*
 * Pure data: path literals with no state and no loading code. A fixed path can be used as it
 * stands and its constant has the same name as its file. The templates at the end contain "{0}"
 * and name a real file only after it is replaced. The compiler does not check a path, so a moved
 * or renamed asset needs its literal changed here too. ClickEffect keeps its own path in its
 * class.
 */
#pragma once
// Project paths of the layouts and pictures the screens load. Layouts sit in a folder named
// after their screen group; "{0}" is filled by the caller.

namespace KorvoSDK {

// Constants only, so no instance is needed. They are pointers to literals: compare them as text,
// not by address.
class GameAssetPath {
 public:
  // Main
  static constexpr const char* LoadingPanel = "Assets/Quobel/Prefabs/Main/LoadingPanel.prefab";
  static constexpr const char* MainPanel = "Assets/Quobel/Prefabs/Main/MainPanel.prefab";
  static constexpr const char* BubbleItem = "Assets/Quobel/Prefabs/Main/BubbleItem.prefab";
  static constexpr const char* SponsorNode = "Assets/Quobel/Prefabs/Main/SponsorNode.prefab";
  // One of four end layouts, with NormalEndPanel and BakeryEndPanel in the Bakery folder and
  // PKEndPanel in PK. They share one type, so a mix-up compiles.
  static constexpr const char* GameEndPanel = "Assets/Quobel/Prefabs/Main/GameEndPanel.prefab";
  static constexpr const char* TaskTipsNode = "Assets/Quobel/Prefabs/Main/TaskTipsNode.prefab";
  static constexpr const char* LevelUpPanel = "Assets/Quobel/Prefabs/Main/LevelUpPanel.prefab";
  static constexpr const char* LvUpItem = "Assets/Quobel/Prefabs/Main/LvUpItem.prefab";
  static constexpr const char* FoodSponsorPanel = "Assets/Quobel/Prefabs/Main/FoodSponsorPanel.prefab";
  static constexpr const char* GetRewardPanel = "Assets/Quobel/Prefabs/Main/GetRewardPanel.prefab";
  static constexpr const char* LifeTaskFlyItem = "Assets/Quobel/Prefabs/Main/LifeTaskFlyItem.prefab";
  static constexpr const char* HeadItem = "Assets/Quobel/Prefabs/Main/HeadItem.prefab";
  static constexpr const char* NextFoodPanel = "Assets/Quobel/Prefabs/Main/NextFoodPanel.prefab";
  // Game
  static constexpr const char* CreateQuobelPanel = "Assets/Quobel/Prefabs/Game/CreateQuobelPanel.prefab";
  // A separate file from CreateQuobelPanel, not a template: the trailing A is a fixed part of the
  // name, and choosing between the two is left to the caller.
  static constexpr const char* CreateQuobelPanelA = "Assets/Quobel/Prefabs/Game/CreateQuobelPanelA.prefab";
  static constexpr const char* CreateHamburgerPanel = "Assets/Quobel/Prefabs/Game/CreateHamburgerPanel.prefab";
  static constexpr const char* CreatePizzaPanel = "Assets/Quobel/Prefabs/Game/CreatePizzaPanel.prefab";
  // Spelled without the "Lu" of CreateTangHuLuPanel, in the file name as well. Both sit in the
  // Game folder, while the numbered THL layouts have a TangHuLu folder of their own.
  static constexpr const char* CreateTangHuItem = "Assets/Quobel/Prefabs/Game/CreateTangHuItem.prefab";
  static constexpr const char* CreateTangHuLuPanel = "Assets/Quobel/Prefabs/Game/CreateTangHuLuPanel.prefab";
  static constexpr const char* ChooseItem = "Assets/Quobel/Prefabs/Game/ChooseItem.prefab";
  static constexpr const char* ChooseBobaItem = "Assets/Quobel/Prefabs/Game/ChooseBobaItem.prefab";
  static constexpr const char* BobaItem = "Assets/Quobel/Prefabs/Game/BobaItem.prefab";
  static constexpr const char* FruitItem = "Assets/Quobel/Prefabs/Game/FruitItem.prefab";
  // The "Bobal" spelling is part of the file name, unlike in BobaItem and ChooseBobaItem. Changing
  // the literal without renaming the asset would break the path.
  static constexpr const char* BobalDragItem = "Assets/Quobel/Prefabs/Game/BobalDragItem.prefab";
  static constexpr const char* CreateCompletePanel = "Assets/Quobel/Prefabs/Game/CreateCompletePanel.prefab";
  static constexpr const char* Hamburger = "Assets/Quobel/Prefabs/Game/Hamburger.prefab";
  static constexpr const char* HamShowItem = "Assets/Quobel/Prefabs/Game/HamShowItem.prefab";
  // CreatePizzaItem, PizzaShowItem and PizzaDragItem are three separate files, and none of them
  // takes a number.
  static constexpr const char* CreatePizzaItem = "Assets/Quobel/Prefabs/Game/CreatePizzaItem.prefab";
  static constexpr const char* PizzaShowItem = "Assets/Quobel/Prefabs/Game/PizzaShowItem.prefab";
  static constexpr const char* PizzaDragItem = "Assets/Quobel/Prefabs/Game/PizzaDragItem.prefab";
  // Dress
  static constexpr const char* DressPanel = "Assets/Quobel/Prefabs/Dress/DressPanel.prefab";
  static constexpr const char* DressItem = "Assets/Quobel/Prefabs/Dress/DressItem.prefab";
  // DailyTask
  static constexpr const char* DailyTaskPanel = "Assets/Quobel/Prefabs/DailyTask/DailyTaskPanel.prefab";
  // Three panel and item pairs have similar names: DailyTask and NewTask each have their own
  // folder, and CareeTask sits in Windows.
  static constexpr const char* DailyTaskItem = "Assets/Quobel/Prefabs/DailyTask/DailyTaskItem.prefab";
  // Canteen
  static constexpr const char* CanteenPanel = "Assets/Quobel/Prefabs/Canteen/CanteenPanel.prefab";
  // A single fixed layout, unlike FoodItem below, which needs a number.
  static constexpr const char* CanteenFoodItem = "Assets/Quobel/Prefabs/Canteen/CanteenFoodItem.prefab";
  static constexpr const char* CanteenEatPanel = "Assets/Quobel/Prefabs/Canteen/CanteenEatPanel.prefab";
  // NewTask
  static constexpr const char* NewTaskGetMoney = "Assets/Quobel/Prefabs/NewTask/NewTaskGetMoney.prefab";
  // Not to be confused with NewDressGetPanel, a different file in the Windows folder.
  static constexpr const char* NewTaskGetDress = "Assets/Quobel/Prefabs/NewTask/NewTaskGetDress.prefab";
  static constexpr const char* NewTaskPanel = "Assets/Quobel/Prefabs/NewTask/NewTaskPanel.prefab";
  static constexpr const char* NewTaskItem = "Assets/Quobel/Prefabs/NewTask/NewTaskItem.prefab";
  // Windows
  static constexpr const char* GiftPanel = "Assets/Quobel/Prefabs/Windows/GiftPanel.prefab";
  static constexpr const char* DrawPanel = "Assets/Quobel/Prefabs/Windows/DrawPanel.prefab";
  static constexpr const char* BuyPanel = "Assets/Quobel/Prefabs/Windows/BuyPanel.prefab";
  static constexpr const char* SettingPanel = "Assets/Quobel/Prefabs/Windows/SettingPanel.prefab";
  static constexpr const char* ChangeNamePanel = "Assets/Quobel/Prefabs/Windows/ChangeNamePanel.prefab";
  static constexpr const char* PraisePanel = "Assets/Quobel/Prefabs/Windows/PraisePanel.prefab";
  // The spelling "Caree" is in the file name too, so constant, literal and asset have to change
  // together.
  static constexpr const char* CareeTaskPanel = "Assets/Quobel/Prefabs/Windows/CareeTaskPanel.prefab";
  static constexpr const char* CareeTaskItem = "Assets/Quobel/Prefabs/Windows/CareeTaskItem.prefab";
  static constexpr const char* KiromaPanel = "Assets/Quobel/Prefabs/Windows/KiromaPanel.prefab";
  static constexpr const char* KiromaGetPanel = "Assets/Quobel/Prefabs/Windows/KiromaGetPanel.prefab";
  static constexpr const char* NewDressGetPanel = "Assets/Quobel/Prefabs/Windows/NewDressGetPanel.prefab";
  // Bakery
  static constexpr const char* BakeryPanel = "Assets/Quobel/Prefabs/Bakery/BakeryPanel.prefab";
  static constexpr const char* NormalEndPanel = "Assets/Quobel/Prefabs/Bakery/NormalEndPanel.prefab";
  // Separate from GiftPanel in Windows and PKEndGiftNode in PK.
  static constexpr const char* VipGiftPanel = "Assets/Quobel/Prefabs/Bakery/VipGiftPanel.prefab";
  static constexpr const char* BakeryEndPanel = "Assets/Quobel/Prefabs/Bakery/BakeryEndPanel.prefab";
  // PK
  static constexpr const char* PKPreparePanel = "Assets/Quobel/Prefabs/PK/PKPreparePanel.prefab";
  static constexpr const char* PKChooseFoodPanel = "Assets/Quobel/Prefabs/PK/PKChooseFoodPanel.prefab";
  static constexpr const char* PKChooseFoodItem = "Assets/Quobel/Prefabs/PK/PKChooseFoodItem.prefab";
  static constexpr const char* PKPanel = "Assets/Quobel/Prefabs/PK/PKPanel.prefab";
  static constexpr const char* PKEndPanel = "Assets/Quobel/Prefabs/PK/PKEndPanel.prefab";
  static constexpr const char* PKEndGiftNode = "Assets/Quobel/Prefabs/PK/PKEndGiftNode.prefab";
  static constexpr const char* PKUnlockScenePanel = "Assets/Quobel/Prefabs/PK/PKUnlockScenePanel.prefab";
  // Numbered layouts and pictures
  static constexpr const char* Cup = "Assets/Quobel/Prefabs/Game/Cup{0}.prefab";
  // Stored in the Bakery folder although it is listed with the numbered paths: 2 gives
  // "Role2.prefab".
  static constexpr const char* Role = "Assets/Quobel/Prefabs/Bakery/Role{0}.prefab";
  // The same number gives a matching pair with FoodDragItem: 7 gives "Food7.prefab" here and
  // "Food7Drag.prefab" there.
  static constexpr const char* FoodItem = "Assets/Quobel/Prefabs/Food/Food{0}.prefab";
  static constexpr const char* FoodDragItem = "Assets/Quobel/Prefabs/Food/Food{0}Drag.prefab";
  static constexpr const char* THL = "Assets/Quobel/Prefabs/TangHuLu/THL{0}.prefab";
  // From here on the paths are .png pictures under UI, not layouts under Prefabs, so they need to
  // be loaded as another asset type.
  static constexpr const char* ItemIcon = "Assets/Quobel/UI/Icon/{0}.png";
  // The folder is lower-case "game", unlike "Game" under Prefabs; the difference counts wherever
  // paths are case-sensitive.
  static constexpr const char* ItemGame = "Assets/Quobel/UI/Items/game/{0}.png";
  // The number goes before the letter: 3 gives "mianbao3A.png" here and "mianbao3B.png" from
  // BakeryIconB, so one number selects both pictures.
  static constexpr const char* BakeryIconA = "Assets/Quobel/UI/Bakery/mianbao{0}A.png";
  static constexpr const char* BakeryIconB = "Assets/Quobel/UI/Bakery/mianbao{0}B.png";
};

}  // namespace KorvoSDK
