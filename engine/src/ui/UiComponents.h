#pragma once
namespace engine {
class ComponentRegistry;
// Registers the UI widgets with their fields (called when the registry is first used).
void RegisterUiComponents(ComponentRegistry& registry);
}  // namespace engine
