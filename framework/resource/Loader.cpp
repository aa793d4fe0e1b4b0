/*
 * Turns a project path into a loaded asset or a scene copy through the resource manager, which the
 * first load sets up. Failures while loading are reported to the engine as fatal and then raised
 * again.
 */
#include "framework/resource/Loader.h"

#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/Paths.h"
#include "engine/assets/ObjectTemplate.h"
#include "framework/resource/Errors.h"

namespace ResourceFramework {

namespace {
constexpr const char* kPlatform = "Android";
constexpr std::uint64_t kBundleOffset = 8;
}  // namespace

void Loader::InitResources() {
  std::string root = engine::Paths::streamingAssetsPath().string() + "/AssetBundle/" + kPlatform + "/";
  bundlePathBuilder = root;
  bundleRootLength = static_cast<int>(root.size());
  // The launch object clears its editor flag when it wakes, so a build always reads bundles.
  const bool editorLoadAsset = false;
  ResourceManager::instance.Initialize(kPlatform, &Loader::GetBundlePath, editorLoadAsset, kBundleOffset);
}

std::string Loader::GetBundlePath(const std::string& name) {
  // Cuts off the name left by the previous call. With the root "R/" of length 2, "R/a" shrinks to
  // "R/" before "b" makes it "R/b".
  if (bundlePathBuilder.size() > static_cast<std::size_t>(bundleRootLength))
    bundlePathBuilder.resize(static_cast<std::size_t>(bundleRootLength));
  bundlePathBuilder += name;
  return bundlePathBuilder;
}

IResource* Loader::LoadResource(const std::string& path) {
  try {
    if (!resourcesInited) {
      // Set before the set-up runs, so a set-up that throws is not repeated until Reset.
      resourcesInited = true;
      InitResources();
    }
    ResourceManager& manager = ResourceManager::instance;
    // A path outside the bundle table answers null here, without a load or a fatal report.
    if (!manager.editorMode() && !manager.BundleOf(path)) return nullptr;
    return manager.Load(path, false);
  } catch (const std::exception& e) {
    // The installed game data is missing or damaged: the screens it holds cannot show.
    if (auto* engine = engine::Engine::Current())
      engine->ReportFatalError("required game data cannot be loaded (" + path + "): " + e.what());
    throw;
  }
}

engine::GameObject* Loader::Instantiate(const std::string& path, engine::Transform* parent) {
  auto* layout = LoadAsset<engine::ObjectTemplate>(path);
  // Reached both for an unknown path and for an asset that is not an object template; neither is
  // reported as fatal.
  if (!layout) throw ResourceError("Loader.Instantiate() no layout at path \"" + path + "\".");
  return engine::Instantiate(*layout, parent ? parent->gameObject() : nullptr, false);
}

void Loader::Reset() {
  bundlePathBuilder.clear();
  bundleRootLength = 0;
  resourcesInited = false;
}

}  // namespace ResourceFramework
