// scripts/content-manifest.txt names what makes each file under assets/ and resources/: a
// content script, or "hand" for a source kept by hand. A file added without a line, a line
// left behind by a removed file, or an owner that is no script fails here.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using ::testing::IsEmpty;

namespace {

const fs::path kRoot = QUOBEL_SOURCE_DIR;

std::map<std::string, std::string> ReadManifest() {
  std::map<std::string, std::string> owners;
  std::ifstream in(kRoot / "scripts" / "content-manifest.txt");
  EXPECT_TRUE(in) << "scripts/content-manifest.txt is missing";
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string path, owner, extra;
    fields >> path >> owner;
    EXPECT_FALSE(owner.empty() || (fields >> extra)) << "not \"path owner\": " << line;
    owners[path] = owner;
  }
  return owners;
}

std::vector<std::string> FilesUnder(const char* folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), kRoot).generic_string());
  }
  return files;
}

TEST(ContentManifestTest, EveryContentFileIsKeptByHandOrWrittenByAScript) {
  const auto owners = ReadManifest();
  std::vector<std::string> unlisted;
  for (const char* folder : {"assets", "resources"}) {
    for (const auto& file : FilesUnder(folder)) {
      if (!owners.count(file)) unlisted.push_back(file);
    }
  }
  EXPECT_THAT(unlisted, IsEmpty()) << "add \"<path> hand\" to scripts/content-manifest.txt for a file kept by hand; "
                                      "run scripts/make-content.py for a file a script writes";
}

TEST(ContentManifestTest, EveryListedFileExists) {
  std::vector<std::string> gone;
  for (const auto& [file, owner] : ReadManifest()) {
    if (!fs::is_regular_file(kRoot / file)) gone.push_back(file);
  }
  EXPECT_THAT(gone, IsEmpty()) << "drop their lines from scripts/content-manifest.txt (or run scripts/make-content.py)";
}

// The content scripts are scripts/make-*.py; the shared pieces beside them write nothing of
// their own.
bool IsContentScript(const std::string& owner) {
  return owner.starts_with("make-") && owner.ends_with(".py") && owner != "make-content.py" &&
         fs::is_regular_file(kRoot / "scripts" / owner);
}

TEST(ContentManifestTest, EveryOwnerIsHandOrAContentScript) {
  std::vector<std::string> unknown;
  for (const auto& [file, owner] : ReadManifest()) {
    if (owner != "hand" && !IsContentScript(owner)) unknown.push_back(file + " " + owner);
  }
  EXPECT_THAT(unknown, IsEmpty());
}

}  // namespace
