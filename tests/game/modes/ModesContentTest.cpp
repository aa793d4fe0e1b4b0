// The eating modes' content agrees with the code: every dish of the table has its template,
// its bite pieces and every picture its bites can show, and every layout has each object its
// screen looks up.
#include <gtest/gtest.h>

#include <set>
#include "FoodStage.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Texture2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/resource/Loader.h"

#include "game/modes/ChooseSceneItem.h"
#include "game/modes/FoodDragType2.h"
#include "game/modes/FoodType1.h"
#include "game/modes/FoodType2.h"
#include "game/modes/FoodType3.h"
#include "game/modes/FoodType4.h"
#include "game/modes/FoodType5.h"
#include "game/modes/PKChooseFoodItem.h"
#include "game/modes/PKEatPhase.h"

using testing_support::FoodStageTest;

namespace {

// Places shipped layouts on the fixture's canvas and looks into them without running their
// screens. The helpers use ASSERT inside void functions, which leaves only the helper: the test
// that called it goes on with its next layout.
class ModesContentTest : public FoodStageTest {
 protected:
  static bool HasPicture(const std::string& path) {
    return ResourceFramework::Loader::LoadAsset<engine::Sprite>(path) != nullptr;
  }
  // The layout placed on the stage, or null.
  engine::GameObject* Place(const std::string& path) {
    // The template is looked up before it is instantiated, so a wrong path comes back as null for
    // the caller to assert on. A placed layout stays on the canvas until the caller destroys it or
    // the fixture ends.
    if (!ResourceFramework::Loader::LoadAsset<engine::ObjectTemplate>(path)) return nullptr;
    return ResourceFramework::Loader::Instantiate(path, canvas_->transform());
  }
  // Every object at `parts` lies within the rectangle of the object at `window`.
  void ExpectInside(const std::string& layout, const std::string& window, const std::vector<std::string>& parts) {
    // Paths are relative to the layout's root, for the window as well as for the parts.
    engine::GameObject* root = Place(layout);
    ASSERT_NE(root, nullptr) << layout;
    // A popup that grows in from nothing is measured grown.
    if (engine::GameObject* shown = root->Find(window)) shown->transform()->SetLocalScale({1, 1, 1});
    // Corners 0 and 2 are opposite ones and serve as the minimum and maximum of the box. A path
    // that is not found is recorded as a failure here, and the box is then built from untouched
    // corners so that the remaining parts still get their turn.
    auto box = [root](const std::string& path) {
      engine::GameObject* node = root->Find(path);
      EXPECT_NE(node, nullptr) << path;
      engine::Vector3 corners[4];
      if (node) engine::RectTransformUtility::GetWorldCorners(node->rectTransform(), corners);
      return std::pair{corners[0], corners[2]};
    };
    const auto outer = box(window);
    for (const auto& part : parts) {
      const auto inner = box(part);
      // The bounds are inclusive: with a window from x = -300 to 300, a button whose right edge is
      // at 300 passes and one at 301 fails. Corners are in world units, so parts may hang anywhere
      // in the layout, not just under the window.
      EXPECT_TRUE(inner.first.x >= outer.first.x && inner.first.y >= outer.first.y &&
                  inner.second.x <= outer.second.x && inner.second.y <= outer.second.y)
          << layout << ": " << part << " leaves " << window;
    }
    engine::Destroy(root);
  }
  void ExpectPaths(const std::string& layout, const std::vector<std::string>& paths) {
    engine::GameObject* root = Place(layout);
    ASSERT_NE(root, nullptr) << layout;
    // EXPECT keeps the loop going, so one run names every path the layout lacks.
    for (const auto& path : paths) EXPECT_NE(root->Find(path), nullptr) << layout << ": " << path;
    engine::Destroy(root);
  }
};

// Walks the dish table and lets the component found on each template decide which assets the dish
// must have. The row's eatTimes sets how many pieces and pictures are looked for, so raising it in
// the table calls for new content as well.
TEST_F(ModesContentTest, EveryDishHasItsTemplatePiecesAndBitePictures) {
  for (const auto& row : Tables().foodRestConfig->items) {
    const int id = row->id;
    SCOPED_TRACE("dish " + std::to_string(id));
    engine::GameObject* dish = Place("Assets/Quobel/Prefabs/Food/Food" + std::to_string(id) + ".prefab");
    // Without a template nothing below can be checked, so the test ends at the first dish that
    // lacks one and later rows are not visited.
    ASSERT_NE(dish, nullptr);
    auto* food = dish->GetComponent<FoodType>();
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->id, id);
    const int bites = row->eatTimes;
    // FoodType2 is asked for ahead of FoodType1, so a dish that answers to both casts is checked
    // for numbered pieces and not for stage pictures.
    if (dynamic_cast<FoodType2*>(food)) {
      EXPECT_TRUE(ResourceFramework::Loader::LoadAsset<engine::ObjectTemplate>(FoodType1::PieceTemplate(id)));
      // One numbered child fewer than the bites: eatTimes 4 needs food1, food2 and food3, since
      // such a dish is used up after three pieces.
      for (int k = 1; k < bites; ++k) EXPECT_NE(dish->Find("food" + std::to_string(k)), nullptr) << "piece " << k;
    } else if (dynamic_cast<FoodType1*>(food)) {
      EXPECT_TRUE(ResourceFramework::Loader::LoadAsset<engine::ObjectTemplate>(FoodType1::PieceTemplate(id)));
      // Stages start at 1 and include the last: with 4 bites three pieces are torn off, and the
      // picture moves from stage 1 to stage 4.
      for (int stage = 1; stage <= bites; ++stage)
        EXPECT_TRUE(HasPicture(FoodType::StagePicture(id, stage))) << "stage " << stage;
      // Tested inside the FoodType1 branch because these dishes need all of the above plus the
      // picture their pieces change to in the later bites.
      if (dynamic_cast<FoodType4*>(food)) {
        EXPECT_TRUE(HasPicture(FoodType4::SecondPiecePicture(id)));
      }
    } else if (dynamic_cast<FoodType5*>(food)) {
      // A whole dish is bitten in place, so it needs its stage pictures but no piece template.
      for (int stage = 1; stage <= bites; ++stage)
        EXPECT_TRUE(HasPicture(FoodType::StagePicture(id, stage))) << "stage " << stage;
    } else {
      // The last kind left is the dish with held pieces; any other component fails here.
      ASSERT_NE(dynamic_cast<FoodType3*>(food), nullptr);
      // A dish without children would skip the loop below and pass with nothing checked.
      ASSERT_GT(dish->ChildCount(), 0);
      // Each child is a piece with stages of its own. Pieces count from 0 and stages from 1, so
      // two drumsticks of 4 bites need eight pictures, from piece 0 stage 1 to piece 1 stage 4.
      for (int piece = 0; piece < dish->ChildCount(); ++piece) {
        EXPECT_NE(dish->GetChild(piece)->GetComponent<FoodDragType2>(), nullptr);
        for (int stage = 1; stage <= bites; ++stage)
          EXPECT_TRUE(HasPicture(FoodDragType2::StagePicture(id, piece, stage)));
      }
    }
    engine::Destroy(dish);
  }
}

// The canteen's dialogs hold their buttons inside their windows.
TEST_F(ModesContentTest, TheCanteenDialogsKeepTheirButtonsInside) {
  // Title, icon and buttons are siblings of the window here, so moving or resizing the window does
  // not carry them along.
  ExpectInside(
      "Assets/Quobel/Prefabs/Canteen/CanteenEatPanel.prefab", "bg/endNode/window",
      {"bg/endNode/title", "bg/endNode/icon", "bg/endNode/des", "bg/endNode/oneMoreBtn", "bg/endNode/returnBtn"});
  // In this layout the window is the parent of its parts, so setting its scale to 1 before
  // measuring brings the parts to full size too.
  ExpectInside("Assets/Quobel/Prefabs/Canteen/CanteenPanel.prefab", "bg/needMoneyNode",
               {"bg/needMoneyNode/title", "bg/needMoneyNode/des", "bg/needMoneyNode/goWorkBtn"});
}

TEST_F(ModesContentTest, TheCanteenLayoutsHoldWhatTheirScreensLookUp) {
  ExpectPaths("Assets/Quobel/Prefabs/Canteen/CanteenPanel.prefab",
              {"bg/conveyor/conveyor1", "bg/conveyor/conveyor2", "bg/conveyor/food1", "bg/conveyor/food2", "bg/plate",
               "bg/needMoneyNode", "bg/buyBtn", "bg/closeNeedMoneyBtn", "bg/buyBtn/price", "bg/Image (1)/getNum",
               "bg/moneyNode/num", "bg/returnBtn", "bg/needMoneyNode/goWorkBtn"});
  ExpectPaths("Assets/Quobel/Prefabs/Canteen/CanteenFoodItem.prefab", {"priceTag/num"});
  ExpectPaths(
      "Assets/Quobel/Prefabs/Canteen/CanteenEatPanel.prefab",
      {"bg/deskNode/desk/pos1", "bg/deskNode/desk/pos2", "bg/deskNode/desk/pos3", "bg/topNode/headNode/expDi/bar",
       "bg/topNode/headNode/headDi/icon", "bg/topNode/headNode/name", "bg/topNode/headNode/headDi/Image (1)/lv",
       "bg/deskNode/role/mao", "bg/deskNode/role/yifu", "bg/deskNode/role/mouse", "bg/effect_biaoqing_1",
       "bg/effect_biaoqing_2", "bg/effect_zan_1", "bg/effect_zan_2", "bg/endNode/oneMoreBtn", "bg/endNode/returnBtn"});
  engine::GameObject* eat = Place("Assets/Quobel/Prefabs/Canteen/CanteenEatPanel.prefab");
  EXPECT_EQ(eat->Find("bg/deskNode/desk")->ChildCount(), 6) << "the desk's own children before the dishes";
  // Layers 7 and 8 are the ones the fixture gives its own mouth zone and mouth, so the eating
  // tests and this layout have to agree on them.
  EXPECT_EQ(eat->Find("bg/deskNode/role")->layer(), 7);
  EXPECT_EQ(eat->Find("bg/deskNode/role/mouse")->layer(), 8);
}

TEST_F(ModesContentTest, TheBakeryLayoutsHoldWhatTheirScreensLookUp) {
  ExpectPaths("Assets/Quobel/Prefabs/Bakery/BakeryPanel.prefab",
              {"bg/gameNode", "bg/gameNode/customerBubble/jiantou", "bg/gameNode/customerBubble/needNode",
               "bg/gameNode/chooseNode", "bg/createNode", "bg/gameNode/progressDi/bar", "bg/flyPos", "bg/bigTips",
               "bg/gameNode/peopleNode/num", "bg/moneyNode/num", "bg/closeBtn", "bg/startNode/startBtn",
               "bg/startNode/adNode/adNum", "bg/startNode/startBtn/layout/adImg"});
  engine::GameObject* shift = Place("Assets/Quobel/Prefabs/Bakery/BakeryPanel.prefab");
  // The game node is inactive in the template, and the lookups below it still have to find its
  // children by path.
  EXPECT_FALSE(shift->Find("bg/gameNode")->activeSelf());
  EXPECT_EQ(shift->Find("bg/gameNode/chooseNode")->ChildCount(), 3);
  engine::GameObject* items = shift->Find("bg/gameNode/customerBubble/needNode");
  // The loop below indexes children 0 to 4, so a different count has to stop the test before
  // GetChild is called.
  ASSERT_EQ(items->ChildCount(), 5);
  for (int j = 0; j < 5; ++j)
    for (const char* part : {"mask", "gou", "cha"}) EXPECT_NE(items->GetChild(j)->Find(part), nullptr);
  // Every role template must carry all three moods under the same names; each one is placed and
  // destroyed in turn.
  for (int n = 1; n <= 10; ++n)
    ExpectPaths("Assets/Quobel/Prefabs/Bakery/Role" + std::to_string(n) + ".prefab", {"normal", "happy", "sad"});
  // Each kind needs an A and a B picture, twelve files in all.
  for (int kind = 1; kind <= 6; ++kind) {
    EXPECT_TRUE(HasPicture("Assets/Quobel/UI/Bakery/mianbao" + std::to_string(kind) + "A.png"));
    EXPECT_TRUE(HasPicture("Assets/Quobel/UI/Bakery/mianbao" + std::to_string(kind) + "B.png"));
  }
  // The numbering of these pictures starts at 2, so there is none to look for under 1.
  for (int n = 2; n <= 4; ++n)
    EXPECT_TRUE(HasPicture("Assets/Quobel/UI/Bakery/bread_txt" + std::to_string(n) + ".png"));
  ExpectPaths("Assets/Quobel/Prefabs/Bakery/BakeryEndPanel.prefab",
              {"bg/dayingji/mask/zitiao/putong/money", "bg/dayingji/mask/zitiao/vip/money",
               "bg/dayingji/mask/zitiao/sum/money", "bg/dayingji/mask/zitiao/getBtn"});
}

TEST_F(ModesContentTest, ThePkLayoutsHoldWhatTheirScreensLookUpAndEveryPkSceneIsDrawn) {
  ExpectPaths("Assets/Quobel/Prefabs/PK/PKPreparePanel.prefab",
              {"bg/myHead/nameDi/name", "bg/otherHead/nameDi/name", "bg/myHead/mask/icon", "bg/otherHead/mask/icon",
               "bg/otherHead/wenhao", "bg/startBtn", "bg/returnBtn", "bg/closeNeedMoneyBtn", "bg/needMoneyNode",
               "bg/needMoneyNode/goWorkBtn", "bg/chooseSceneNode", "bg/vsAnim"});
  engine::GameObject* prepare = Place("Assets/Quobel/Prefabs/PK/PKPreparePanel.prefab");
  engine::GameObject* tiles = prepare->Find("bg/chooseSceneNode");
  // Fatal, because the loop below reads six children by index.
  ASSERT_EQ(tiles->ChildCount(), 6);
  // Filled from the tiles and compared with the level table afterwards. Being a set, it answers 0
  // or 1 for a scene: whether some tile carries it, whatever the order of the tiles.
  std::set<int> scenes;
  for (int i = 0; i < 6; ++i) {
    auto* tile = tiles->GetChild(i)->GetComponent<ChooseSceneItem>();
    ASSERT_NE(tile, nullptr);
    // These references are bound in the template, so a renamed or removed child shows up here as
    // null.
    EXPECT_TRUE(tile->chooseNode && tile->sceneName && tile->lockNode);
    scenes.insert(tile->sceneId);
  }
  for (const auto& row : Tables().pkLevelConfig->items) {
    EXPECT_EQ(scenes.count(row->PKLevel), 1u) << "a tile for scene " << row->PKLevel;
    // Img is a number that becomes the file name, so a row with 12 needs 12.png in that folder.
    EXPECT_TRUE(HasPicture("Assets/Quobel/UI/Items/bg/" + std::to_string(row->Img) + ".png")) << row->Img;
  }
  engine::GameObject* workshop = Place("Assets/Quobel/Prefabs/Game/CreateQuobelPanelA.prefab");
  ASSERT_NE(workshop, nullptr);
  // Frame is text joined straight onto the prefix: a row with "3" needs an object at bg/pk3 in the
  // workshop layout. A new level row therefore needs a tile, a background picture and a frame.
  for (const auto& row : Tables().pkLevelConfig->items)
    EXPECT_NE(workshop->Find("bg/pk" + row->Frame), nullptr) << row->Frame;
  for (int n = 1; n <= 6; ++n) EXPECT_TRUE(HasPicture("Assets/Quobel/UI/Icon/p" + std::to_string(n) + ".png"));
  // Both gifts are needed in two sizes, the plain file and the one ending in _big.
  for (int gift = 1; gift <= 2; ++gift) {
    EXPECT_TRUE(HasPicture("Assets/Quobel/UI/PK/jiesuan_img" + std::to_string(gift) + ".png"));
    EXPECT_TRUE(HasPicture("Assets/Quobel/UI/PK/jiesuan_img" + std::to_string(gift) + "_big.png"));
  }
  ExpectPaths("Assets/Quobel/Prefabs/PK/PKChooseFoodPanel.prefab",
              {"bg/board/foodNode", "bg/countNode/num", "bg/startBtn"});
  engine::GameObject* card = Place("Assets/Quobel/Prefabs/PK/PKChooseFoodItem.prefab");
  auto* item = card->GetComponent<PKChooseFoodItem>();
  ASSERT_NE(item, nullptr);
  // As with the scene tiles, the card's component reaches its children through bound references,
  // so these are checked instead of paths.
  EXPECT_TRUE(item->foodNode && item->nameText && item->chooseNode && item->orderText);
  // The two halves repeat the same tree, so a path renamed in one has to be renamed in the other.
  // The role's child is called mouth here, while the canteen layout has mouse.
  ExpectPaths("Assets/Quobel/Prefabs/PK/PKPanel.prefab", {"myNode/bg/deskNode/role/mao",
                                                          "myNode/bg/deskNode/role/yifu",
                                                          "otherNode/bg/deskNode/role/mao",
                                                          "otherNode/bg/deskNode/role/yifu",
                                                          "myNode/bg/deskNode/desk/pos2",
                                                          "otherNode/bg/deskNode/desk/pos2",
                                                          "progressNode/progressDi/myBar",
                                                          "progressNode/progressDi/otherBar",
                                                          "progressNode/progressDi/PK_Strip",
                                                          "progressNode/myHead/mask/icon",
                                                          "progressNode/otherHead/mask/icon",
                                                          "progressNode/myHead/nameDi/name",
                                                          "progressNode/otherHead/nameDi/name",
                                                          "progressNode/myHead/score",
                                                          "progressNode/otherHead/score",
                                                          "scoreNode1/myScore/txt",
                                                          "scoreNode2/otherScore/txt",
                                                          "goodBtn",
                                                          "zanImg",
                                                          "myNode/xian",
                                                          "otherNode/xian",
                                                          "myNode/bg/deskNode/role/mouth",
                                                          "otherNode/bg/deskNode/role/mouth"});
  // Two halves times three places give six paths, from myNode's dish1 to otherNode's dish3; the
  // three places match the three dishes each opponent is expected to bring below.
  std::vector<std::string> dishPlaces;
  for (const char* half : {"myNode", "otherNode"})
    for (int place = 1; place <= 3; ++place)
      dishPlaces.push_back(std::string(half) + "/bg/deskNode/desk/foods/dish" + std::to_string(place));
  ExpectPaths("Assets/Quobel/Prefabs/PK/PKPanel.prefab", dishPlaces);
  // Every opponent eats three of the canteen's dishes (each drawn, as checked above).
  for (const auto& row : Tables().pkgameConfig->items) {
    const std::vector<int> dishes = PKEatPhase::OpponentFoods(row->id);
    EXPECT_EQ(dishes.size(), 3u) << "opponent " << row->id;
    for (int id : dishes) {
      // The row is tested for null before its eatLocation is read. Having a row also means that
      // the dish test above has covered its template and pictures; a row whose eatLocation is 0
      // does not count as a dish an opponent may eat.
      auto dish = Tables().foodRestConfig->GetFoodrestaurantExcelItem(id);
      EXPECT_TRUE(dish && dish->eatLocation != 0) << "opponent " << row->id << ": " << id;
    }
  }
  // The canteen and prepare layouts are held to the same needMoneyNode, goWorkBtn and
  // closeNeedMoneyBtn paths, so a rename of these touches all three.
  ExpectPaths("Assets/Quobel/Prefabs/PK/PKEndPanel.prefab",
              {"bg/winNode/continueBtn", "bg/winNode/returnBtn", "bg/closeNeedMoneyBtn", "bg/needMoneyNode",
               "bg/needMoneyNode/goWorkBtn", "bg/caidai", "bg/endAnim", "bg/food2"});
  ExpectPaths("Assets/Quobel/Prefabs/PK/PKEndGiftNode.prefab",
              {"bg/boxAnim", "bg/progressDi/bar", "bg/progressDi/sceneIcon", "bg/progressDi/txt", "bg/startBtn"});
  ExpectPaths("Assets/Quobel/Prefabs/PK/PKUnlockScenePanel.prefab", {"bg/cupNode/icon", "bg/startBtn"});
}

}  // namespace
