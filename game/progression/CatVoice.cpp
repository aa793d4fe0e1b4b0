/*
 * Plays clip maojiao1, maojiao2 or maojiao3; Range leaves out its upper bound.
 */
#include "game/progression/CatVoice.h"

#include <string>

#include "engine/Random.h"
#include "framework/audio/AudioManager.h"

void CatVoice::Meow() {
  KorvoSDK::AudioManager::Instance().Play("maojiao" + std::to_string(engine::Random::Range(1, 4)));
}
