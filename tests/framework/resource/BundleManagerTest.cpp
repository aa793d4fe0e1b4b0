/*
 * Checks how bundle holders are opened, counted and closed. A load raises a holder's count and an
 * unload lowers it; a holder whose count reaches zero waits in a queue until LateUpdate, so tests
 * compare state before and after Frame(). Closing a holder gives back its dependencies, which can
 * then close in the same pass. The manager is a global instance, so a test first packs content and
 * initializes it through InitStandard or InitCycle. Tests that pass false to InitStandard get no
 * driver and call Update and LateUpdate themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ResourceFixture.h"
#include "framework/resource/Bundle.h"
#include "framework/resource/BundleAsync.h"
#include "framework/resource/Errors.h"

using namespace ResourceFramework;

namespace {

class BundleManagerTest : public testing_support::ResourceTest {
 protected:
  // Two folders that need each other: A's layout shows B's picture, B's material A's.
  static constexpr const char* kCycleLayout = "Assets/Cycle/A/Card.prefab";
  static constexpr const char* kCycleMaterial = "Assets/Cycle/B/Skin.mat";
  // The cycle exists between bundles, not between assets: Card needs back.png and Skin needs
  // face.png, and neither picture refers to anything. The ASSERT lines at the end return from this
  // helper without stopping the calling test.
  void InitCycle() {
    AddPicture("Assets/Cycle/A/face.png");
    AddPicture("Assets/Cycle/B/back.png");
    AddText(kCycleLayout, R"({"name": "Card", "ui": true, "components": [{"type": "Tinted",
        "icon": {"asset": "Assets/Cycle/B/back.png"}}]})");
    AddText(kCycleMaterial,
            R"({"shader": "UI/Default", "textures": {"_MainTex": {"asset": "Assets/Cycle/A/face.png"}}})");
    // Pack returns a reference, but auto makes a copy and the lambda below captures another, so
    // the file callback stays valid after this method returns.
    auto dir = Pack();
    manager().Initialize(
        "Android", [dir](const std::string& name) { return (dir / name).string(); }, false, 8);
    // Without this component Frame() would advance the engine but never step the managers, so
    // queued closes and asynchronous opens would not progress.
    engine::GameObject::Create("Driver")->AddComponent<testing_support::ResourceDriver>();
    ASSERT_EQ(bundles().manifest()->GetDirectDependencies("cycle_a.ab"), std::vector<std::string>{"cycle_b.ab"});
    ASSERT_EQ(bundles().manifest()->GetDirectDependencies("cycle_b.ab"), std::vector<std::string>{"cycle_a.ab"});
  }
};

TEST_F(BundleManagerTest, LoadingTwiceCountsTwoAndOneGiveBackKeepsItOpen) {
  InitStandard();
  BundleBase* a = bundles().Load("ui_a.ab");
  EXPECT_EQ(bundles().Load("ui_a.ab"), a);
  EXPECT_EQ(a->reference, 2);
  // ASSERT ends the test here if the list is empty; the next lines index element 0.
  ASSERT_EQ(a->dependencies.size(), 1u);
  EXPECT_EQ(a->dependencies[0]->url, "shared.ab");
  EXPECT_TRUE(a->dependencies[0]->done) << "dependencies open first";
  // The count goes from 2 to 1, so the holder is not queued and survives the frame below.
  bundles().UnLoad(a);
  Frame();
  EXPECT_EQ(bundles().Find("ui_a.ab"), a);
  EXPECT_TRUE(a->done);
}

TEST_F(BundleManagerTest, GivenBackAndAskedAgainInOneFrameStaysOpenWithItsDependencies) {
  InitStandard();
  BundleBase* a = bundles().Load("ui_a.ab");
  engine::Handle<BundleBase> shared = a->dependencies[0];
  // A handle turns false once its object is destroyed, so it shows whether this very AssetBundle
  // survived. Checking a->assetBundle would also pass after a close and reopen.
  engine::Handle<engine::AssetBundle> open(a->assetBundle.get());
  bundles().UnLoad(a);
  EXPECT_EQ(bundles().pendingUnloadCount(), 1u);
  // The new load brings the count from 0 back to 1 and takes the holder out of the queue. The
  // dependency's count stays at 1, because it is given back when the dependent closes, not when it
  // is queued.
  EXPECT_EQ(bundles().Load("ui_a.ab"), a);
  EXPECT_EQ(bundles().pendingUnloadCount(), 0u);
  Frame();
  EXPECT_TRUE(open) << "never closed and reopened";
  EXPECT_EQ(a->reference, 1);
  EXPECT_EQ(shared->reference, 1);
}

TEST_F(BundleManagerTest, SharedDependencyOpensOnceAndClosesWithTheLastDependent) {
  InitStandard();
  BundleBase* a = bundles().Load("ui_a.ab");
  BundleBase* b = bundles().Load("ui_b.ab");
  BundleBase* shared = bundles().Load("shared.ab");
  // The raw pointer would dangle after the last close, so that check goes through a handle.
  engine::Handle<BundleBase> sharedHandle(shared);
  EXPECT_EQ(a->dependencies[0].Get(), shared);
  EXPECT_EQ(b->dependencies[0].Get(), shared);
  // Three counts: one from ui_a, one from ui_b and one from the direct load. The direct unload
  // leaves 2, closing ui_a leaves 1, and closing ui_b leaves 0.
  EXPECT_EQ(shared->reference, 3);
  bundles().UnLoad(shared);
  bundles().UnLoad(a);
  Frame();
  EXPECT_FALSE(bundles().Find("ui_a.ab"));
  EXPECT_EQ(shared->reference, 1);
  bundles().UnLoad(b);
  Frame();
  EXPECT_FALSE(sharedHandle) << "closed in the same end-of-frame pass as its last dependent";
  EXPECT_EQ(bundles().bundleCount(), 0u);
}

TEST_F(BundleManagerTest, AsyncGivenBackWhileOpeningIsFinishedAndClosedAtTheEndOfTheFrame) {
  InitStandard();
  // The latency is longer than the single frame run below, so the open cannot complete by itself;
  // the end-of-frame pass has to finish it before closing.
  engine().System<engine::AsyncLoadQueue>().SetLatencyFrames(5);
  BundleBase* a = bundles().LoadAsync("ui_a.ab");
  EXPECT_FALSE(a->done);
  EXPECT_EQ(bundles().asyncCount(), 2u) << "the bundle and its dependency";
  bundles().UnLoad(a);
  Frame();
  EXPECT_EQ(bundles().asyncCount(), 0u);
  EXPECT_EQ(bundles().bundleCount(), 0u);
}

TEST_F(BundleManagerTest, AsyncFinishingAfterItsCountFellToZeroClosesAtOnceAndReopensWhenAskedAgain) {
  // With no driver, Frame() lets the engine finish the open while the holder is not polled. That
  // gap is the state under test.
  InitStandard(false);
  BundleBase* c = bundles().LoadAsync("ui_c.ab");
  Frame();  // the open finishes at the start of this frame; nothing polled yet
  bundles().UnLoad(c);
  // Polling finds the open finished but the count at zero, so the bundle is closed here and done
  // stays false.
  bundles().Update();
  EXPECT_EQ(bundles().asyncCount(), 0u);
  EXPECT_FALSE(c->done) << "CheckDone closed it at once";
  EXPECT_FALSE(c->assetBundle);
  // Still registered until the end of the frame: a load in this frame must not get it closed.
  EXPECT_EQ(bundles().LoadAsync("ui_c.ab"), c);
  EXPECT_EQ(c->reference, 1);
  // This runs the pass that closes queued holders. The holder's count is 1 again, so the reopening
  // must survive it.
  bundles().LateUpdate();
  Frame();
  bundles().Update();
  EXPECT_TRUE(c->done);
  ASSERT_TRUE(c->assetBundle);
  EXPECT_NE(c->LoadAsset(kPlain, engine::AssetType::Any), nullptr);
}

TEST_F(BundleManagerTest, DependencyCycleOpensEachBundleOnce) {
  InitCycle();
  // Loading A sets its count to 1 and loads B, whose own dependency finds A already registered and
  // raises it to 2. The recursion stops there because A can be found before its dependencies are
  // complete.
  BundleBase* a = bundles().Load("cycle_a.ab");
  ASSERT_EQ(a->dependencies.size(), 1u);
  BundleBase* b = a->dependencies[0].Get();
  ASSERT_EQ(b->dependencies.size(), 1u);
  EXPECT_EQ(b->dependencies[0].Get(), a) << "the cycle ends at the registered holder";
  EXPECT_EQ(a->reference, 2) << "its own load and B's";
  EXPECT_EQ(b->reference, 1);
  EXPECT_TRUE(a->done);
  EXPECT_TRUE(b->done);
  EXPECT_NE(a->LoadAsset(kCycleLayout, engine::AssetType::Any), nullptr);
  EXPECT_NE(b->LoadAsset(kCycleMaterial, engine::AssetType::Any), nullptr);
}

TEST_F(BundleManagerTest, AsyncDependencyCycleListsEachHolderOnceAndFinishes) {
  InitCycle();
  BundleBase* a = bundles().LoadAsync("cycle_a.ab");
  EXPECT_EQ(bundles().asyncCount(), 2u) << "each holder listed once";
  EXPECT_EQ(a->reference, 2);
  // The frame limit turns a cycle that never finishes into a failed check instead of an endless
  // loop.
  for (int i = 0; i < 5 && bundles().asyncCount() > 0; ++i) Frame();
  EXPECT_EQ(bundles().asyncCount(), 0u) << "a cycle does not wait on itself for ever";
  ASSERT_TRUE(a->done);
  ASSERT_TRUE(a->dependencies[0]->done);
  EXPECT_NE(a->LoadAsset(kCycleLayout, engine::AssetType::Any), nullptr);
}

TEST_F(BundleManagerTest, AsyncDependencyCycleThroughTheResourceLayerGivesTheAssets) {
  InitCycle();
  // Load returns the IResource interface; the cast reaches the done flag on ResourceBase.
  auto* layout = static_cast<ResourceBase*>(manager().Load(kCycleLayout, true));
  auto* material = static_cast<ResourceBase*>(manager().Load(kCycleMaterial, true));
  for (int i = 0; i < 6 && manager().asyncCount() > 0; ++i) Frame();
  EXPECT_EQ(manager().asyncCount(), 0u);
  EXPECT_TRUE(layout->done);
  EXPECT_TRUE(material->done);
  EXPECT_NE(layout->GetAsset(), nullptr);
  EXPECT_NE(material->GetAsset(), nullptr);
}

TEST_F(BundleManagerTest, MisuseRaisesTheFrameworkTexts) {
  InitStandard();
  BundleBase* c = bundles().Load("ui_c.ab");
  // This brings the count to 0 and queues the holder. No frame runs in between, so c is still
  // valid for the second unload.
  bundles().UnLoad(c);
  try {
    bundles().UnLoad(c);
    FAIL();
  } catch (const ResourceError& e) {
    EXPECT_STREQ(e.what(), "Bundle.ReduceReference() less than 0,url:ui_c.ab.");
  }
  // The count is lowered before it is checked, so it stays at -1 after the throw.
  EXPECT_EQ(c->reference, -1);
  // The cases run in order on one manager and share its state: the first load of ui_a.ab opens it,
  // and later cases get the same open holder.
  struct Case {
    std::function<void()> call;
    const char* text;
  } cases[] = {
      {[&] { bundles().UnLoad(nullptr); }, "BundleManager.UnLoad() bundle is null."},
      {[&] { bundles().Load("ui_a.ab")->LoadAsset("", engine::AssetType::Any); }, "Bundle.LoadAsset() name is null."},
      {[&] { bundles().Load("ui_a.ab")->LoadAssetAsync("", engine::AssetType::Any); },
       "Bundle.LoadAssetAsync() name is null."},
      {[&] { bundles().Load("ui_a.ab")->Load(); }, "Bundle.Load() assetBundle not null , Url:ui_a.ab."},
      {[&] { bundles().LoadAsync("ui_b.ab")->Load(); },
       "BundleAsync.Load() m_AssetBundleCreateRequest not null, ResourceFramework.BundleAsync."},
      {[&] {
         BundleAsync holder;
         holder.LoadAsset("x", engine::AssetType::Any);
       },
       "BundleAsync.LoadAsset() m_AssetBundleCreateRequest is null."},
      {[&] {
         BundleAsync holder;
         // The holder has no request either, yet the name error is the one raised: the name is
         // checked first.
         holder.LoadAsset("", engine::AssetType::Any);
       },
       "BundleAsync.LoadAsset() name is null."},
      {[&] {
         Bundle holder;
         holder.LoadAsset("x", engine::AssetType::Any);
       },
       "Bundle.LoadAsset() Bundle is null."},
      {[&] {
         // Reset drops the file callback, so this case has to stay last; the earlier ones need it
         // to open bundles.
         bundles().Reset();
         bundles().GetFileUrl("x");
       },
       "BundleManager.GetFileUrl() m_GetFileCallback is null."},
  };
  for (auto& c2 : cases) {
    try {
      c2.call();
      // ADD_FAILURE lets the remaining cases run, where FAIL would leave the test.
      ADD_FAILURE() << c2.text;
    } catch (const ResourceError& e) {
      EXPECT_STREQ(e.what(), c2.text);
    }
  }
}

TEST_F(BundleManagerTest, MissingBundleFileIsAnErrorNamingItAndLeavesNothingRegistered) {
  InitStandard();
  std::filesystem::remove(out_.path() / "ui_a.ab");
  try {
    // The dependency opens first, so shared.ab is already loaded when ui_a.ab fails. The failure
    // removes ui_a.ab and lowers shared.ab to 0, which leaves it registered until the frame ends.
    bundles().Load("ui_a.ab");
    FAIL();
  } catch (const engine::AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("ui_a.ab"), std::string::npos);
  }
  EXPECT_EQ(bundles().Find("ui_a.ab"), nullptr);
  ASSERT_NE(bundles().Find("shared.ab"), nullptr);
  EXPECT_EQ(bundles().Find("shared.ab")->reference, 0) << "its dependency was given back";
  Frame();
  EXPECT_EQ(bundles().bundleCount(), 0u);
}

TEST_F(BundleManagerTest, BadManifestBundleIsAClearError) {
  InitStandard(false);
  // A well-formed bundle with no entries opens normally, so the failure comes from the manifest
  // not being found inside it. The "iOS" case below differs: that file does not exist, and the
  // engine's own error comes through.
  auto emptyBundle = engine::bundle_format::Write({}, false);
  auto path = out_.path() / "Empty";
  // The temporary stream is flushed and closed at the end of this statement, so the file is
  // complete before Initialize reads it.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(emptyBundle.data()), static_cast<std::streamsize>(emptyBundle.size()));
  auto dir = out_.path();
  auto file = [dir](const std::string& name) { return (dir / name).string(); };
  try {
    bundles().Initialize("Empty", file, 8);
    FAIL();
  } catch (const ResourceError& e) {
    EXPECT_STREQ(e.what(), "BundleManager.Initialize() AssetBundleManifest load fail.");
  }
  EXPECT_THROW(bundles().Initialize("iOS", file, 8), engine::AssetError);
}

}  // namespace
