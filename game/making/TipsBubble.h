#pragma once
// The bubble behind a workshop's prompt: the prompt's animator pops it in and closes it by
// its scale and alpha, and the bubble (drawn behind, so not below it) follows along, and
// moves with it.
#include "engine/Component.h"
#include "engine/ui/Text.h"

class TipsBubble : public engine::Component {
 public:
  engine::Handle<engine::Text> tips;

  static void RegisterComponent();

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  engine::Vector3 offset_{};
};
