#include "engine/anim/ParticleSystem.h"

#include "engine/GameObject.h"

namespace engine {

void ParticleSystem::Awake() {
  if (playOnAwake) playing_ = true;
}

void ParticleSystem::Play() { SetPlaying(true); }
void ParticleSystem::Stop() { SetPlaying(false); }

void ParticleSystem::SetPlaying(bool playing) {
  if (!gameObject()) return;
  for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) p->playing_ = playing;
}

}  // namespace engine
