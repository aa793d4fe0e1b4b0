/*
 * Fills in the texts of an ad layout and passes a tap on its close button to the action given to
 * Init. The button, badge and hint are registered as fields by name, and Init skips whichever of
 * them is absent.
 */
#include "services/platform/StandInAdScreen.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Localize.h"

namespace {

// The label shows its term in the player's language, and follows a change of language
// while the ad stands.
void ShowTerm(engine::Text* label, const std::string& term) {
  if (!label) return;
  engine::GameObject* owner = label->gameObject();
  auto* localize = owner->GetComponent<engine::Localize>();
  if (!localize) localize = owner->AddComponent<engine::Localize>();
  localize->term = term;
  localize->OnLocalize();
}

}  // namespace

void StandInAdScreen::Init(const std::string& hintKey, engine::Action onClose) {
  onClose_ = std::move(onClose);
  ShowTerm(badge.Get(), "AdStandIn/Badge");
  ShowTerm(hint.Get(), hintKey);
  if (auto* b = closeBtn.Get()) b->onClick.AddListener(this, &StandInAdScreen::OnCloseClick);
}

void StandInAdScreen::OnCloseClick() {
  // The copy keeps the action alive while it runs, even if closing the ad destroys this component.
  engine::Action close = onClose_;
  close();
}

void StandInAdScreen::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<StandInAdScreen>("StandInAdScreen")
      .Field("closeBtn", &StandInAdScreen::closeBtn)
      .Field("badge", &StandInAdScreen::badge)
      .Field("hint", &StandInAdScreen::hint);
}
