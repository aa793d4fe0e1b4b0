/*
 * Supplies table texts from the engine's built-in resources, looked up by name.
 */
#include "config/TableAsset.h"

#include "engine/Scene.h"

namespace tables {

TableSource BuiltinTableSource() {
  return [](const std::string& name) { return engine::BuiltinResources::LoadText(name); };
}

}  // namespace tables
