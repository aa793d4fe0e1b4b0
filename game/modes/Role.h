#pragma once
// A bakery customer's face: waiting, pleased after a served order, sad after a failed one.
#include "engine/Component.h"
#include "engine/GameObject.h"

class Role : public engine::Component {
 public:
  engine::Handle<engine::GameObject> normalEmoji;
  engine::Handle<engine::GameObject> happyEmoji;
  engine::Handle<engine::GameObject> sadEmoji;

  void ShowHappy();
  void ShowSad();

  static void RegisterComponent();
};
