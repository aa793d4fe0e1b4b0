#pragma once
// The engine system that owns the top-level tweens and advances them after Update.
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenManager final : public EngineSystem {
 public:
  static TweenManager& Get() { return Engine::Get().System<TweenManager>(); }

  void Adopt(std::unique_ptr<Tween> tween);
  // Takes a top-level tween out (into a sequence); null when it is not one of ours.
  std::unique_ptr<Tween> Release(Tween* tween);
  int Kill(const TweenId& idOrTarget, bool complete);
  int KillAll(bool complete);
  bool IsTweening(const TweenId& idOrTarget) const;
  int ActiveCount() const;

  void OnPostUpdate() override;
  void OnEndOfFrame() override { Compact(); }

 private:
  static bool Matches(const Tween& tween, const TweenId& idOrTarget);
  void Compact();

  std::vector<std::unique_ptr<Tween>> tweens_;  // creation order; dead ones freed after the update
  int depth_ = 0;                               // inside an update or a kill: no freeing
};

}  // namespace engine
