#pragma once
// The localization lookup: translated terms by key, one set per language, and the current
// language. The terms come from the built-in resource "Localization/Terms" on first use: a
// CSV sheet whose header row is "key" followed by one column per language name ("en",
// "zh-Hans"), then one row per term. These names are what the `default_language` table's
// jsonName column holds.
//
// A key with no text in the current language answers "" and is logged once per language.
// Numeric keys are their decimal text (term 723 is the key "723").
// The right-to-left flag is accepted for every lookup; none of the shipped languages reads
// right to left, so it leaves their texts as they are.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace engine {

class LocalizationManager : public EngineSystem {
 public:
  static constexpr const char* kTermsResource = "Localization/Terms";

  // The running engine's lookup (the terms load on first use).
  static LocalizationManager& Instance();

  // Replaces every term with the sheet's; throws std::runtime_error naming `source` when the
  // sheet is malformed. The current language is kept when the sheet has it, else it becomes
  // the device language's column, else the first column.
  void LoadSheet(std::string_view csv, const std::string& source);

  const std::vector<std::string>& languages();
  bool HasLanguage(const std::string& language);
  const std::string& CurrentLanguage();
  // An unknown language leaves the current one; answers whether it changed to `language`.
  bool SetCurrentLanguage(const std::string& language);
  // Moves on whenever the texts may read differently: a new language or a new sheet.
  std::uint64_t languageVersion() const { return version_; }
  // Whether the current language reads right to left.
  bool IsRight2Left();

  bool HasTerm(const std::string& key);
  std::string GetTranslation(const std::string& key, bool fixForRightToLeft = true);
  std::string GetTranslation(int key, bool fixForRightToLeft = true);

  // Whether a language name reads right to left (Arabic, Hebrew, Persian, Urdu).
  static bool IsRightToLeftLanguage(const std::string& language);

 private:
  void EnsureLoaded();
  std::string DeviceLanguageColumn() const;

  bool loaded_ = false;
  std::uint64_t version_ = 1;
  std::vector<std::string> languages_;
  std::string current_;
  std::map<std::string, std::vector<std::string>> terms_;          // key -> text per language column
  std::set<std::pair<std::string, std::string>> reportedMissing_;  // (language, key)
};

}  // namespace engine
