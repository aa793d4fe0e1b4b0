#pragma once
// The floating tip: a text that rises, fades and removes itself through its layout's
// animation ("Assets/Quobel/Prefabs/Windows/GameTips.prefab").
#include <string>

#include "engine/Component.h"
#include "engine/ui/Text.h"

namespace KorvoSDK {

class GameTips : public engine::Component {
 public:
  engine::Handle<engine::Text> txt;

  // Shows the text as it is.
  void Init(const std::string& text);
  // Shows the translation of the key (723 looks up the term "723").
  void Init(int key);
  // The translation with `number` in the place of "{0}".
  void Init(int key, int number);
  // Animation event at the end of the tip's animation.
  void OnTipsAnimEnd();

  static void Register();
};

}  // namespace KorvoSDK
