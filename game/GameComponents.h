#pragma once
// What the game adds to the engine: the components its data files name, and the hooks
// that run before the first scene.
namespace engine {
class Engine;
}

void RegisterGameComponents();
void RegisterGameStartup(engine::Engine& engine);
