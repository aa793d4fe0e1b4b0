/*
 * Looks terms up in the localization manager and fills patterns through the string utility; the
 * header's other Format overloads end in the one here.
 */
#include "game/progression/LocalText.h"

#include "engine/LocalizationManager.h"
#include "framework/StringUtility.h"

std::string LocalText::Get(int key) { return engine::LocalizationManager::Instance().GetTranslation(key); }

std::string LocalText::Get(const std::string& key) {
  return engine::LocalizationManager::Instance().GetTranslation(key);
}

std::string LocalText::Format(std::string pattern, const std::string& value) {
  return KorvoSDK::StringUtility::Format(pattern, value);
}
