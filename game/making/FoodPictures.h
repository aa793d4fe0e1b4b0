#pragma once
// Paths of the pictures the made foods show.
#include <string>

namespace FoodPictures {

// An ingredient as the food shows it: "Assets/Quobel/UI/Items/game/{id}.png".
inline std::string Item(int id) { return "Assets/Quobel/UI/Items/game/" + std::to_string(id) + ".png"; }
// The pizza's pictures: "Assets/Quobel/UI/Piza/{name}.png" (the slice shapes are 1 .. 8).
inline std::string Piza(const std::string& name) { return "Assets/Quobel/UI/Piza/" + name + ".png"; }
inline std::string Piza(int shape) { return Piza(std::to_string(shape)); }

}  // namespace FoodPictures
