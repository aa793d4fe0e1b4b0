#pragma once
// Loads assets by project path: finds the bundle through the lookup tables, loads what an
// asset needs first, counts references, and gives assets back at the end of a frame (a
// resource given back and loaded again in one frame keeps its asset and bundle).
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/resource/BundleManager.h"
#include "framework/resource/Resource.h"
#include "framework/resource/ResourceAwaiter.h"

namespace ResourceFramework {

class ResourceManager {
 public:
  // The one manager, made at start and never destroyed (resources may outlive the engine).
  static ResourceManager& instance;

  // Sets up the bundle manager and reads the three lookup tables from "manifest.ab"
  // (nothing of that in editor mode).
  void Initialize(const std::string& platform, BundleManager::FileCallback getFileCallback, bool editorMode,
                  std::uint64_t offset);

  IResource* Load(const std::string& url, bool async);
  void LoadWithCallback(const std::string& url, bool async, ResourceCallback callback);
  ResourceAwaiter* LoadWithAwaiter(const std::string& url);
  void Unload(IResource* resource);
  void Unload(const std::string& url);

  // Per-frame step (asynchronous loads) and end-of-frame step (give-backs), driven by
  // whoever hosts the framework.
  void Update();
  void LateUpdate();

  // Gives everything up at once, with the bundle manager: as new (tests, a fresh start).
  void Reset();

  // The bundle that holds an asset, or null when the path is not in the bundle table.
  const std::string* BundleOf(const std::string& url) const;
  const std::vector<std::string>* DependenciesOf(const std::string& url) const;
  bool editorMode() const { return m_EditorMode; }
  ResourceBase* Find(const std::string& url) const;
  std::size_t resourceCount() const { return m_Resources.size(); }
  std::size_t asyncCount() const { return m_AsyncList.size(); }
  std::size_t pendingUnloadCount() const { return m_NeedUnloadList.size(); }

 private:
  ResourceBase* LoadResource(const std::string& url, bool async);
  // A resource whose load raised is taken out again, with what it holds given back.
  void Discard(ResourceBase* resource, std::size_t loadedDependencies);

  std::map<std::string, std::string> m_AssetToBundle;
  std::map<std::string, std::vector<std::string>> m_AssetDependencies;
  std::map<std::string, std::unique_ptr<ResourceBase>> m_Resources;
  std::vector<engine::Handle<AsyncResourceBase>> m_AsyncList;
  std::list<engine::Handle<ResourceBase>> m_NeedUnloadList;
  bool m_EditorMode = false;
};

}  // namespace ResourceFramework
