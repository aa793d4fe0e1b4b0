/*
 * Name and property lookups for materials.
 */
#include "engine/assets/AssetTypes.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace engine {

// Drops the folders and the last extension: "fx/glow.v2.mat" gives "glow.v2".
std::string Material::materialName() const { return std::filesystem::path(name()).stem().string(); }

float Material::GetFloat(const std::string& property, float fallback) const {
  auto it = floats.find(property);
  return it == floats.end() ? fallback : it->second;
}

}  // namespace engine
