#pragma once
// Builds objects from layout data: every object and component first (inactive), then the
// references between them; the caller activates the tree.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;

class LayoutBuilder {
 public:
  // The tree described by `node` under `parent` (a root when null), inactive, with every
  // field set. `parentUi` makes objects UI objects unless they say otherwise. Throws
  // LayoutError naming `source` and the object path; nothing is left behind then.
  static GameObject* Build(const nlohmann::json& node, GameObject* parent, bool parentUi, const std::string& source);
};

}  // namespace engine
