/*
 * Maps each bundle name to the names it depends on, and converts that map from and to JSON. Parse
 * checks the shape strictly and reports any mismatch as an AssetError naming the source.
 */
#include "engine/assets/AssetBundleManifest.h"

#include <nlohmann/json.hpp>

#include "engine/BoundedJson.h"

namespace engine {

std::unique_ptr<AssetBundleManifest> AssetBundleManifest::Parse(std::string_view text, const std::string& source) {
  std::map<std::string, std::vector<std::string>> bundles;
  try {
    auto j = ParseJson(text);
    if (!j.is_object() || !j.contains("bundles") || !j["bundles"].is_object())
      throw AssetError(source + ": manifest has no \"bundles\"");
    for (auto& [name, deps] : j["bundles"].items()) {
      if (!deps.is_array()) throw AssetError(source + ": manifest entry \"" + name + "\" is not a list");
      // Creates the entry even for an empty list, so a bundle without dependencies is still
      // listed.
      auto& list = bundles[name];
      for (auto& d : deps) {
        if (!d.is_string()) throw AssetError(source + ": manifest entry \"" + name + "\" holds a non-name");
        list.push_back(d.get<std::string>());
      }
    }
  } catch (const nlohmann::json::exception& e) {
    throw AssetError(source + ": corrupt manifest: " + e.what());
  }
  return std::make_unique<AssetBundleManifest>(std::move(bundles));
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& bundle) const {
  auto it = bundles_.find(bundle);
  // An unknown bundle and one without dependencies both give an empty list.
  return it == bundles_.end() ? std::vector<std::string>{} : it->second;
}

std::string AssetBundleManifest::ToJson() const {
  nlohmann::json j;
  // Set explicitly so that an empty map still writes a "bundles" object, which Parse requires.
  j["bundles"] = nlohmann::json::object();
  for (auto& [name, deps] : bundles_) j["bundles"][name] = deps;
  return j.dump(1);
}

}  // namespace engine
