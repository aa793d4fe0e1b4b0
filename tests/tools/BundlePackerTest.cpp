/*
 * Packs small assets into a temporary folder and reads the result back through the loaders and
 * table readers, so writer and reader are held to one format. In a few places the expected bytes
 * are also written out by hand, which catches a mistake that both sides share. The refusal tests
 * compare message text as well as the exception type, so rewording an error can fail them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "BundlePacker.h"
#include "EngineTest.h"
#include "TestPng.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/BundleFormat.h"
#include "engine/assets/Texture2D.h"
#include "framework/resource/Errors.h"
#include "framework/resource/LookupTables.h"

using packer::BundlePacker;
using packer::PackError;
using ResourceFramework::LookupTables;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

struct Tables {
  std::vector<std::uint8_t> resources, bundles, dependencies;
};

// Both the packer's .ab files and this load use an offset of 8, the filler ahead of the container.
// The vectors returned own their bytes and do not depend on the bundle.
Tables ReadTables(const std::filesystem::path& dir) {
  auto bundle = engine::AssetBundle::LoadFromFile(dir / "manifest.ab", 8);
  return {bundle->LoadAsset<engine::TextAsset>(LookupTables::kResourceTable)->bytes(),
          bundle->LoadAsset<engine::TextAsset>(LookupTables::kBundleTable)->bytes(),
          bundle->LoadAsset<engine::TextAsset>(LookupTables::kDependencyTable)->bytes()};
}

// A length is written seven bits at a time, lowest first, with the top bit set while more bytes
// follow. 300 is 2 * 128 + 44, so it becomes 0xAC (44 with the top bit) and 0x02. The cases sit on
// the edges: 127 is the last length to fit one byte, 128 the first to need two, 16384 the first to
// need three.
TEST(TableWriterTest, StringLengthsInSevenBitGroups) {
  struct Case {
    std::size_t length;
    std::vector<std::uint8_t> prefix;
  } cases[] = {{0, {0x00}}, {127, {0x7F}}, {128, {0x80, 0x01}}, {300, {0xAC, 0x02}}, {16384, {0x80, 0x80, 0x01}}};
  for (auto& c : cases) {
    packer::TableWriter w;
    // A count of one path makes these bytes a complete resource table, which ReadResources can
    // parse below. The count takes the two bytes skipped in the checks.
    w.U16(1, "paths");
    w.String(std::string(c.length, 'x'));
    auto& b = w.bytes();
    ASSERT_EQ(b.size(), 2 + c.prefix.size() + c.length) << c.length;
    EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + 2, b.begin() + 2 + static_cast<std::ptrdiff_t>(c.prefix.size())),
              c.prefix)
        << c.length;
    auto paths = LookupTables::ReadResources(b, "test");
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0].size(), c.length);
  }
}

class BundlePackerTest : public testing_support::EngineTest {
 protected:
  testing_support::TempDir out_;
};

TEST_F(BundlePackerTest, WritesTheThreeTablesAndTheManifest) {
  BundlePacker p;
  // 28 + 120 + 4 = 152 characters, so the length prefix of this path takes two bytes in the table.
  std::string longName = "Assets/Quobel/UI/Items/game/" + std::string(120, 'n') + ".png";  // 128 bytes or more
  ASSERT_GE(longName.size(), 128u);
  p.AddAsset(longName, Bytes("png"));
  p.AddAsset("Assets/Quobel/Prefabs/Main/Plain.prefab", Bytes(R"({"name": "Plain"})"));
  p.AddAsset("Assets/Quobel/Prefabs/Main/Uses.prefab",
             Bytes(R"({"name": "Uses", "components": [{"type": "X", "icon": {"asset": ")" + longName + R"("}}]})"));
  auto result = p.Write(out_.path());
  // A bundle is named after the asset's folder below Assets, in lower case with underscores for
  // slashes. The picture was added first yet its bundle comes second: the list is in name order.
  EXPECT_EQ(result.bundles, (std::vector<std::string>{"quobel_prefabs_main.ab", "quobel_ui_items_game.ab"}));

  auto t = ReadTables(out_.path());
  // Ids follow path order: 0 Plain, 1 Uses, 2 the picture.
  auto paths = LookupTables::ReadResources(t.resources, "Resource.bytes");
  ASSERT_EQ(paths.size(), 3u);
  EXPECT_EQ(paths[2], longName);
  // Numbers are two bytes, low byte first. After the count of 2 records, each record gives n and
  // then n ids, the asset's own id first. Uses has n = 2: itself (1) and the picture (2).
  std::vector<std::uint8_t> expectedDependencies = {2, 0, /* Plain: n = 1 */ 1, 0, 0, 0, /* Uses: n = 2 */ 2, 0, 1, 0,
                                                    2, 0};
  EXPECT_EQ(t.dependencies, expectedDependencies);
  std::map<std::string, std::string> toBundle;
  LookupTables::ReadBundles(t.bundles, paths, toBundle, "Bundle.bytes");
  EXPECT_EQ(toBundle[longName], "quobel_ui_items_game.ab");
  std::map<std::string, std::vector<std::string>> deps;
  LookupTables::ReadDependencies(t.dependencies, paths, deps, "Dependency.bytes");
  // at() throws on a missing key, so an asset without dependencies must still have its record.
  EXPECT_TRUE(deps.at("Assets/Quobel/Prefabs/Main/Plain.prefab").empty());
  EXPECT_EQ(deps.at("Assets/Quobel/Prefabs/Main/Uses.prefab"), (std::vector<std::string>{longName}));

  // This file has no filler, hence offset 0. Its manifest holds dependencies between bundles: Uses
  // needs the picture, so the prefab bundle depends on the picture's bundle.
  auto manifestBundle = engine::AssetBundle::LoadFromFile(out_.path() / "Android", 0);
  auto* manifest = dynamic_cast<engine::AssetBundleManifest*>(manifestBundle->LoadAllAssets().at(0));
  ASSERT_NE(manifest, nullptr);
  EXPECT_EQ(manifest->GetDirectDependencies("quobel_prefabs_main.ab"),
            (std::vector<std::string>{"quobel_ui_items_game.ab"}));

  // The bytes before the offset are filler; the container starts at 8.
  std::ifstream in(out_.path() / "quobel_prefabs_main.ab", std::ios::binary);
  std::string head(12, '\0');
  // Eight bytes of filler and the four of the container's mark.
  in.read(head.data(), 12);
  EXPECT_EQ(head.substr(8, 4), "QBND");
}

TEST_F(BundlePackerTest, EveryPackedEntryCarriesItsChecksum) {
  BundlePacker p;
  // The third argument is the picture's meta text, the same kind of JSON a .png.meta file holds.
  p.AddAsset("Assets/Quobel/UI/Main/1.png", testing_support::MakePng(4, 4), R"({"pivot": [0.5, 0]})");
  p.AddAsset("Assets/Quobel/UI/Main/notes.txt", Bytes("cat streams"));
  p.Write(out_.path());
  for (const char* file : {"quobel_ui_main.ab", "manifest.ab", "Android"}) {
    SCOPED_TRACE(file);
    std::ifstream in(out_.path() / file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t start = std::string(file) == "Android" ? 0 : 8;
    // Entry offsets count from the start of the container, not of the file, so the filler is cut
    // off before the directory is read.
    std::span<const std::uint8_t> container(bytes.data() + start, bytes.size() - start);
    auto dir = engine::bundle_format::ReadDirectory(container, file);
    // Without this an empty directory would pass, as the loop would check nothing.
    ASSERT_FALSE(dir.entries.empty());
    for (auto& e : dir.entries)
      EXPECT_NO_THROW(engine::bundle_format::VerifyEntry(
          e, container.subspan(static_cast<std::size_t>(e.offset), static_cast<std::size_t>(e.size)), file))
          << e.name;
  }
  // A byte gone bad on the disk is found when the entry is read.
  auto path = out_.path() / "quobel_ui_main.ab";
  std::fstream io(path, std::ios::binary | std::ios::in | std::ios::out);
  // The third byte from the end has to belong to notes.txt, the entry loaded below. A change to
  // the order of entries or to what ends the file would move the damage elsewhere.
  io.seekp(-3, std::ios::end);
  io.put('#');
  // Closing writes the changed byte out before the bundle is loaded. The load itself stands
  // outside EXPECT_THROW, since opening a bundle with a damaged entry is expected to work.
  io.close();
  auto bundle = engine::AssetBundle::LoadFromFile(path, 8);
  EXPECT_THROW(bundle->LoadAsset("Assets/Quobel/UI/Main/notes.txt"), engine::AssetError);
}

// Only direct references are recorded: the prefab lists the skeleton, and the skeleton lists the
// picture, but the prefab does not list the picture.
TEST_F(BundlePackerTest, ASkeletonDependsOnItsPictures) {
  BundlePacker p;
  p.AddAsset("Assets/Quobel/Spine/Cat/ear.png", Bytes("png"));
  p.AddAsset("Assets/Quobel/Spine/Cat/cat.skel",
             Bytes(R"({"bones": [{"name": "root"}], "slots": [{"name": "ear", "bone": "root"}],
                       "skins": {"11001": {"ear": {"ear": {"image": {"asset": "Assets/Quobel/Spine/Cat/ear.png"}}}}}})"));
  p.AddAsset(
      "Assets/Quobel/Prefabs/Main/Role.prefab",
      Bytes(
          R"({"name": "role", "components": [{"type": "Skeleton", "skeletonData": {"asset": "Assets/Quobel/Spine/Cat/cat.skel"}}]})"));
  p.Write(out_.path());
  auto t = ReadTables(out_.path());
  auto paths = LookupTables::ReadResources(t.resources, "Resource.bytes");
  std::map<std::string, std::vector<std::string>> deps;
  LookupTables::ReadDependencies(t.dependencies, paths, deps, "Dependency.bytes");
  EXPECT_EQ(deps.at("Assets/Quobel/Spine/Cat/cat.skel"), (std::vector<std::string>{"Assets/Quobel/Spine/Cat/ear.png"}));
  EXPECT_EQ(deps.at("Assets/Quobel/Prefabs/Main/Role.prefab"),
            (std::vector<std::string>{"Assets/Quobel/Spine/Cat/cat.skel"}));
}

TEST_F(BundlePackerTest, RejectsWhatWouldBreakTheGame) {
  {
    BundlePacker p;
    p.AddAsset("Assets/A/x.png", Bytes("1"));
    // A duplicate path is refused as soon as it is added; the cases in the table further down come
    // to light only in Write, when every asset is known.
    EXPECT_THROW(p.AddAsset("Assets/A/x.png", Bytes("2")), PackError) << "duplicate path";
  }
  {
    testing_support::TempDir a, b;
    // Both trees hold the same relative path, which is what the packer compares; the differing
    // roots do not tell the files apart.
    for (auto* root : {&a, &b}) {
      std::filesystem::create_directories(root->path() / "Assets/UI");
      std::ofstream(root->path() / "Assets/UI/1.png") << "x";
    }
    BundlePacker p;
    p.AddTree(a.path());
    try {
      p.AddTree(b.path());
      FAIL();
    } catch (const PackError& e) {
      EXPECT_NE(std::string(e.what()).find("Assets/UI/1.png: duplicate path"), std::string::npos);
    }
  }
  // The last case has two folders, A_B and A/B, whose names both turn into a_b once slashes become
  // underscores.
  struct Case {
    std::vector<std::pair<std::string, std::string>> assets;
    const char* message;
  } cases[] = {
      {{{"Assets/P/A.prefab", R"({"name": "A", "x": {"asset": "Assets/Missing.png"}})"}},
       "Assets/P/A.prefab: references missing asset \"Assets/Missing.png\""},
      {{{"Assets/P/A.prefab", "{broken"}}, "Assets/P/A.prefab: not valid JSON"},
      {{{"Assets/P/A.prefab", R"({"children": []})"}}, "has no name"},
      {{{"Assets/M/Gray.mat", R"({"textures": {"_MainTex": {"asset": "Assets/None.png"}}})"}},
       "references missing asset"},
      {{{"Assets/A_B/x.txt", "1"}, {"Assets/A/B/y.txt", "2"}}, "would both pack into a_b.ab"},
  };
  for (auto& c : cases) {
    // A new packer for each case, or the bad asset of one would fail the next.
    BundlePacker p;
    for (auto& [path, text] : c.assets) p.AddAsset(path, Bytes(text));
    try {
      p.Write(out_.path());
      // ADD_FAILURE lets the remaining cases run, where FAIL would leave the test.
      ADD_FAILURE() << c.message;
    } catch (const PackError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  // Paths must start with Assets/.
  EXPECT_THROW(BundlePacker().AddAsset("Textures/x.png", {}), PackError);
}

TEST_F(BundlePackerTest, RejectsMoreThan65535Paths) {
  BundlePacker p;
  // The `<=` adds one path more than the limit. Counts and ids are two bytes wide, so 65536 paths
  // could not be counted. The adding stands outside the try: the limit is expected to be enforced
  // in Write.
  for (std::size_t i = 0; i <= BundlePacker::kMaxPaths; ++i)
    p.AddAsset("Assets/Many/" + std::to_string(i) + ".txt", {});
  try {
    p.Write(out_.path());
    FAIL();
  } catch (const PackError& e) {
    EXPECT_NE(std::string(e.what()).find("65535"), std::string::npos);
  }
}

TEST_F(BundlePackerTest, SvgSourcesPackAsTheirRasterisedPictures) {
  testing_support::TempDir src, rasters;
  std::filesystem::create_directories(src.path() / "Assets/UI/Common");
  std::filesystem::create_directories(rasters.path() / "Assets/UI/Common");
  // The unnamed stream is destroyed at the end of the statement, which closes the file, so it is
  // complete before AddTree reads it.
  std::ofstream(src.path() / "Assets/UI/Common/btn.svg") << "<svg/>";
  std::ofstream(src.path() / "Assets/UI/Common/btn.png.meta") << R"({"border": [10, 20, 30, 40]})";
  {
    auto png = testing_support::MakePng(2, 1);
    std::ofstream(rasters.path() / "Assets/UI/Common/btn.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
  BundlePacker p;
  // The second root mirrors the first: the picture for a source is looked up at the same relative
  // path with .png in place of .svg.
  p.AddTree(src.path(), rasters.path());
  p.Write(out_.path());
  auto bundle = engine::AssetBundle::LoadFromFile(out_.path() / "ui_common.ab", 8);
  auto* sprite = bundle->LoadAsset<engine::Sprite>("Assets/UI/Common/btn.png");
  ASSERT_NE(sprite, nullptr) << "packed under its .png path";
  EXPECT_EQ(sprite->rect().width, 2);
  EXPECT_EQ(sprite->border(), (engine::Sprite::Border{10, 20, 30, 40})) << "the meta beside the SVG source";
  EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("Assets/UI/Common/btn.svg"), nullptr)
      << "the source itself is not packed";

  // Without its picture the build is broken: say which source.
  std::filesystem::remove(rasters.path() / "Assets/UI/Common/btn.png");
  // A raster root that lacks the picture and no raster root at all must end in the same error.
  for (auto rasterRoot : {rasters.path(), std::filesystem::path()}) {
    try {
      BundlePacker().AddTree(src.path(), rasterRoot);
      ADD_FAILURE();
    } catch (const PackError& e) {
      EXPECT_NE(std::string(e.what()).find("btn.svg: SVG source without its rasterised picture"), std::string::npos)
          << e.what();
    }
  }
  // An SVG and a PNG of one path are two sources for one picture.
  std::ofstream(rasters.path() / "Assets/UI/Common/btn.png") << "x";
  // The picture has just been put back in the raster folder, so the throw cannot come from its
  // absence; this PNG beside the SVG is what clashes.
  std::ofstream(src.path() / "Assets/UI/Common/btn.png") << "x";
  EXPECT_THROW(BundlePacker().AddTree(src.path(), rasters.path()), PackError);
}

// Each case breaks one rule of a table. {1, 0, 5, 'a', 'b'} promises one path of 5 characters and
// holds 2. In the overlong length every 0xFF asks for another byte, so it runs to six, while a
// 32-bit number needs at most five.
TEST(LookupTablesTest, CorruptTablesAreErrorsNamingTheTable) {
  // Two paths, so the only valid ids are 0 and 1.
  const std::vector<std::string> paths = {"Assets/a.png", "Assets/b.png"};
  struct Case {
    const char* what;
    int table;  // 0 resources, 1 bundles, 2 dependencies
    // A bundle record is a name, a count and that many asset ids: {1, 'x', 1, 0, 7, 0} is bundle x
    // with one asset, id 7. A dependency record's count includes the asset itself, so a count of 0
    // leaves no asset to file it under.
    std::vector<std::uint8_t> bytes;
    const char* message;
  } cases[] = {
      {"empty", 0, {}, "truncated in the count"},
      {"string cut short", 0, {1, 0, 5, 'a', 'b'}, "truncated in an asset path"},
      {"overlong length", 0, {1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, "bad string length"},
      {"count beyond the data", 0, {0xFF, 0xFF, 0}, "truncated"},
      {"bundle id out of range", 1, {1, 0, 1, 'x', 1, 0, 7, 0}, "asset id 7 out of range"},
      {"asset in two bundles", 1, {2, 0, 1, 'x', 1, 0, 0, 0, 1, 'y', 1, 0, 0, 0}, "duplicate key \"Assets/a.png\""},
      {"record without asset", 2, {1, 0, 0, 0}, "a dependency record without its asset"},
      {"dependency id out of range", 2, {1, 0, 2, 0, 0, 0, 9, 0}, "asset id 9 out of range"},
      {"asset listed twice", 2, {2, 0, 1, 0, 1, 0, 1, 0, 1, 0}, "duplicate key \"Assets/b.png\""},
  };
  for (auto& c : cases) {
    try {
      // Fresh maps for each case, so entries left by a failed read cannot cause a duplicate key in
      // the next.
      std::map<std::string, std::string> toBundle;
      std::map<std::string, std::vector<std::string>> deps;
      if (c.table == 0) LookupTables::ReadResources(c.bytes, "manifest.ab: Resource.bytes");
      if (c.table == 1) LookupTables::ReadBundles(c.bytes, paths, toBundle, "manifest.ab: Bundle.bytes");
      if (c.table == 2) LookupTables::ReadDependencies(c.bytes, paths, deps, "manifest.ab: Dependency.bytes");
      ADD_FAILURE() << c.what;
    } catch (const ResourceFramework::ResourceError& e) {
      // The name passed to the reader must come back in the message, so that an error tells which
      // table is damaged.
      EXPECT_NE(std::string(e.what()).find("manifest.ab: "), std::string::npos) << c.what;
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

}  // namespace
