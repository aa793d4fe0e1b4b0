// Loading and instantiating a 200-object layout: cold (tables read, bundles opened, layout
// parsed) and warm (the layout already loaded; only the copy is made).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include <stb_image_write.h>
#include <nlohmann/json.hpp>

#include "BundlePacker.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/assets/Texture2D.h"
#include "framework/resource/ResourceManager.h"

namespace {

constexpr int kObjects = 200;
constexpr const char* kLayout = "Assets/Bench/Prefabs/Big.prefab";
constexpr const char* kPicture = "Assets/Bench/UI/icon.png";

// Has one field of each kind the layout fills: number, text, vector, object reference and asset
// reference. The keys MakeNode writes must match the names BenchWorld registers.
class BenchItem : public engine::Component {
 public:
  int id = 0;
  std::string label;
  engine::Vector2 offset;
  engine::Handle<engine::GameObject> target;
  engine::Handle<engine::Sprite> icon;
};

std::vector<std::uint8_t> Png() {
  const std::uint8_t pixel[4] = {200, 120, 40, 255};
  std::vector<std::uint8_t> out;
  // The writer may hand over the encoded bytes in several pieces, so the callback appends each one
  // to out.
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::uint8_t*>(data);
        auto* vec = static_cast<std::vector<std::uint8_t>*>(context);
        vec->insert(vec->end(), bytes, bytes + size);
      },
      &out, 1, 1, 4, pixel, 4);
  return out;
}

// Nodes in an 8-ary tree; each points at its first child (or the root) and shows the icon.
nlohmann::json MakeNode(int index, const std::string& path) {
  nlohmann::json node;
  node["name"] = "n" + std::to_string(index);
  nlohmann::json children = nlohmann::json::array();
  std::string firstChild;
  // Node i has the children 8i+1 to 8i+8: node 0 has 1 to 8, node 1 has 9 to 16. The kObjects
  // bound cuts node 24 off at 199, and later nodes are leaves, so the tree has exactly 200 nodes.
  for (int c = index * 8 + 1; c <= index * 8 + 8 && c < kObjects; ++c) {
    // Paths are relative to the root and leave out its name: node 9 is "n1/n9", not "n0/n1/n9".
    std::string childPath = path.empty() ? "n" + std::to_string(c) : path + "/n" + std::to_string(c);
    if (firstChild.empty()) firstChild = childPath;
    children.push_back(MakeNode(c, childPath));
  }
  node["position"] = {index, index * 2};
  node["components"] = {{{"type", "BenchItem"},
                         {"id", index},
                         {"label", "item " + std::to_string(index)},
                         {"offset", {1.5, 2.5}},
                         {"target", {{"ref", firstChild}}},
                         {"icon", {{"asset", kPicture}}}}};
  if (!children.empty()) node["children"] = children;
  return node;
}

// Writes the layout and its picture as bundles into a folder of its own, then starts an engine
// beside them. Building it is slow, so both benchmarks do it outside their timed loops.
struct BenchWorld {
  BenchWorld()
      : dir(std::filesystem::temp_directory_path() / ("quobel-bench-" + std::to_string(std::random_device{}()))) {
    engine::ComponentRegistry::Instance()
        .Register<BenchItem>("BenchItem")
        .Field("id", &BenchItem::id)
        .Field("label", &BenchItem::label)
        .Field("offset", &BenchItem::offset)
        .Field("target", &BenchItem::target)
        .Field("icon", &BenchItem::icon);
    packer::BundlePacker p;
    std::string text = MakeNode(0, "").dump(1);
    p.AddAsset(kLayout, {text.begin(), text.end()});
    p.AddAsset(kPicture, Png());
    p.Write(dir);
    engine::EngineOptions options;
    options.dataDir = dir / "data";
    engine = std::make_unique<engine::Engine>(options);
  }
  ~BenchWorld() {
    // The resource manager is a global that outlives this object, so it is emptied while the
    // engine still exists. The folder goes last, after both of its users; the error code keeps a
    // failed delete from throwing out of the destructor.
    ResourceFramework::ResourceManager::instance.Reset();
    engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  void Init() {
    // The lambda takes a copy of the path and not this, because the global manager it is given to
    // outlives the world.
    auto d = dir;
    ResourceFramework::ResourceManager::instance.Initialize(
        "Android", [d](const std::string& n) { return (d / n).string(); }, false, 8);
  }
  std::filesystem::path dir;
  std::unique_ptr<engine::Engine> engine;
};

// The timed work covers the load, the copy, its destruction and one engine frame. Without that
// frame the copies would pile up from one iteration to the next.
void InstantiateOnce(benchmark::State& state, BenchWorld& world) {
  auto* resource = ResourceFramework::ResourceManager::instance.Load(kLayout, false);
  engine::GameObject* copy = resource->Instantiate();
  if (!copy) state.SkipWithError("no copy");
  benchmark::DoNotOptimize(copy);
  engine::Destroy(copy);
  world.engine->Step(1.0 / 60.0);  // frees the copy
}

void BM_LayoutCold(benchmark::State& state) {
  BenchWorld world;
  for (auto _ : state) {
    // The reset is part of the timed work: it drops what the previous iteration loaded, so Init
    // and Load start over each time. The engine and the files on disk stay.
    ResourceFramework::ResourceManager::instance.Reset();
    world.Init();
    InstantiateOnce(state, world);
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_LayoutCold)->Unit(benchmark::kMicrosecond);

void BM_LayoutWarm(benchmark::State& state) {
  BenchWorld world;
  world.Init();
  // This untimed pass pays for the first load, so the loop finds the layout already there.
  InstantiateOnce(state, world);
  for (auto _ : state) InstantiateOnce(state, world);
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_LayoutWarm)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
