#include "framework/ui/GameTips.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/LocalizationManager.h"
#include "engine/anim/AnimationEventHandlers.h"

namespace KorvoSDK {

namespace {

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) text.replace(at, what.size(), with);
  return text;
}

}  // namespace

void GameTips::Init(const std::string& text) {
  if (auto* t = txt.Get()) t->SetText(text);
}

void GameTips::Init(int key) { Init(engine::LocalizationManager::Instance().GetTranslation(key, true)); }

void GameTips::Init(int key, int number) {
  Init(ReplaceAll(engine::LocalizationManager::Instance().GetTranslation(key, true), "{0}", std::to_string(number)));
}

void GameTips::OnTipsAnimEnd() { engine::Destroy(gameObject()); }

void GameTips::Register() {
  engine::ComponentRegistry::Instance().Register<GameTips>("GameTips").Field("txt", &GameTips::txt);
  engine::AnimationEventHandlers::Instance().Register("OnTipsAnimEnd", &GameTips::OnTipsAnimEnd);
}

}  // namespace KorvoSDK
