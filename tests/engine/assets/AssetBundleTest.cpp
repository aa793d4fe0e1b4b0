/*
 * Writes bundles with bundle_format::Write and reads them back through AssetBundle, from a file,
 * from memory or asynchronously, then checks lookup by name and type, unloading, and the errors
 * for damaged content. Bundles written to disk may carry a preamble in front of the container, and
 * the reader has to be given the same length as its offset. Damage shows at two moments: a broken
 * header or directory fails when the bundle is opened, a broken entry only when that entry is
 * loaded. Corrupted copies are therefore made by changing single bytes of a good bundle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "EngineTest.h"
#include "TestPng.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Texture2D.h"

using namespace engine;

namespace {

// Copies the characters alone, without a terminating zero, so the entry holds exactly the text.
std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

class AssetBundleTest : public testing_support::EngineTest {
 protected:
  // The default preamble of 8 has to agree with the 8 that callers pass to the loading functions.
  // The order of the entries matters too: the checksum test takes the picture as entry 0 and the
  // text as entry 1.
  std::filesystem::path WriteBundle(const std::string& name, std::size_t preamble = 8) {
    auto bytes = bundle_format::Write(
        {
            {"Assets/UI/1.png", AssetType::Texture, R"({"pivot": [0, 1], "pixelsPerUnit": 50})",
             testing_support::MakePng(4, 2)},
            {"Assets/Text/hello.txt", AssetType::Text, "", Bytes("hello")},
            {"Assets/Material/UIGray.mat", AssetType::Material, "",
             Bytes(R"({"shader": "UI/Gray", "floats": {"_Amount": 0.5}})")},
            {"Assets/Prefabs/Item.prefab", AssetType::ObjectTemplate, "", Bytes(R"({"name": "Item"})")},
        },
        false, preamble);
    auto path = dataDir_.path() / name;
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before the path is handed out.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
  }
};

TEST_F(AssetBundleTest, AssetsByNameAndType) {
  auto bundle = AssetBundle::LoadFromFile(WriteBundle("content.ab"), 8);
  // A picture counts as one name although it can be loaded both as a texture and as a sprite.
  EXPECT_EQ(bundle->GetAllAssetNames().size(), 4u);
  auto* texture = bundle->LoadAsset<Texture2D>("Assets/UI/1.png");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 4);
  EXPECT_EQ(texture->height(), 2);
  // Pointer equality shows that the second load returns the existing object instead of decoding
  // the picture again.
  EXPECT_EQ(bundle->LoadAsset("Assets/UI/1.png"), texture) << "a picture loads as a texture by default, once";
  auto* sprite = bundle->LoadAsset<Sprite>("Assets/UI/1.png");
  ASSERT_NE(sprite, nullptr);
  // The sprite shares the texture loaded above rather than making its own.
  EXPECT_EQ(sprite->texture(), texture);
  EXPECT_EQ(sprite->pivot(), (Vector2{0, 1}));
  EXPECT_EQ(sprite->pixelsPerUnit(), 50);
  // The settings give no rectangle, so the sprite covers the whole 4 by 2 picture.
  EXPECT_EQ(sprite->rect(), (Sprite::Rect{0, 0, 4, 2}));
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("Assets/Text/hello.txt")->text(), "hello");
  auto* gray = bundle->LoadAsset<Material>("Assets/Material/UIGray.mat");
  // The name is the file name without its folder and extension.
  EXPECT_EQ(gray->materialName(), "UIGray");
  EXPECT_EQ(gray->GetFloat("_Amount"), 0.5f);
  EXPECT_NE(bundle->LoadAsset<ObjectTemplate>("Assets/Prefabs/Item.prefab"), nullptr);
  // Other types, unknown names.
  EXPECT_EQ(bundle->LoadAsset<Material>("Assets/UI/1.png"), nullptr);
  // A wrong type and an unknown name both give null without an exception; exceptions are kept for
  // content that cannot be read.
  EXPECT_EQ(bundle->LoadAsset<Sprite>("Assets/Text/hello.txt"), nullptr);
  EXPECT_EQ(bundle->LoadAsset("Assets/none.png"), nullptr);
}

TEST_F(AssetBundleTest, ASpriteOutlineIsReadFromItsSettingsAndAConcaveOneIsRefused) {
  // Writes a one-picture bundle with the given settings and no preamble, so it is opened without
  // an offset argument.
  auto write = [this](const std::string& name, const std::string& meta) {
    auto bytes = bundle_format::Write(
        {{"Assets/UI/slice.png", AssetType::Texture, meta, testing_support::MakePng(4, 4)}}, false, 0);
    auto path = dataDir_.path() / name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
  };
  auto bundle =
      AssetBundle::LoadFromFile(write("ok.ab", R"({"outline": [[[0, 0], [4, 0], [0, 4]], [[4, 0], [4, 4], [0, 4]]]})"));
  auto* sprite = bundle->LoadAsset<Sprite>("Assets/UI/slice.png");
  ASSERT_NE(sprite, nullptr);
  ASSERT_EQ(sprite->outline().size(), 2u);
  // Pieces and their corners keep the order of the settings: the second piece's third corner is
  // [0, 4].
  EXPECT_EQ(sprite->outline()[1][2], (Vector2{0, 4}));
  // Both bundles hold an asset of the same name, so the first is closed before the second is
  // opened.
  bundle->Unload();

  // The corner [1, 1] dents the shape: going round, the turn there is to the right while the other
  // corners turn left. Opening the bundle does not look at the outline; the error comes when the
  // sprite is loaded.
  auto bad = AssetBundle::LoadFromFile(write("bad.ab", R"({"outline": [[[0, 0], [4, 0], [1, 1], [0, 4]]]})"));
  try {
    bad->LoadAsset<Sprite>("Assets/UI/slice.png");
    FAIL() << "a concave piece is refused";
  } catch (const AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("outline piece 0 is not convex"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("Assets/UI/slice.png"), std::string::npos);
  }
  // Without a bundle there is no asset name to report, so SetOutline throws std::invalid_argument
  // itself, where the load above ends in an AssetError.
  Sprite loose("loose.png", nullptr, {0, 0, 4, 4}, {0.5f, 0.5f}, 100);
  // Two corners cannot enclose anything; a piece needs at least three.
  EXPECT_THROW(loose.SetOutline({{{0, 0}, {1, 1}}}), std::invalid_argument);
  // Three corners on one line pass the count but span no area.
  EXPECT_THROW(loose.SetOutline({{{0, 0}, {1, 1}, {2, 2}}}), std::invalid_argument) << "no area";
}

TEST_F(AssetBundleTest, UnloadTakesEveryLoadedAssetAlong) {
  auto bundle = AssetBundle::LoadFromFile(WriteBundle("content.ab"), 8);
  // Handles turn empty when their object is destroyed, which lets the test look at the assets
  // after Unload without touching a dangling pointer.
  Handle<Texture2D> texture(bundle->LoadAsset<Texture2D>("Assets/UI/1.png"));
  Handle<Sprite> sprite(bundle->LoadAsset<Sprite>("Assets/UI/1.png"));
  Handle<Material> gray(bundle->LoadAsset<Material>("Assets/Material/UIGray.mat"));
  UnloadAsset(gray.Get());
  EXPECT_FALSE(gray);
  // The bundle must have dropped its record of the unloaded material, or it would return the
  // destroyed object here.
  EXPECT_NE(bundle->LoadAsset<Material>("Assets/Material/UIGray.mat"), nullptr) << "loads afresh after a single unload";
  // Searches the open bundles by name and returns the sprite that is already loaded.
  EXPECT_EQ(AssetBundle::FindAsset("Assets/UI/1.png", AssetType::Sprite), sprite.Get());
  bundle->Unload();
  EXPECT_FALSE(texture);
  EXPECT_FALSE(sprite);
  // The AssetBundle object outlives Unload, but answers null to every name it used to hold.
  EXPECT_EQ(bundle->LoadAsset("Assets/UI/1.png"), nullptr);
  EXPECT_EQ(AssetBundle::FindAsset("Assets/UI/1.png"), nullptr);
}

TEST_F(AssetBundleTest, AsyncOpenCanBePolledOrForced) {
  auto path = WriteBundle("content.ab");
  auto polled = AssetBundle::LoadFromFileAsync(path, 8);
  // Even a small file is not reported as done until a frame has run.
  EXPECT_FALSE(polled->isDone());
  Frame();
  EXPECT_TRUE(polled->isDone());
  auto bundle = polled->TakeAssetBundle();
  ASSERT_NE(bundle, nullptr);

  auto forced = AssetBundle::LoadFromFileAsync(path, 8);
  // Asking for the bundle before any frame has passed finishes the load on the spot, which is why
  // isDone is true right after it.
  EXPECT_NE(forced->TakeAssetBundle(), nullptr);
  EXPECT_TRUE(forced->isDone());

  auto request = bundle->LoadAssetAsync("Assets/Text/hello.txt", AssetType::Text);
  // Applies to requests made from here on: the text request above is done after one frame, while
  // the next one needs three, the single Frame and then the two after it.
  engine().System<AsyncLoadQueue>().SetLatencyFrames(3);
  auto slow = bundle->LoadAssetAsync("Assets/UI/1.png");
  Frame();
  EXPECT_TRUE(request->isDone());
  EXPECT_FALSE(slow->isDone());
  Frames(2);
  EXPECT_TRUE(slow->isDone());
  EXPECT_NE(dynamic_cast<Texture2D*>(slow->asset()), nullptr);

  auto missing = AssetBundle::LoadFromFileAsync(dataDir_.path() / "none.ab", 8);
  // The asynchronous way reports a missing file through a null bundle and an error text, while
  // LoadFromFile throws for it.
  EXPECT_EQ(missing->TakeAssetBundle(), nullptr);
  EXPECT_NE(missing->error().find("none.ab"), std::string::npos);
}

TEST_F(AssetBundleTest, BadFilesAreErrorsNamingTheFile) {
  // The good file that the cases damage. With the preamble of 8, byte 8 + n of the file is byte n
  // of the container: the magic starts at 0, the version is at 4 and the entry count at 8.
  auto good = bundle_format::Write({{"Assets/a.txt", AssetType::Text, "", Bytes("abc")}}, false, 8);
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* message;
  };
  // Each case must pass the checks before the one it names. Keeping just the 8 preamble bytes
  // satisfies the offset but leaves no header, and dropping the last byte leaves the directory
  // whole while the entry's data runs past the end.
  std::vector<Case> cases = {
      {"shorter than the offset", {1, 2, 3}, "shorter than its offset 8"},
      {"empty container", std::vector<std::uint8_t>(good.begin(), good.begin() + 8), "truncated"},
      {"wrong magic",
       [&] {
         auto b = good;
         b[8] = 'X';
         return b;
       }(),
       "wrong magic"},
      {"the first format, without checksums",
       [&] {
         auto b = good;
         b[8 + 4] = 1;
         return b;
       }(),
       "format version 1 has no checksums and is no longer read; rebuild the bundles with quobel_pack"},
      {"a later format",
       [&] {
         auto b = good;
         b[8 + 4] = 9;
         return b;
       }(),
       "unsupported version 9 (this build reads version 2)"},
      {"entry count too large",
       [&] {
         auto b = good;
         // Two bytes of the count become 0xFF, far more entries than a file this small could
         // contain.
         b[8 + 8] = 0xFF;
         b[8 + 9] = 0xFF;
         return b;
       }(),
       "entry count"},
      {"cut in the directory", std::vector<std::uint8_t>(good.begin(), good.begin() + 50), "truncated"},
      {"data outside the file", std::vector<std::uint8_t>(good.begin(), good.end() - 1), "outside the file"},
  };
  for (auto& c : cases) {
    auto path = dataDir_.path() / "bad.ab";
    // The cases share one file name, so the earlier content is cut off before writing.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
    try {
      AssetBundle::LoadFromFile(path, 8);
      ADD_FAILURE() << c.what;
    } catch (const AssetError& e) {
      EXPECT_NE(std::string(e.what()).find("bad.ab"), std::string::npos) << c.what << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
  }
  EXPECT_THROW(AssetBundle::LoadFromFile(dataDir_.path() / "missing.ab", 8), AssetError);
  // A corrupt picture is found when it is loaded.
  auto broken = AssetBundle::LoadFromMemory(
      bundle_format::Write({{"Assets/x.png", AssetType::Texture, "", Bytes("not a png")}}, false), "broken.ab");
  // Opening succeeds because the container itself is sound; decoding the picture is what fails.
  EXPECT_THROW(broken->LoadAsset("Assets/x.png"), AssetError);
}

TEST_F(AssetBundleTest, AnEntryThatFailsItsChecksumIsAnErrorNamingFileAndEntry) {
  auto path = WriteBundle("content.ab");
  std::vector<std::uint8_t> bytes;
  {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The directory is read from behind the preamble, and its offsets count from the start of the
  // container, hence the 8 added wherever a file position is needed.
  auto dir = bundle_format::ReadDirectory({bytes.data() + 8, bytes.size() - 8}, "content.ab");
  for (auto& e : dir.entries) {
    std::span<const std::uint8_t> data(bytes.data() + 8 + e.offset, static_cast<std::size_t>(e.size));
    // The checksum covers the settings as well as the data, so a change in either is noticed.
    EXPECT_EQ(e.checksum, bundle_format::Checksum(e.meta, data)) << e.name;
  }
  // Where one byte goes bad: inside an entry's data, or inside its sprite settings.
  const auto& picture = dir.entries[0];
  const auto& text = dir.entries[1];
  // The entry gives the settings as text but not their position, so they are searched for in the
  // file.
  const auto metaAt = static_cast<std::size_t>(
      std::search(bytes.begin(), bytes.end(), picture.meta.begin(), picture.meta.end()) - bytes.begin());
  const std::pair<std::size_t, std::string> cases[] = {
      {8 + static_cast<std::size_t>(text.offset) + 2, text.name},
      {metaAt + 3, picture.name},
  };
  for (const auto& [at, entry] : cases) {
    SCOPED_TRACE(entry);
    auto broken = bytes;
    // Flips one bit, which turns a lower-case letter into its capital: "hello" becomes "heLlo" and
    // "pivot" becomes "pIvot". The text and the JSON both stay well formed, so it takes the
    // checksum to notice.
    broken[at] ^= 0x20;
    auto bundle =
        AssetBundle::LoadFromMemory(std::vector<std::uint8_t>(broken.begin() + 8, broken.end()), "content.ab");
    try {
      bundle->LoadAsset(entry);
      ADD_FAILURE() << "read a corrupt entry";
    } catch (const AssetError& e) {
      EXPECT_NE(std::string(e.what()).find("content.ab: corrupt bundle: entry \"" + entry + "\" fails its checksum"),
                std::string::npos)
          << e.what();
    }
    // Checksums are tested entry by entry on loading, so one bad entry does not cost the rest of
    // the bundle.
    EXPECT_NE(bundle->LoadAsset("Assets/Material/UIGray.mat"), nullptr) << "the other entries still read";
  }
}

TEST_F(AssetBundleTest, APictureStaysWhileItsSpriteDoesAndAnUndecodableOneMakesAnEmptySprite) {
  auto bundle = AssetBundle::LoadFromMemory(
      bundle_format::Write({{"Assets/ok.png", AssetType::Texture, "", testing_support::MakePng(4, 2)},
                            {"Assets/bad.png", AssetType::Texture, "", Bytes("not a png")}},
                           false),
      "pictures.ab");
  auto* sprite = bundle->LoadAsset<Sprite>("Assets/ok.png");
  ASSERT_NE(sprite, nullptr);
  // Giving the texture back (as the resource layer does before asking for the sprite) must
  // not leave the shown sprite without its picture.
  UnloadAsset(bundle->LoadAsset<Texture2D>("Assets/ok.png"));
  // The sprite goes on holding a texture even though the texture was given back by itself.
  ASSERT_NE(sprite->texture(), nullptr);
  EXPECT_EQ(bundle->LoadAsset<Sprite>("Assets/ok.png"), sprite);

  auto* broken = bundle->LoadAsset<Sprite>("Assets/bad.png");
  // A sprite whose picture cannot be decoded is still created, without a texture and with a
  // warning.
  ASSERT_NE(broken, nullptr) << "layouts naming it still load";
  EXPECT_EQ(broken->texture(), nullptr);
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "Assets/bad.png"));
  // Asked for directly there is no sprite to stand in, so the same entry throws.
  EXPECT_THROW(bundle->LoadAsset("Assets/bad.png"), AssetError) << "the picture itself is still an error";
}

TEST_F(AssetBundleTest, ManifestListsDirectDependencies) {
  AssetBundleManifest written({{"a.ab", {"b.ab", "c.ab"}}, {"b.ab", {}}});
  auto read = AssetBundleManifest::Parse(written.ToJson(), "Android");
  EXPECT_EQ(read->GetDirectDependencies("a.ab"), (std::vector<std::string>{"b.ab", "c.ab"}));
  // An unknown bundle gives an empty list, the same answer as a bundle without dependencies.
  EXPECT_TRUE(read->GetDirectDependencies("zzz.ab").empty());
  // Valid JSON of the wrong shape is refused as well.
  EXPECT_THROW(AssetBundleManifest::Parse("{\"bundles\": 3}", "Android"), AssetError);
}

}  // namespace
