#include "services/platform/StandInAdScreen.h"

#include "engine/ComponentRegistry.h"
#include "engine/LocalizationManager.h"

void StandInAdScreen::Init(const std::string& hintKey, engine::Action onClose) {
  onClose_ = std::move(onClose);
  auto& terms = engine::LocalizationManager::Instance();
  if (auto* t = badge.Get()) t->SetText(terms.GetTranslation("AdStandIn/Badge"));
  if (auto* t = hint.Get()) t->SetText(terms.GetTranslation(hintKey));
  if (auto* b = closeBtn.Get()) b->onClick.AddListener(this, &StandInAdScreen::OnCloseClick);
}

void StandInAdScreen::OnCloseClick() {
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
