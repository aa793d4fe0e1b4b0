/*
 * Maps a language tag, such as the one the device reports, to the engine's language enum by its
 * primary part, with script and region looked at only for Chinese.
 */
#include "engine/SystemLanguage.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/NativeDevice.h"

namespace engine {

SystemLanguage SystemLanguageOf(const std::string& bcp47Tag) {
  std::string tag = bcp47Tag;
  // Brings both spellings to one form, so "zh_TW" becomes "zh-tw". The unsigned char matters
  // because tolower is undefined for negative values.
  std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return c == '_' ? '-' : std::tolower(c); });
  std::string primary = tag.substr(0, tag.find('-'));
  if (primary == "zh") {
    bool traditional = tag.find("-hant") != std::string::npos || tag.find("-tw") != std::string::npos ||
                       tag.find("-hk") != std::string::npos || tag.find("-mo") != std::string::npos;
    bool simplified = tag.find("-hans") != std::string::npos;
    // The script outranks the region: "zh-Hans-HK" is simplified although it names a region listed
    // as traditional. Plain "zh" is simplified too.
    return traditional && !simplified ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  static const std::map<std::string, SystemLanguage> byPrimary = {
      {"en", SystemLanguage::English},    {"ja", SystemLanguage::Japanese}, {"ko", SystemLanguage::Korean},
      {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},   {"es", SystemLanguage::Spanish},
      {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},
  };
  auto it = byPrimary.find(primary);
  return it == byPrimary.end() ? SystemLanguage::Unknown : it->second;
}

SystemLanguage CurrentSystemLanguage() { return SystemLanguageOf(NativeDevice::Facts().language); }

}  // namespace engine
