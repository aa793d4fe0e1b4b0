#include "engine/assets/AssetTypes.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace engine {

std::string Material::materialName() const { return std::filesystem::path(name()).stem().string(); }

float Material::GetFloat(const std::string& property, float fallback) const {
  auto it = floats.find(property);
  return it == floats.end() ? fallback : it->second;
}

Color Material::GetColor(const std::string& property, Color fallback) const {
  auto it = colors.find(property);
  return it == colors.end() ? fallback : it->second;
}

std::string AudioClip::format() const {
  std::string ext = std::filesystem::path(name()).extension().string();
  if (!ext.empty()) ext.erase(0, 1);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

}  // namespace engine
