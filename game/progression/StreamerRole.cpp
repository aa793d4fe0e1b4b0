/*
 * Treats the cat and its clothes as one figure by sending each call to both skeletons, skipping a
 * missing one. Giving both the same animation on the same track, 0, is what keeps them in step.
 */
#include "game/progression/StreamerRole.h"

namespace {
void Restart(engine::Skeleton* skeleton, const std::string& skin) {
  if (!skeleton) return;
  // Must precede Initialize, which starts the skeleton with this skin.
  if (!skin.empty()) skeleton->initialSkinName = skin;
  skeleton->Initialize();
}
}  // namespace

void StreamerRole::Dress(const std::string& catSkin, const std::string& clothingSkin) {
  Restart(cat.Get(), catSkin);
  Restart(clothes.Get(), clothingSkin);
}

void StreamerRole::Reinitialize() { Dress("", ""); }

void StreamerRole::Play(const std::string& animation, bool loop) {
  for (auto* skeleton : {cat.Get(), clothes.Get()})
    if (skeleton) skeleton->SetAnimation(0, animation, loop);
}

void StreamerRole::Queue(const std::string& animation, bool loop) {
  for (auto* skeleton : {cat.Get(), clothes.Get()})
    if (skeleton) skeleton->AddAnimation(0, animation, loop);
}
