#pragma once
// What the ad SDK stand-ins put on screen (the full-screen ad, the banner, the in-game
// square): a badge that says it is an ad, a line of text, and, on the full-screen ad, a
// close button that ends it.
#include <string>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class StandInAdScreen : public engine::Component {
 public:
  engine::Handle<engine::Button> closeBtn;
  engine::Handle<engine::Text> badge;
  engine::Handle<engine::Text> hint;

  // Texts in the player's language, following a change of it: the badge and the term
  // `hintKey`; the close button (when there is one) runs `onClose`.
  void Init(const std::string& hintKey, engine::Action onClose = {});

  static void RegisterComponent();

 private:
  void OnCloseClick();
  engine::Action onClose_;
};
