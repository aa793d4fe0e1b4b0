/*
 * Builds the path of a numbered avatar picture and loads one at random; the numbers start at 1.
 */
#include "game/progression/ViewerFaces.h"

#include "engine/Random.h"
#include "framework/resource/Loader.h"

std::string ViewerFaces::Path(int index) { return "Assets/Quobel/UI/HeadIcon/" + std::to_string(index) + ".png"; }

engine::Sprite* ViewerFaces::Random(int count) {
  return ResourceFramework::Loader::LoadAsset<engine::Sprite>(Path(engine::Random::Range(1, count + 1)));
}
