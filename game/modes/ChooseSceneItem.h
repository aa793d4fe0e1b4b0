#pragma once
// One scene tile of the PK preparation's roulette: its scene's name, a highlight and a lock.
#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

class ChooseSceneItem : public engine::Component {
 public:
  static constexpr float kFlipTime = 0.5f;

  // The PK scene (PKLevel of the PK_level table), also its name's localization key.
  int sceneId = 0;
  engine::Handle<engine::GameObject> chooseNode;
  engine::Handle<engine::Text> sceneName;
  engine::Handle<engine::GameObject> lockNode;
  int index = 0;

  void OnChoose(bool chosen);
  // Turns the tile over, takes the lock off and highlights it; then `done`.
  void OnUnlcok(engine::Action done);

  static void RegisterComponent();

 protected:
  void Start() override;
  void OnDestroy() override;
};
