/*
 * Simulates particles in the plane: births in bursts and at a steady rate, then motion, ageing and
 * removal in Update. A cycle opens with a burst, emits for duration seconds, then loops or waits
 * for the last particle to die before playing ends. Positions are in world space, so living
 * particles do not follow the object when it moves. SizeAt and FadeAt work out a particle's look
 * from its age and change nothing.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

void ParticleSystem::Awake() {
  // Systems that start from the same seed_ but sit in different slots draw different sequences.
  seed_ ^= Id().slot * 2654435761u;
  // A negative maxParticles would turn into a huge size in the cast, hence the clamp.
  particles_.reserve(static_cast<std::size_t>(std::max(0, maxParticles)));
  if (playOnAwake) {
    playing_ = true;
    StartCycle();
  }
}

void ParticleSystem::Play() { SetPlaying(true); }
void ParticleSystem::Stop() { SetPlaying(false); }

// Stopping only ends births: living particles still age out in Update. Playing again restarts the
// cycle with a new burst and keeps the particles still alive.
void ParticleSystem::SetPlaying(bool playing) {
  if (!gameObject()) return;
  gameObject()->GetComponentsInChildren(true, family_);
  for (ParticleSystem* p : family_) {
    p->playing_ = playing;
    if (playing) p->StartCycle();
  }
}

void ParticleSystem::StartCycle() {
  cycleTime_ = 0;
  owed_ = 0;
  Emit(burst, true);
}

float ParticleSystem::Draw(Vector2 range) {
  // xorshift32: cheap, and the game's own generator keeps its sequence.
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  // The top 24 bits fit a float exactly, so t stays below 1. Range {2, 4} with t = 0.25 gives 2.5.
  float t = static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
  return range.x + (range.y - range.x) * t;
}

// Births beyond maxParticles are dropped, not held over for a later step.
void ParticleSystem::Emit(int count, bool fanned) {
  if (count <= 0 || !transform()) return;
  Vector3 at = transform()->position();
  Vector3 scale = transform()->lossyScale();
  float k = std::fabs(scale.x);
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    Particle p;
    p.position = {at.x, at.y};
    // A burst shares the fan out (each its own slice of it, anywhere inside), so it never
    // clumps to one side; single births go anywhere in it.
    float within = fanned ? (static_cast<float>(i) + Draw({0.15f, 0.85f})) / static_cast<float>(count) : Draw({0, 1});
    // Direction 90 with spread 60 covers 60 to 120 degrees. In a burst of 4, particle 1 gets a
    // within between 0.2875 and 0.4625.
    float angle = (direction - spread / 2 + spread * within) * std::numbers::pi_v<float> / 180;
    float v = Draw(speed) * k;
    p.velocity = {std::cos(angle) * v, std::sin(angle) * v};
    p.life = std::max(0.0f, Draw(lifetime));
    p.size = Draw(size) * k;
    p.rotation = Draw(rotation);
    p.spin = Draw(spin);
    p.sprite = sprites.empty() ? 0
                               : std::min(static_cast<int>(sprites.size()) - 1,
                                          static_cast<int>(Draw({0, static_cast<float>(sprites.size())})));
    particles_.push_back(p);
  }
}

void ParticleSystem::Update() {
  float dt = Time::deltaTime();
  float k = transform() ? std::fabs(transform()->lossyScale().x) : 1;
  // Drag 2 with dt 0.1 keeps 0.8 of the velocity. The clamp makes a long step stop a particle
  // instead of reversing it.
  float keep = std::max(0.0f, 1 - drag * dt);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * k * dt;
    p.velocity = {p.velocity.x * keep, p.velocity.y * keep};
    p.position = {p.position.x + p.velocity.x * dt, p.position.y + p.velocity.y * dt};
    p.rotation += p.spin * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  if (!playing_) return;
  cycleTime_ += dt;
  // Only the part of the step inside duration emits: with duration 1, going from 0.9 to 1.1 counts
  // 0.1. The fraction of a birth left in owed_ waits for the next step.
  float emitting = std::min(dt, std::max(0.0f, duration - (cycleTime_ - dt)));
  owed_ += rate * emitting;
  int due = static_cast<int>(owed_);
  owed_ -= static_cast<float>(due);
  Emit(due, false);
  if (cycleTime_ < duration) return;
  if (loop && duration > 0) {
    cycleTime_ -= duration;
    Emit(burst, true);
  } else if (particles_.empty()) {
    playing_ = false;
  }
}

// endSize is a factor on the birth size: size 2 with endSize 0.5 is 1.5 halfway through life.
float ParticleSystem::SizeAt(const Particle& p) const {
  float t = p.life > 0 ? std::clamp(p.age / p.life, 0.0f, 1.0f) : 1;
  return p.size * (1 + (endSize - 1) * t);
}

float ParticleSystem::FadeAt(const Particle& p) const {
  float t = p.life > 0 ? std::clamp(p.age / p.life, 0.0f, 1.0f) : 1;
  // With fadeFrom 0.5, t = 0.75 gives 0.5. A fadeFrom of 1 returns here, before the division by
  // zero.
  if (t <= fadeFrom || fadeFrom >= 1) return 1;
  return 1 - (t - fadeFrom) / (1 - fadeFrom);
}

}  // namespace engine
