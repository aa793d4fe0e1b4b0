#pragma once
// The device language as one number. Tables keyed by language ("default_language") use
// this number + 1 as their id, so the values below never change once shipped; new
// languages are appended.
#include <string>

namespace engine {

enum class SystemLanguage {
  Unknown = 0,
  English = 1,
  ChineseSimplified = 2,
  ChineseTraditional = 3,
  Japanese = 4,
  Korean = 5,
  French = 6,
  German = 7,
  Spanish = 8,
  Portuguese = 9,
  Russian = 10,
};

// "zh-CN", "zh-Hans-SG" -> ChineseSimplified; "zh-TW", "zh-Hant", "zh-HK" -> ChineseTraditional;
// otherwise by the primary subtag; anything unlisted is Unknown.
SystemLanguage SystemLanguageOf(const std::string& bcp47Tag);

// The running device's language (NativeDevice::Facts().language).
SystemLanguage CurrentSystemLanguage();

}  // namespace engine
