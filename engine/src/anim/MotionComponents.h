#pragma once
#include "engine/ComponentRegistry.h"

namespace engine {
// Adds the animator and the particle system to the registry data files name components by.
void RegisterMotionComponents(ComponentRegistry& registry);
}  // namespace engine
