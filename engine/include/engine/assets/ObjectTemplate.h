#pragma once
// An object template (a layout): a tree of objects with their components, written by hand
// as JSON and copied into the scene by Instantiate (engine/Instantiate.h).
#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"

namespace engine {

class ObjectTemplate final : public Asset {
 public:
  static constexpr AssetType kType = AssetType::ObjectTemplate;
  // Parses the layout text; throws LayoutError naming `name` when it is not valid JSON
  // or has no root object.
  static std::unique_ptr<ObjectTemplate> Parse(std::string name, std::string_view text);
  ObjectTemplate(std::string name, nlohmann::json root) : Asset(std::move(name)), root_(std::move(root)) {}
  AssetType type() const override { return kType; }

  // The root object's description.
  const nlohmann::json& root() const { return root_; }

 private:
  nlohmann::json root_;
};

}  // namespace engine
