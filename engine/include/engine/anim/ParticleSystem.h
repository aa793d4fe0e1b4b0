#pragma once
// A particle effect as play and stop state; nothing is drawn. Play and Stop reach the
// particle systems of the children too.
#include "engine/Component.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  bool playOnAwake = true;

  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }

 protected:
  void Awake() override;

 private:
  void SetPlaying(bool playing);
  bool playing_ = false;
};

}  // namespace engine
