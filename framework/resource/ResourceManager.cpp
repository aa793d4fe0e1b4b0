/*
 * Keeps one entry per url in m_Resources, which owns the resources; the asynchronous and unload
 * lists only hold handles to them. A load registers the entry, takes its dependencies recursively,
 * then loads the asset itself. Update polls unfinished asynchronous entries, and LateUpdate
 * destroys those whose count has fallen to zero. Initialize must come before loads outside editor
 * mode, because Load raises when the tables name no bundle for the url.
 */
#include "framework/resource/ResourceManager.h"

#include <algorithm>

#include "engine/assets/AssetTypes.h"
#include "framework/resource/Errors.h"
#include "framework/resource/LookupTables.h"

namespace ResourceFramework {

ResourceManager& ResourceManager::instance = *new ResourceManager();

namespace {
constexpr const char* kTableBundle = "manifest.ab";

std::vector<std::uint8_t> TableBytes(engine::AssetBundle& bundle, const char* name) {
  auto* text = bundle.LoadAsset<engine::TextAsset>(name);
  if (!text) throw ResourceError(bundle.source() + ": lookup table " + name + " is missing");
  return text->bytes();
}
}  // namespace

void ResourceManager::Initialize(const std::string& platform, BundleManager::FileCallback getFileCallback,
                                 bool editorMode, std::uint64_t offset) {
  m_EditorMode = editorMode;
  if (m_EditorMode) return;
  BundleManager::instance.Initialize(platform, std::move(getFileCallback), offset);

  // The bytes are held in local vectors so that the table bundle can be unloaded before they are
  // parsed.
  std::vector<std::uint8_t> resources, bundles, dependencies;
  std::string file = BundleManager::instance.GetFileUrl(kTableBundle);
  {
    auto tables = engine::AssetBundle::LoadFromFile(file, offset);
    resources = TableBytes(*tables, LookupTables::kResourceTable);
    bundles = TableBytes(*tables, LookupTables::kBundleTable);
    dependencies = TableBytes(*tables, LookupTables::kDependencyTable);
    tables->Unload();
  }
  auto paths = LookupTables::ReadResources(resources, file + ": " + LookupTables::kResourceTable);
  // The readers treat a key already in the map as a duplicate, so entries from an earlier
  // Initialize have to go first.
  m_AssetToBundle.clear();
  LookupTables::ReadBundles(bundles, paths, m_AssetToBundle, file + ": " + LookupTables::kBundleTable);
  m_AssetDependencies.clear();
  LookupTables::ReadDependencies(dependencies, paths, m_AssetDependencies,
                                 file + ": " + LookupTables::kDependencyTable);
}

// The pointer leads into the table itself and is valid until Initialize or Reset clears it.
const std::string* ResourceManager::BundleOf(const std::string& url) const {
  auto it = m_AssetToBundle.find(url);
  return it == m_AssetToBundle.end() ? nullptr : &it->second;
}

const std::vector<std::string>* ResourceManager::DependenciesOf(const std::string& url) const {
  auto it = m_AssetDependencies.find(url);
  return it == m_AssetDependencies.end() ? nullptr : &it->second;
}

ResourceBase* ResourceManager::Find(const std::string& url) const {
  auto it = m_Resources.find(url);
  return it == m_Resources.end() ? nullptr : it->second.get();
}

ResourceBase* ResourceManager::LoadResource(const std::string& url, bool async) {
  if (ResourceBase* existing = Find(url)) {
    // A count of zero means the resource may be queued for unloading. Taking it off the queue
    // keeps LateUpdate from destroying something that is in use again.
    if (existing->reference == 0) m_NeedUnloadList.remove(engine::Handle<ResourceBase>(existing));
    existing->AddReference();
    // The async flag plays no part for an existing entry: a synchronous request can get a resource
    // that is still loading, and reading its asset then completes it.
    return existing;
  }
  std::unique_ptr<ResourceBase> owned;
  if (m_EditorMode) {
    owned = std::make_unique<EditorResource>();
  } else if (async) {
    auto resource = std::make_unique<ResourceAsync>();
    m_AsyncList.emplace_back(resource.get());
    owned = std::move(resource);
  } else {
    owned = std::make_unique<Resource>();
  }
  ResourceBase* resource = owned.get();
  resource->SetUrl(url);
  // Registered before the dependencies load, so an asset that leads back to itself finds this
  // entry and the recursion ends.
  m_Resources.emplace(url, std::move(owned));
  // Counts the dependency references actually taken. If the third of three raises, it is 2, and
  // Discard gives back only the first two.
  std::size_t loaded = 0;
  try {
    if (const auto* needs = DependenciesOf(url); needs && !needs->empty()) {
      resource->dependencies.resize(needs->size());
      for (std::size_t i = 0; i < needs->size(); ++i) {
        resource->dependencies[i] = engine::Handle<ResourceBase>(LoadResource((*needs)[i], async));
        ++loaded;
      }
    }
    resource->AddReference();
    resource->Load();
  } catch (...) {
    // Leaving it registered would hand out a broken resource (and poll an asynchronous one
    // every frame with no bundle).
    Discard(resource, loaded);
    throw;
  }
  return resource;
}

void ResourceManager::Discard(ResourceBase* resource, std::size_t loadedDependencies) {
  std::erase(m_AsyncList, engine::Handle<AsyncResourceBase>(dynamic_cast<AsyncResourceBase*>(resource)));
  // Keeps the resource alive to the end of the function; its bundle and dependencies are still
  // read after the map entry is gone.
  std::unique_ptr<ResourceBase> owned;
  if (auto it = m_Resources.find(resource->url()); it != m_Resources.end() && it->second.get() == resource) {
    owned = std::move(it->second);
    m_Resources.erase(it);
  }
  if (BundleBase* holder = resource->bundle.Get()) BundleManager::instance.UnLoad(holder);
  for (std::size_t i = 0; i < loadedDependencies && i < resource->dependencies.size(); ++i)
    if (ResourceBase* d = resource->dependencies[i].Get()) Unload(d);
}

IResource* ResourceManager::Load(const std::string& url, bool async) { return LoadResource(url, async); }

void ResourceManager::LoadWithCallback(const std::string& url, bool async, ResourceCallback callback) {
  ResourceBase* resource = LoadResource(url, async);
  // A finished resource calls back before this function returns, so callers must be ready for the
  // callback to run inside their own call.
  if (!resource->done) resource->finishedCallback.push_back(std::move(callback));
  else if (callback.IsSet()) callback(resource);
}

ResourceAwaiter* ResourceManager::LoadWithAwaiter(const std::string& url) {
  ResourceBase* resource = LoadResource(url, true);
  if (resource->done) {
    // A resource that finished without an awaiter gets one that is already completed. The resource
    // owns the awaiter and all callers share it.
    if (!resource->awaiter) {
      resource->awaiter = std::make_unique<ResourceAwaiter>();
      resource->awaiter->Complete(resource);
    }
    return resource->awaiter.get();
  }
  if (!resource->awaiter) resource->awaiter = std::make_unique<ResourceAwaiter>();
  return resource->awaiter.get();
}

void ResourceManager::Unload(IResource* resource) {
  auto* base = dynamic_cast<ResourceBase*>(resource);
  if (!base) throw ArgumentError("ResourceManager.Unload() resource is null.");
  base->ReduceReference();
  // Nothing is freed here. Two loads and two unloads take the count 1, 2, 1, 0 and queue the
  // resource once.
  if (base->reference == 0) m_NeedUnloadList.emplace_back(base);
}

void ResourceManager::Unload(const std::string& url) {
  if (url.empty()) throw ArgumentError("ResourceManager.Unload() assetUrl is null.");
  ResourceBase* resource = Find(url);
  if (!resource) throw ResourceError("ResourceManager.Unload(),Unload [" + url + "] failed.");
  Unload(resource);
}

void ResourceManager::Update() {
  BundleManager::instance.Update();
  // Goes by index because a finished callback may load more resources and grow the list, which
  // would invalidate iterators. The index stays put after an erase, as the next entry has moved
  // into its place.
  for (std::size_t i = 0; i < m_AsyncList.size();) {
    AsyncResourceBase* resource = m_AsyncList[i].Get();
    if (!resource) {
      m_AsyncList.erase(m_AsyncList.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (!resource->Update()) {
      ++i;
      continue;
    }
    m_AsyncList.erase(m_AsyncList.begin() + static_cast<std::ptrdiff_t>(i));
    if (resource->awaiter) resource->awaiter->Complete(resource);
  }
}

void ResourceManager::LateUpdate() {
  // Unloading a dependency can append to this same list, so a chain where A needs B and B needs C
  // is released in one call, A first.
  while (!m_NeedUnloadList.empty()) {
    ResourceBase* resource = m_NeedUnloadList.front().Get();
    m_NeedUnloadList.pop_front();
    if (!resource) continue;
    // Takes ownership out of the map so the resource lives until the end of this pass, while its
    // url can no longer be found.
    std::unique_ptr<ResourceBase> owned;
    if (auto it = m_Resources.find(resource->url()); it != m_Resources.end() && it->second.get() == resource) {
      owned = std::move(it->second);
      m_Resources.erase(it);
    }
    // An unfinished load must leave the poll list, or Update would go on asking about a resource
    // that has been given up.
    if (!resource->done)
      if (auto* pending = dynamic_cast<AsyncResourceBase*>(resource))
        std::erase(m_AsyncList, engine::Handle<AsyncResourceBase>(pending));
    resource->UnLoad();
    for (auto& dependency : resource->dependencies)
      if (ResourceBase* d = dependency.Get()) Unload(d);
  }
  // Runs last, once the loop has handed back the bundles of this frame's resources.
  BundleManager::instance.LateUpdate();
}

void ResourceManager::Reset() {
  // The handle lists are emptied before the map that owns the resources. UnLoad is not called on
  // them, and waiting callbacks do not run.
  m_NeedUnloadList.clear();
  m_AsyncList.clear();
  m_Resources.clear();
  m_AssetToBundle.clear();
  m_AssetDependencies.clear();
  m_EditorMode = false;
  BundleManager::instance.Reset();
}

}  // namespace ResourceFramework
