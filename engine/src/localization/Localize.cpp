/*
 * Fills a Text component with the translation of a term and refreshes it when the localization
 * version changes.
 */
#include "engine/Localize.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/ui/Text.h"

namespace engine {

void Localize::OnLocalize() {
  auto& lookup = LocalizationManager::Instance();
  // Recorded before the lookup, so a version change during the lookup is noticed at the next
  // LateUpdate.
  shownVersion_ = lookup.languageVersion();
  if (term.empty()) return;
  if (auto* text = gameObject()->GetComponent<Text>()) text->SetText(lookup.GetTranslation(term));
}

void Localize::LateUpdate() {
  if (LocalizationManager::Instance().languageVersion() != shownVersion_) OnLocalize();
}

void Localize::Register(ComponentRegistry& registry) {
  registry.Register<Localize>("Localize").Field("term", &Localize::term);
}

}  // namespace engine
