/*
 * Fills a tip's text and removes the tip when its animation ends. Both key overloads translate
 * first and then go through the string Init.
 */
#include "framework/ui/GameTips.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/LocalizationManager.h"
#include "engine/anim/AnimationEventHandlers.h"
#include "framework/StringUtility.h"

namespace KorvoSDK {

void GameTips::Init(const std::string& text) {
  if (auto* t = txt.Get()) t->SetText(text);
}

void GameTips::Init(int key) { Init(engine::LocalizationManager::Instance().GetTranslation(key, true)); }

// A translation "+{0}" with number 5 shows "+5".
void GameTips::Init(int key, int number) {
  Init(StringUtility::Format(engine::LocalizationManager::Instance().GetTranslation(key, true), number));
}

// Destroys the whole tip object, not just this component.
void GameTips::OnTipsAnimEnd() { engine::Destroy(gameObject()); }

void GameTips::Register() {
  engine::ComponentRegistry::Instance().Register<GameTips>("GameTips").Field("txt", &GameTips::txt);
  // The name has to match the event set in the animation, or the tip is never removed.
  engine::AnimationEventHandlers::Instance().Register("OnTipsAnimEnd", &GameTips::OnTipsAnimEnd);
}

}  // namespace KorvoSDK
