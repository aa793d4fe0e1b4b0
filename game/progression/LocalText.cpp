#include "game/progression/LocalText.h"

#include "engine/LocalizationManager.h"

std::string LocalText::Get(int key) { return engine::LocalizationManager::Instance().GetTranslation(key); }

std::string LocalText::Get(const std::string& key) { return engine::LocalizationManager::Instance().GetTranslation(key); }

std::string LocalText::Format(std::string pattern, const std::string& value) {
  for (auto at = pattern.find("{0}"); at != std::string::npos; at = pattern.find("{0}", at + value.size()))
    pattern.replace(at, 3, value);
  return pattern;
}
