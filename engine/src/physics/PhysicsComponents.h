#pragma once
#include "engine/ComponentRegistry.h"

namespace engine {
// Adds the bodies, colliders and the buoyancy effector to the registry data files name
// components by.
void RegisterPhysicsComponents(ComponentRegistry& registry);
}  // namespace engine
