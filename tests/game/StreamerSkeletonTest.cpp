// The streaming cat's skeleton as shipped: it answers every clip and skin the game asks for
// and draws every part. With QUOBEL_PREVIEW_DIR set, it also writes pictures of the cat in
// each clip into that folder, to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "EngineTest.h"
#include "config/GameTableManager.h"
#include "engine/Instantiate.h"
#include "engine/Paths.h"
#include "engine/anim/Skeleton.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

// Loads the cat's asset bundle and the game's tables, builds skeletons from a small JSON layout
// and checks them against the clips and skins the table rows name. The bundle has to be open
// before a role is made, because the layout refers to its skeleton data only by asset path. Roles
// hang under one shared canvas, and the tests read back sprite names, clip names or the order of
// animation events. The two preview tests render to picture files instead of checking values, and
// skip themselves when their folder variable is unset.
const char* kData = "Assets/Quobel/Skeletons/Cat/Cat.skel";

class StreamerSkeletonTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    bundle_ =
        AssetBundle::LoadFromFile(Paths::streamingAssetsPath() / "AssetBundle/Android/quobel_skeletons_cat.ab", 8);
    tables_.Init();
    canvas_ = GameObject::Create("Canvas", nullptr, true);
    canvas_->AddComponent<Canvas>();
    canvas_->AddComponent<CanvasScaler>();
  }
  // The role as the screens hold it: the cat, and the clothes over it.
  Skeleton* Role(const std::string& name, const std::string& skin) {
    // The layout is JSON glued together from strings, so name and skin go in unescaped and must
    // hold no quotes or backslashes. The role starts in "idle" until a test sets another clip.
    auto layout =
        ObjectTemplate::Parse("Assets/Test/Role.prefab", std::string(R"({"name": ")") + name + R"(", "ui": true,
        "rect": {"sizeDelta": [480, 480]}, "components": [{"type": "Skeleton", "skeletonData": {"asset": ")" +
                                                             kData + R"("}, "initialSkinName": ")" + skin +
                                                             R"(", "startingAnimation": "idle"}]})");
    GameObject* go = Instantiate(*layout, canvas_);
    return go->GetComponent<Skeleton>();
  }
  std::set<std::string> DrawnSlots(Skeleton* s) {
    // The result holds sprite names, and as it is a set, a sprite used by two draw items counts
    // once. Its size is the number of different pictures, not of draw items.
    std::vector<SkeletonDrawItem> items;
    s->CollectDrawItems(items);
    std::set<std::string> pictures;
    for (auto& i : items) pictures.insert(i.sprite->name());
    return pictures;
  }

  // Held for the whole test so the assets stay loaded while roles use them. Members are destroyed
  // in reverse order, so it goes after tables_ and before the EngineTest base.
  std::unique_ptr<AssetBundle> bundle_;
  GameTableManager tables_;
  GameObject* canvas_ = nullptr;
};

TEST_F(StreamerSkeletonTest, EveryClipTheGamePlaysIsThere) {
  Skeleton* cat = Role("mao", "11001");
  // The table rows below add their own clips to these fixed ones, and the set drops repeats, so
  // each clip is checked once.
  std::set<std::string> names = {"idle",      "happy",    "open_mouth", "drink",
                                 "eat_happy", "eat_cold", "eat_burp",   "eat_hot"};
  for (auto& row : tables_.foodRestConfig->items) names.insert({row->eatAn1, row->eatAn2});
  for (auto& row : tables_.foodEatConfig->items) names.insert({row->eatAn1, row->eatAn2});
  for (auto& name : names) EXPECT_TRUE(cat->HasAnimation(name)) << name;
  EXPECT_EQ(log_.Count(LogLevel::Warning), 0) << "every picture is in the bundle";
}

TEST_F(StreamerSkeletonTest, CatSkinsDrawTheCatAndClothingSkinsOnlyClothes) {
  for (auto& row : tables_.skinConfig[0]->items) {
    if (row->id > 11006) continue;  // retired coats
    // Each pass adds a role and the earlier ones stay on the canvas. That does not disturb the
    // check, since DrawnSlots asks one skeleton only.
    Skeleton* cat = Role("mao", row->img);
    EXPECT_EQ(cat->skinName(), row->img);
    auto drawn = DrawnSlots(cat);
    // A coat has to give nine or more different pictures, while an outfit below need only draw
    // something.
    EXPECT_GE(drawn.size(), 9u) << row->img;
    for (auto& p : drawn) EXPECT_EQ(p.find("/top_"), std::string::npos) << row->img;
  }
  for (auto& row : tables_.skinConfig[1]->items) {
    Skeleton* clothes = Role("yifu", row->img);
    EXPECT_EQ(clothes->skinName(), row->img);
    auto drawn = DrawnSlots(clothes);
    EXPECT_FALSE(drawn.empty()) << row->img;
    for (auto& p : drawn)
      EXPECT_TRUE(p.find("/top_") != std::string::npos || p.find("/sleeve_") != std::string::npos ||
                  p.find("/hat_") != std::string::npos)
          << row->img << " draws " << p;
  }
  EXPECT_EQ(log_.Count(LogLevel::Warning), 0);
}

TEST_F(StreamerSkeletonTest, EatingGoesChewThenReactionThenBackToIdle) {
  Skeleton* cat = Role("mao", "11001");
  std::vector<std::string> heard;
  // The listeners go on once Role has returned, and no frame runs before SetAnimation, so the list
  // is expected to open with the first eating clip and not with the starting idle.
  cat->onAnimationStart.AddLambda<GameObject>(
      nullptr, [&](const SkeletonTrackEntry& e) { heard.push_back("start " + e.animationName); });
  cat->onAnimationComplete.AddLambda(cat, [&, cat](const SkeletonTrackEntry& e) {
    heard.push_back("complete " + e.animationName);
    // rfind with position 0 is a prefix test: "eat_cold" matches, "drink" does not. The row's
    // first clip must not match, or idle would start in place of the queued second clip.
    if (e.animationName.rfind("eat_", 0) == 0 || e.animationName == "happy") cat->SetAnimation(0, "idle", true);
  });
  auto row = tables_.foodRestConfig->GetFoodrestaurantExcelItem(1);
  ASSERT_NE(row, nullptr);
  cat->SetAnimation(0, row->eatAn1, false);
  cat->AddAnimation(0, row->eatAn2, false);
  RunFor(3.0);
  // The match is exact, so it also demands that no completion of idle is heard within the three
  // seconds.
  EXPECT_EQ(heard, (std::vector<std::string>{"start " + row->eatAn1, "complete " + row->eatAn1, "start " + row->eatAn2,
                                             "complete " + row->eatAn2, "start idle"}));
}

TEST_F(StreamerSkeletonTest, PreviewPictures) {
  const char* dir = std::getenv("QUOBEL_PREVIEW_DIR");
  if (!dir) GTEST_SKIP() << "set QUOBEL_PREVIEW_DIR to write pictures";
  engine().SetScreenSize({560, 560});
  canvas_->GetComponent<CanvasScaler>()->referenceResolution = {560, 560};
  auto* back = GameObject::Create("back", canvas_, true);
  back->rectTransform()->SetSizeDelta({560, 560});
  back->AddComponent<Image>()->color = {1, 0.957f, 0.902f, 1};
  // The variable is tested first because building a std::string from a null pointer is undefined.
  std::string coat = std::getenv("QUOBEL_PREVIEW_COAT") ? std::getenv("QUOBEL_PREVIEW_COAT") : "11001";
  std::string dress = std::getenv("QUOBEL_PREVIEW_DRESS") ? std::getenv("QUOBEL_PREVIEW_DRESS") : "12001";
  Skeleton* cat = Role("mao", coat);
  Skeleton* clothes = Role("yifu", dress);
  auto renderer = Renderer::CreateOffscreen();
  for (const char* clip :
       {"idle", "happy", "open_mouth", "drink", "chew", "eat_happy", "eat_cold", "eat_burp", "eat_hot"}) {
    // The clothes are a skeleton of their own, so both get the clip before time runs on; otherwise
    // they would drift out of step.
    cat->SetAnimation(0, clip, true);
    clothes->SetAnimation(0, clip, true);
    for (float at : {0.3f, 0.7f}) {
      // RunFor takes a step, not a point in time: 0.3 s for the first picture, then 0.7 - 0.3 =
      // 0.4 s more for the second. The first idle picture is named idle_3.png.
      RunFor(at - (at > 0.5f ? 0.3f : 0));
      renderer->Render();
      renderer->SaveScreenshot(std::filesystem::path(dir) /
                               (std::string(clip) + "_" + std::to_string(int(at * 10)) + ".png"));
    }
  }
}

}  // namespace

namespace {

// Every coat and every outfit side by side, in one picture each.
TEST_F(StreamerSkeletonTest, PreviewWardrobe) {
  const char* dir = std::getenv("QUOBEL_PREVIEW_DIR");
  if (!dir) GTEST_SKIP() << "set QUOBEL_PREVIEW_DIR to write pictures";
  engine().SetScreenSize({1200, 1000});
  canvas_->GetComponent<CanvasScaler>()->referenceResolution = {1200, 1000};
  auto* back = GameObject::Create("back", canvas_, true);
  back->rectTransform()->SetSizeDelta({1200, 1000});
  back->AddComponent<Image>()->color = {1, 0.957f, 0.902f, 1};
  std::vector<std::string> dresses;
  for (auto& row : tables_.skinConfig[1]->items) dresses.push_back(row->img);
  for (int i = 0; i < 18; ++i) {
    // Six columns by three rows. The division i / 6 is on integers, before the cast, so i = 7
    // gives column 1, row 1: x = -300, y = 0, with coat 11002.
    float x = -500 + 200 * static_cast<float>(i % 6), y = 330 - 330 * static_cast<float>(i / 6);
    std::string coat = std::to_string(11001 + i % 6);
    // The cat comes first in the pair so that its clothes are added after it. Cells past the last
    // outfit get "none", which is skipped, leaving the coat bare.
    for (auto [name, skin] : {std::pair<std::string, std::string>{"mao", coat},
                              {"yifu", i < static_cast<int>(dresses.size()) ? dresses[i] : "none"}}) {
      if (skin == "none") continue;
      Skeleton* s = Role(name, skin);
      s->transform()->SetLocalScale({0.4f, 0.4f, 1});
      s->rectTransform()->SetAnchoredPosition({x, y});
    }
  }
  RunFor(0.5);
  auto renderer = Renderer::CreateOffscreen();
  renderer->Render();
  renderer->SaveScreenshot(std::filesystem::path(dir) / "wardrobe.png");
}

}  // namespace
