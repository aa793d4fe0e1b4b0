/*
 * Turns a layout's JSON text into an ObjectTemplate that owns the parsed tree; a JSON exception or
 * a root without a name becomes a LayoutError opening with the layout's name.
 */
#include "engine/assets/ObjectTemplate.h"

#include "engine/BoundedJson.h"
#include "engine/LayoutFields.h"

namespace engine {

std::unique_ptr<ObjectTemplate> ObjectTemplate::Parse(std::string name, std::string_view text) {
  nlohmann::json root;
  try {
    root = ParseJson(text);
  } catch (const nlohmann::json::exception& e) {
    throw LayoutError(name + ": " + e.what());
  }
  if (!root.is_object() || !root.contains("name")) throw LayoutError(name + ": the layout's root object has no name");
  return std::make_unique<ObjectTemplate>(std::move(name), std::move(root));
}

}  // namespace engine
