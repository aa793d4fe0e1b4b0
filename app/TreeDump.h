#pragma once
#include <string>

namespace engine {
class Engine;
}

// One line per active object: its path, then its component type names in brackets.
std::string DumpActiveTree(const engine::Engine& engine);
