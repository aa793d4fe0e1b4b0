#pragma once
// The localization lookup as the player-state managers use it: translated texts by key and
// the current language. The localization layer installs its implementation; until then a
// stand-in knows no language and answers every key with the key itself.
#include <memory>
#include <string>

class LanguageLookup {
 public:
  virtual ~LanguageLookup() = default;

  virtual std::string Translate(const std::string& key) { return key; }
  virtual bool HasLanguage(const std::string& /*name*/) const { return false; }
  virtual void SetCurrentLanguage(const std::string& /*name*/) {}
  virtual std::string CurrentLanguage() const { return ""; }

  static LanguageLookup& Get();
  // Null puts the stand-in back.
  static void Install(std::unique_ptr<LanguageLookup> lookup);
};
