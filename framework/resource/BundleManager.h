#pragma once
// Opens bundles by name, once each, with their dependencies first, and closes a bundle at
// the end of the frame in which its last reference went away (so a bundle given back and
// asked for again in one frame stays open). Only the resource manager calls it.
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundleManifest.h"
#include "framework/resource/BundleBase.h"

namespace ResourceFramework {

class BundleManager {
 public:
  using FileCallback = std::function<std::string(const std::string&)>;

  // The one manager, made at start and never destroyed (holders may outlive the engine).
  static BundleManager& instance;

  // Where the bundle data begins inside each content bundle file.
  std::uint64_t Offset = 0;

  // Stores the offset and the name-to-file callback, then opens the platform manifest
  // bundle (from byte 0) and keeps its manifest; that bundle is never closed.
  void Initialize(const std::string& platform, FileCallback getFileCallback, std::uint64_t offset);
  BundleBase* Load(const std::string& url) { return Load(url, false); }
  BundleBase* LoadAsync(const std::string& url) { return Load(url, true); }
  // Gives back one reference.
  void UnLoad(BundleBase* bundle);
  std::string GetFileUrl(const std::string& url) const;
  // Per-frame step: finishes asynchronous opens. End-of-frame step: closes what was given back.
  void Update();
  void LateUpdate();

  // Closes every holder and the manifest; the manager is as new.
  void Reset();

  const engine::AssetBundleManifest* manifest() const { return m_Manifest.Get(); }
  BundleBase* Find(const std::string& url) const;
  std::size_t bundleCount() const { return m_Bundles.size(); }
  std::size_t asyncCount() const { return m_AsyncList.size(); }
  std::size_t pendingUnloadCount() const { return m_NeedUnloadList.size(); }

 private:
  BundleBase* Load(const std::string& url, bool async);
  // A holder that failed to open is taken out again, with its dependencies given back.
  void Discard(BundleBase* holder, std::size_t loadedDependencies);

  FileCallback m_GetFileCallback;
  std::unique_ptr<engine::AssetBundle> m_ManifestBundle;
  engine::Handle<engine::AssetBundleManifest> m_Manifest;
  std::map<std::string, std::unique_ptr<BundleBase>> m_Bundles;
  std::vector<engine::Handle<AsyncBundleBase>> m_AsyncList;
  std::list<engine::Handle<BundleBase>> m_NeedUnloadList;
};

}  // namespace ResourceFramework
