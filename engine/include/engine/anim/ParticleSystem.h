#pragma once
// A particle effect: small pictures born at the object's position, flying out, turning,
// shrinking and fading on game time, drawn by the renderer in the UI tree's order. Play
// starts a cycle (its burst at once, then its rate); Stop ends the emission and lets the
// living particles finish. A system that is not looping stops playing once its cycle is
// over and its last particle gone. Play and Stop reach the particle systems of the children too.
// The pool is made once, so a playing effect allocates nothing; particles draw from their
// own generator, so an effect never shifts the game's random draws.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/assets/Texture2D.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  bool playOnAwake = true;
  // Emission: `burst` particles when a cycle starts, then `rate` a second while the cycle's
  // `duration` (seconds) lasts; with `loop` the next cycle follows.
  float duration = 1;
  bool loop = true;
  int burst = 0;
  float rate = 0;
  int maxParticles = 32;  // more at once are not born
  // Each particle draws from these [min, max] ranges when it is born. Lengths are the
  // object's local units, angles degrees counter-clockwise.
  Vector2 lifetime{0.5f, 0.5f};  // seconds
  Vector2 speed{0, 0};           // units a second
  Vector2 size{40, 40};
  Vector2 rotation{0, 0};
  Vector2 spin{0, 0};    // degrees a second
  float direction = 90;  // the middle of the directions it flies in (90: up)
  float spread = 360;    // the width of that fan
  float gravity = 0;     // units a second squared, downwards
  float drag = 0;        // share of its speed lost a second
  float endSize = 1;     // its size at the end of its life, times its size at birth
  float fadeFrom = 1;    // share of its life after which it fades out
  Color color{1, 1, 1, 1};
  std::vector<Handle<Sprite>> sprites;  // one is picked per particle

  struct Particle {
    Vector2 position, velocity;  // world units
    float age = 0, life = 0, size = 0, rotation = 0, spin = 0;
    int sprite = 0;
  };

  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  // The living particles, in birth order (for the renderer).
  const std::vector<Particle>& particles() const { return particles_; }
  // What a particle looks like at its age: its size (world units), and how far it has
  // faded (1 until `fadeFrom`, then down to 0 at its end; times the colour's alpha).
  float SizeAt(const Particle& p) const;
  float FadeAt(const Particle& p) const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetPlaying(bool playing);
  void StartCycle();
  void Emit(int count, bool fanned);
  float Draw(Vector2 range);

  bool playing_ = false;
  float cycleTime_ = 0, owed_ = 0;
  std::vector<ParticleSystem*> family_;  // this one and those under it, refilled by each play or stop
  std::vector<Particle> particles_;
  std::uint32_t seed_ = 0x9E3779B9u;
};

}  // namespace engine
