/*
 * Checks the resource layer above the bundles: loads by asset path, their counts, and the ways to
 * wait for a result by callback, awaiter or routine. Loading a resource also loads its recorded
 * dependencies and their bundles, and a resource whose count falls to zero is released with them
 * at the end of the frame. Asynchronous results therefore need Frame() or Frames() before they are
 * checked. InitStandard comes first in each test, since it packs the assets and sets up the global
 * manager.
 */
#include <gtest/gtest.h>

#include <coroutine>
#include <filesystem>
#include <fstream>

#include "ResourceFixture.h"
#include "engine/Engine.h"
#include "engine/assets/ObjectTemplate.h"
#include "framework/resource/AutoUnload.h"
#include "framework/resource/Errors.h"

using namespace ResourceFramework;
using testing_support::Tinted;

namespace {

class ResourceManagerTest : public testing_support::ResourceTest {};

// Runs at once and continues wherever the awaited value arrives.
struct Eager {
  // A minimal coroutine type for awaiting outside an engine routine. The returned Eager is empty,
  // so nobody can resume or destroy the coroutine through it.
  struct promise_type {
    Eager get_return_object() { return {}; }
    // Not suspending at the start means the body runs up to its first real wait inside the call
    // itself.
    std::suspend_never initial_suspend() noexcept { return {}; }
    // Not suspending at the end lets the coroutine frame free itself, which is needed because no
    // handle to it is kept.
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
};

// The awaiter and the target of out are used after a suspension, so both must outlive the wait,
// not just the call.
Eager AwaitInto(ResourceAwaiter& awaiter, IResource** out) { *out = co_await awaiter; }

TEST_F(ResourceManagerTest, LoadingTwiceCountsTwoAndDependenciesLoadFirst) {
  InitStandard();
  IResource* panel = manager().Load(kPanel, false);
  EXPECT_EQ(manager().Load(kPanel, false), panel);
  auto* base = manager().Find(kPanel);
  EXPECT_EQ(base->reference, 2);
  ASSERT_EQ(base->dependencies.size(), 2u);
  EXPECT_EQ(base->dependencies[0]->url(), kIcon) << "what the material needs loads before it";
  EXPECT_EQ(base->dependencies[1]->url(), kGray);
  // The panel was loaded twice, yet the icon's count is 2 and not 3: a repeated load raises the
  // resource's own count and leaves its dependencies alone.
  EXPECT_EQ(manager().Find(kIcon)->reference, 2) << "needed by the panel and by the material";
  auto* copy = panel->Instantiate();
  ASSERT_NE(copy, nullptr);
  auto* tinted = copy->GetComponent<Tinted>();
  EXPECT_EQ(tinted->material->shader, "UI/Gray");
  ASSERT_TRUE(tinted->icon);
  EXPECT_EQ(tinted->icon->texture()->width(), 8);
}

TEST_F(ResourceManagerTest, GivenBackAndLoadedAgainInOneFrameKeepsAssetAndBundle) {
  InitStandard();
  IResource* gray = manager().Load(kGray, false);
  // The handle follows the asset object itself, so it shows that the asset was neither freed nor
  // loaded anew.
  engine::Handle<engine::Asset> asset(gray->GetAsset());
  manager().Unload(gray);
  EXPECT_EQ(manager().Load(kGray, false), gray);
  Frame();
  EXPECT_TRUE(asset);
  EXPECT_EQ(manager().Find(kGray)->reference, 1);
  // The count is 1 after the reload, so this single unload by path brings it to 0 and the next
  // frame releases it.
  manager().Unload(kGray);
  Frame();
  EXPECT_FALSE(asset) << "given back for good at the end of the frame";
  EXPECT_EQ(manager().resourceCount(), 0u);
  EXPECT_EQ(bundles().bundleCount(), 0u);
}

TEST_F(ResourceManagerTest, CallbackOnAFinishedResourceRunsBeforeReturning) {
  InitStandard();
  manager().Load(kPlain, false);
  IResource* seen = nullptr;
  // kPlain is already loaded, so the callback runs inside this call and seen is set on the next
  // line.
  manager().LoadWithCallback(kPlain, false, ResourceCallback::Lambda<void>(nullptr, [&](IResource* r) { seen = r; }));
  EXPECT_EQ(seen, manager().Find(kPlain));

  IResource* later = nullptr;
  // This callback runs in a later frame and writes to a local, so the frames that finish the load
  // must run before the test returns.
  manager().LoadWithCallback(kOther, true, ResourceCallback::Lambda<void>(nullptr, [&](IResource* r) { later = r; }));
  EXPECT_EQ(later, nullptr);
  Frames(6);
  ASSERT_NE(later, nullptr);
  EXPECT_NE(later->GetAsset<engine::ObjectTemplate>(), nullptr);
}

TEST_F(ResourceManagerTest, AwaiterOnAFinishedResourceContinuesAtOnce) {
  InitStandard();
  manager().Load(kPlain, false);
  ResourceAwaiter* done = manager().LoadWithAwaiter(kPlain);
  EXPECT_TRUE(done->IsCompleted());
  IResource* result = nullptr;
  // The awaiter is complete, so the coroutine runs to its end within this call.
  AwaitInto(*done, &result);
  EXPECT_EQ(result, manager().Find(kPlain));

  ResourceAwaiter* pending = manager().LoadWithAwaiter(kOther);
  EXPECT_FALSE(pending->IsCompleted());
  IResource* awaited = nullptr;
  // Here the coroutine suspends and the call returns with awaited still null; a later frame
  // resumes it and writes the result.
  AwaitInto(*pending, &awaited);
  EXPECT_EQ(awaited, nullptr);
  Frames(6);
  EXPECT_EQ(awaited, manager().Find(kOther));
}

// A routine that waits on the resource itself, then copies it under "Canvas".
engine::Routine WaitAndCopy(ResourceBase* resource, engine::GameObject* canvas,
                            engine::Handle<engine::GameObject>* out) {
  // The routine is parked here until the resource is done. The raw pointer stays valid because the
  // test keeps its count.
  co_await *resource;
  *out = engine::Handle<engine::GameObject>(resource->Instantiate(canvas->transform(), false));
}

TEST_F(ResourceManagerTest, RoutineWaitsOnTheResource) {
  InitStandard();
  auto* canvas = engine::GameObject::Create("Canvas", nullptr, true);
  // StartRoutine needs a component as host. InitStandard already added a driver, so this second
  // one also steps the managers in each frame.
  auto* host = canvas->AddComponent<testing_support::ResourceDriver>();
  auto* resource = static_cast<ResourceBase*>(manager().Load(kPanel, true));
  engine::Handle<engine::GameObject> copy;
  host->StartRoutine(WaitAndCopy(resource, canvas, &copy));
  EXPECT_FALSE(copy);
  Frames(4);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->parent(), canvas);
  EXPECT_NE(copy->Find("title"), nullptr);
}

TEST_F(ResourceManagerTest, AsyncGivenBackWhileLoadingLeavesTheListAndIsNotPolledAgain) {
  InitStandard();
  engine().System<engine::AsyncLoadQueue>().SetLatencyFrames(4);
  IResource* other = manager().Load(kOther, true);
  // Two entries: the layout and the icon it needs.
  EXPECT_EQ(manager().asyncCount(), 2u);
  manager().Unload(other);
  Frame();
  EXPECT_EQ(manager().asyncCount(), 0u);
  EXPECT_EQ(manager().resourceCount(), 0u);
  EXPECT_EQ(bundles().bundleCount(), 0u);
  // Five frames outlast the latency of 4, so a late completion that touched the released resource
  // would show up here.
  Frames(5);
  EXPECT_EQ(manager().asyncCount(), 0u);
}

TEST_F(ResourceManagerTest, SpriteRuleOnAPicture) {
  InitStandard(false);
  Loader::resourcesInited = true;  // set up over the test folder above
  auto* sprite = Loader::LoadAsset<engine::Sprite>(kPic);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture()->width(), 16);
  EXPECT_EQ(sprite->pixelsPerUnit(), 100);
  EXPECT_EQ(Loader::LoadAsset<engine::Sprite>(kPic), sprite);
  // Once the picture has become a sprite, asking for it as a texture gives null, but the call
  // still raises the count. That is why three calls give 3 below.
  EXPECT_EQ(Loader::LoadAsset<engine::Texture2D>(kPic), nullptr);
  EXPECT_EQ(manager().Find(kPic)->reference, 3) << "each LoadAsset adds one";

  // Texture first, then sprite: the texture is given back.
  IResource* icon = manager().Load(kIcon, false);
  // A handle is needed because the sprite request below destroys this texture; a raw pointer would
  // dangle.
  engine::Handle<engine::Texture2D> texture(icon->GetAsset<engine::Texture2D>());
  ASSERT_TRUE(texture);
  EXPECT_NE(icon->GetAsset<engine::Sprite>(), nullptr);
  EXPECT_FALSE(texture);
}

TEST_F(ResourceManagerTest, MisuseRaisesTheFrameworkTexts) {
  InitStandard();
  IResource* plain = manager().Load(kPlain, false);
  // The count is now 0 and the resource is queued but still registered. The first and last cases
  // rely on this, so no frame may run before they do.
  manager().Unload(plain);
  struct Case {
    std::function<void()> call;
    const char* text;
  } cases[] = {
      {[&] { manager().Unload(plain); }, "Resource.ReduceReference() less than 0,url:Assets/UI/C/Plain.prefab."},
      {[&] { manager().Unload(std::string("Assets/Never.prefab")); },
       "ResourceManager.Unload(),Unload [Assets/Never.prefab] failed."},
      {[&] { manager().Unload(std::string()); }, "ResourceManager.Unload() assetUrl is null."},
      {[&] { manager().Unload(static_cast<IResource*>(nullptr)); }, "ResourceManager.Unload() resource is null."},
      {[&] { manager().Load("Assets/Not/There.png", false); }, "Resource.Load() bundleUrl is null."},
      {[&] { manager().Load("Assets/Not/There.png", true); }, "ResourceAsync.Load() bundleUrl is null."},
      {[&] { manager().Load("", false); }, "Resource.Load() url is null."},
      {[&] { manager().Find(kPlain)->Load(); }, "Resource.Load() bundle not null."},
  };
  for (auto& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.text;
    } catch (const ResourceError& e) {
      EXPECT_STREQ(e.what(), c.text);
    }
  }
  EXPECT_EQ(manager().Find("Assets/Not/There.png"), nullptr) << "a load that raised leaves nothing registered";
}

TEST_F(ResourceManagerTest, FailedLoadIsTakenOutAndGivesItsDependenciesBack) {
  InitStandard();
  // The file is missing for both passes. The icon and the material lie in shared.ab, so the
  // dependencies load and the panel itself fails.
  std::filesystem::remove(out_.path() / "ui_a.ab");
  for (bool async : {false, true}) {
    if (async) {
      // Asynchronous opens fail later; the resource then finishes with no asset.
      IResource* panel = manager().Load(kPanel, true);
      // The failed open is logged as an error instead of thrown, and the resource leaves the
      // polling list with no asset.
      Frames(6);
      EXPECT_EQ(manager().asyncCount(), 0u) << "not polled every frame";
      EXPECT_EQ(panel->GetAsset(), nullptr);
      EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "ui_a.ab"));
      // After an asynchronous failure the caller still holds a count and has to give it back. The
      // synchronous load below throws and takes the resource out itself.
      manager().Unload(panel);
    } else {
      EXPECT_THROW(manager().Load(kPanel, false), engine::AssetError);
      EXPECT_EQ(manager().Find(kPanel), nullptr);
      EXPECT_EQ(manager().Find(kGray)->reference, 0) << "queued for the end of the frame";
    }
    // Releases what is queued at zero, so that the second pass starts with nothing loaded.
    Frame();
    EXPECT_EQ(manager().resourceCount(), 0u);
    EXPECT_EQ(bundles().bundleCount(), 0u);
  }
}

TEST_F(ResourceManagerTest, DependencyRecordOfOneGivesAnEmptyList) {
  InitStandard();
  // An empty list and null differ: kPlain has a record without dependencies, kPic has no record.
  ASSERT_NE(manager().DependenciesOf(kPlain), nullptr);
  EXPECT_TRUE(manager().DependenciesOf(kPlain)->empty());
  EXPECT_EQ(manager().DependenciesOf(kPic), nullptr) << "pictures have no record";
  // The list is in load order: the icon comes before the material that uses it.
  EXPECT_EQ(*manager().DependenciesOf(kPanel), (std::vector<std::string>{kIcon, kGray}));
}

TEST_F(ResourceManagerTest, AutoUnloadGivesTheResourceBackWhenTheCopyIsDestroyed) {
  InitStandard();
  IResource* other = manager().Load(kOther, false);
  // Passing true adds an AutoUnload, which takes over the count from the load above. The caller
  // must not unload as well, or the count would drop below zero.
  engine::GameObject* copy = other->Instantiate(true);
  ASSERT_NE(copy->GetComponent<AutoUnload>(), nullptr);
  EXPECT_EQ(manager().Find(kOther)->reference, 1) << "no reference is added for the copy";
  EXPECT_EQ(other->Instantiate(engine::Vector3{1, 2, 0}, 0)->transform()->position(), (engine::Vector3{1, 2, 0}));
  // Destroying the copy lowers the count from 1 to 0, and the one frame below is enough to release
  // the resource.
  engine::Destroy(copy);
  Frame();
  EXPECT_EQ(manager().Find(kOther), nullptr);
  EXPECT_EQ(manager().Load(kPic, false)->Instantiate(), nullptr) << "a picture has no copy";
}

TEST_F(ResourceManagerTest, CorruptTableIsAnErrorNamingTheFile) {
  InitStandard(false);
  auto tables =
      engine::bundle_format::Write({{"Assets/Temp/Resource.bytes", engine::AssetType::Text, "", {5, 0, 3, 'a'}},
                                    {"Assets/Temp/Bundle.bytes", engine::AssetType::Text, "", {0, 0}},
                                    {"Assets/Temp/Dependency.bytes", engine::AssetType::Text, "", {0, 0}}},
                                   false, 8);
  // Overwrites the manifest.ab that InitStandard packed. The temporary stream closes at the end of
  // the statement, before Initialize reads the file.
  std::ofstream(out_.path() / "manifest.ab", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(tables.data()), static_cast<std::streamsize>(tables.size()));
  auto dir = out_.path();
  try {
    // Initialize runs a second time on the same manager, because the tables are read during setup.
    manager().Initialize(
        "Android", [dir](const std::string& n) { return (dir / n).string(); }, false, 8);
    FAIL();
  } catch (const ResourceError& e) {
    // The message gives the bundle file first and then the table inside it, so the damaged one of
    // the three can be told apart.
    EXPECT_NE(std::string(e.what()).find("manifest.ab: Assets/Temp/Resource.bytes: corrupt table"), std::string::npos)
        << e.what();
  }
}

}  // namespace
