/*
 * Keeps one counted holder per bundle name and carries it from opening to closing. Load registers
 * a holder, loads its dependencies the same way and then opens its file. Update finishes the
 * asynchronous opens, while UnLoad only counts down and queues, leaving the closing to LateUpdate.
 * Initialize must come before the first Load, which needs the manifest and the file callback.
 */
#include "framework/resource/BundleManager.h"

#include <algorithm>

#include "framework/resource/Bundle.h"
#include "framework/resource/BundleAsync.h"
#include "framework/resource/Errors.h"

namespace ResourceFramework {

BundleManager& BundleManager::instance = *new BundleManager();

void BundleManager::Initialize(const std::string& platform, FileCallback getFileCallback, std::uint64_t offset) {
  Offset = offset;
  // Stored before the manifest is opened, since GetFileUrl below already goes through it.
  m_GetFileCallback = std::move(getFileCallback);
  m_Manifest.Reset();
  m_ManifestBundle.reset();
  auto bundle = engine::AssetBundle::LoadFromFile(GetFileUrl(platform), 0);
  auto assets = bundle->LoadAllAssets();
  if (assets.empty()) throw ResourceError("BundleManager.Initialize() AssetBundleManifest load fail.");
  m_Manifest = engine::Handle<engine::AssetBundleManifest>(dynamic_cast<engine::AssetBundleManifest*>(assets.front()));
  // The bundle is kept only after its assets were found, so a failed set-up leaves no manifest
  // behind and Load raises.
  m_ManifestBundle = std::move(bundle);
}

std::string BundleManager::GetFileUrl(const std::string& url) const {
  if (!m_GetFileCallback) throw ResourceError("BundleManager.GetFileUrl() m_GetFileCallback is null.");
  return m_GetFileCallback(url);
}

BundleBase* BundleManager::Find(const std::string& url) const {
  auto it = m_Bundles.find(url);
  return it == m_Bundles.end() ? nullptr : it->second.get();
}

BundleBase* BundleManager::Load(const std::string& url, bool async) {
  if (BundleBase* holder = Find(url)) {
    // At 0 the holder may be waiting in the unload queue; it is taken out so that LateUpdate does
    // not close it.
    if (holder->reference == 0) m_NeedUnloadList.remove(engine::Handle<BundleBase>(holder));
    holder->AddReference();
    // An asynchronous holder whose count fell to 0 as it finished opening was closed at
    // once while still registered: open it again rather than hand out a closed holder. A
    // fresh holder still loading its dependencies (a cycle) is left alone.
    if (auto* pending = dynamic_cast<AsyncBundleBase*>(holder); pending && pending->closedWhenDone) {
      pending->Load();
      m_AsyncList.emplace_back(pending);
    }
    return holder;
  }
  std::unique_ptr<BundleBase> owned;
  if (async) {
    auto holder = std::make_unique<BundleAsync>();
    m_AsyncList.emplace_back(holder.get());
    owned = std::move(holder);
  } else {
    owned = std::make_unique<Bundle>();
  }
  BundleBase* holder = owned.get();
  holder->url = url;
  // Registered before the dependencies are loaded, which ends the recursion in a cycle. If A needs
  // B and B needs A, the inner load of A finds this holder and counts it 1; A's own load then
  // makes it 2, and B stands at 1.
  m_Bundles.emplace(url, std::move(owned));
  std::size_t loaded = 0;
  try {
    if (!m_Manifest) throw ResourceError("BundleManager.Load() m_Manifest is null.");
    auto names = m_Manifest->GetDirectDependencies(url);
    if (!names.empty()) {
      holder->dependencies.resize(names.size());
      for (std::size_t i = 0; i < names.size(); ++i) {
        holder->dependencies[i] = engine::Handle<BundleBase>(Load(names[i], async));
        // Counts only the loads that succeeded, so that Discard gives back exactly those
        // references.
        ++loaded;
      }
    }
    holder->AddReference();
    holder->Load();
  } catch (...) {
    Discard(holder, loaded);
    throw;
  }
  return holder;
}

// The holder leaves the map but lives in the local owner until return. The dependencies are only
// counted down here; those that reach 0 are closed by the next LateUpdate.
void BundleManager::Discard(BundleBase* holder, std::size_t loadedDependencies) {
  std::erase(m_AsyncList, engine::Handle<AsyncBundleBase>(dynamic_cast<AsyncBundleBase*>(holder)));
  auto dependencies = holder->dependencies;
  auto it = m_Bundles.find(holder->url);
  std::unique_ptr<BundleBase> owned;
  if (it != m_Bundles.end() && it->second.get() == holder) {
    owned = std::move(it->second);
    m_Bundles.erase(it);
  }
  for (std::size_t i = 0; i < loadedDependencies && i < dependencies.size(); ++i)
    if (BundleBase* dependency = dependencies[i].Get()) UnLoad(dependency);
}

void BundleManager::UnLoad(BundleBase* bundle) {
  if (!bundle) throw ArgumentError("BundleManager.UnLoad() bundle is null.");
  bundle->ReduceReference();
  if (bundle->reference == 0) m_NeedUnloadList.emplace_back(bundle);
}

void BundleManager::Update() {
  // The index moves on only when an entry stays, because erasing shifts the next one into its
  // place.
  for (std::size_t i = 0; i < m_AsyncList.size();) {
    AsyncBundleBase* holder = m_AsyncList[i].Get();
    if (!holder || holder->CheckDone()) m_AsyncList.erase(m_AsyncList.begin() + static_cast<std::ptrdiff_t>(i));
    else ++i;
  }
}

// Giving back dependencies appends to the queue being emptied, so a whole chain closes in one
// call: closing A lowers B from 1 to 0, and B is closed in a later pass of this loop.
void BundleManager::LateUpdate() {
  while (!m_NeedUnloadList.empty()) {
    BundleBase* holder = m_NeedUnloadList.front().Get();
    m_NeedUnloadList.pop_front();
    if (!holder) continue;
    // Keeps the holder alive until its dependencies have been given back at the end of the pass.
    std::unique_ptr<BundleBase> owned;
    if (auto it = m_Bundles.find(holder->url); it != m_Bundles.end() && it->second.get() == holder) {
      owned = std::move(it->second);
      m_Bundles.erase(it);
    }
    if (!holder->done)
      if (auto* pending = dynamic_cast<AsyncBundleBase*>(holder))
        std::erase(m_AsyncList, engine::Handle<AsyncBundleBase>(pending));
    holder->UnLoad();
    for (auto& dependency : holder->dependencies)
      if (BundleBase* d = dependency.Get()) UnLoad(d);
  }
}

// Holders are destroyed directly, without UnLoad or counting down their dependencies. Initialize
// has to run again before the next Load.
void BundleManager::Reset() {
  m_NeedUnloadList.clear();
  m_AsyncList.clear();
  m_Bundles.clear();
  m_Manifest.Reset();
  m_ManifestBundle.reset();
  m_GetFileCallback = nullptr;
  Offset = 0;
}

}  // namespace ResourceFramework
