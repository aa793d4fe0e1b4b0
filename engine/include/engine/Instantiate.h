#pragma once
// Copies into the scene: of an object template (a layout), or of a live object with its
// whole subtree. Every object of the copy exists, with its fields set and its references
// re-pointed, before the first Awake runs.
//
// Under a parent, instantiateInWorldSpace = false keeps the original's local placement
// relative to the new parent; true keeps its world placement (a template's root values
// count as world values). The position forms put the copy's root at that world position
// and rotation (degrees about z).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/assets/ObjectTemplate.h"

namespace engine {

GameObject* Instantiate(const ObjectTemplate& original, GameObject* parent = nullptr,
                        bool instantiateInWorldSpace = false);
GameObject* Instantiate(const ObjectTemplate& original, Vector3 position, float rotationZ,
                        GameObject* parent = nullptr);
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr, bool instantiateInWorldSpace = false);
GameObject* Instantiate(const GameObject& original, Vector3 position, float rotationZ, GameObject* parent = nullptr);

}  // namespace engine
