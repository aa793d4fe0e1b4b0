/*
 * Loads a table of translated texts, picks a language column for the player and answers lookups by
 * term key. Most public queries first go through EnsureLoaded, which reads the built-in sheet
 * unless LoadSheet has already succeeded. LoadSheet replaces languages_ and terms_ together,
 * because position i in a term's texts belongs to position i in languages_. The counter version_
 * rises when a sheet is loaded or the language changes, so that displays can tell their text is
 * out of date.
 */
#include "engine/LocalizationManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/CsvRows.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SystemLanguage.h"

namespace engine {

namespace {
std::string Trimmed(const std::string& s) {
  auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  auto e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// Gives the part of a language tag before the first "-" or "_", in lower case: "zh-Hans" gives
// "zh" and "en_US" gives "en". Without a separator the whole tag is kept, since substr accepts
// npos as a length. The lambda takes unsigned char because tolower is undefined for negative char
// values.
std::string PrimarySubtag(const std::string& tag) {
  auto cut = tag.find_first_of("-_");
  std::string p = tag.substr(0, cut);
  std::transform(p.begin(), p.end(), p.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return p;
}
}  // namespace

LocalizationManager& LocalizationManager::Instance() { return Engine::Get().System<LocalizationManager>(); }

void LocalizationManager::LoadSheet(std::string_view text, const std::string& source) {
  std::vector<std::vector<std::string>> rows;
  try {
    rows = csv::ParseRows(text);
  } catch (const std::runtime_error& e) {
    throw std::runtime_error("localization sheet " + source + ": " + e.what());
  }
  if (rows.empty() || rows[0].size() < 2)
    throw std::runtime_error("localization sheet " + source + ": no language columns");
  // Everything is collected in local variables and moved into the members only after the last
  // check, so a sheet that throws leaves the previously loaded one in use.
  std::vector<std::string> languages;
  for (std::size_t i = 1; i < rows[0].size(); ++i) {
    std::string name = Trimmed(rows[0][i]);
    if (name.empty())
      throw std::runtime_error("localization sheet " + source + ": column " + std::to_string(i + 1) +
                               " has no language name");
    if (std::find(languages.begin(), languages.end(), name) != languages.end())
      throw std::runtime_error("localization sheet " + source + ": language \"" + name + "\" appears twice");
    languages.push_back(name);
  }
  std::map<std::string, std::vector<std::string>> terms;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    auto& row = rows[r];
    std::string key = Trimmed(row[0]);
    if (key.empty()) continue;
    if (row.size() > languages.size() + 1)
      throw std::runtime_error("localization sheet " + source + ": term \"" + key + "\" has more texts than languages");
    if (terms.count(key))
      throw std::runtime_error("localization sheet " + source + ": term \"" + key + "\" appears twice");
    // The list starts at full width with empty texts, so a short row still has an entry for every
    // language. With three languages, a row holding a key and "a" becomes {"a", "", ""}.
    // GetTranslation indexes this list by language column and depends on that width.
    std::vector<std::string> texts(languages.size());
    for (std::size_t i = 1; i < row.size(); ++i) texts[i - 1] = std::move(row[i]);
    terms.emplace(key, std::move(texts));
  }
  languages_ = std::move(languages);
  terms_ = std::move(terms);
  ++version_;
  reportedMissing_.clear();
  loaded_ = true;
  // A current language that the new sheet still offers is kept. Otherwise the device decides, and
  // then the first column; front() is valid because the header check above demands at least one
  // language.
  if (std::find(languages_.begin(), languages_.end(), current_) == languages_.end()) {
    current_ = DeviceLanguageColumn();
    if (current_.empty()) current_ = languages_.front();
  }
}

// Returns the column that fits the device, or an empty string if none does. Chinese tries its
// script column first, as comparing primary subtags would treat "zh-Hans" and "zh-Hant" alike.
// After that the first column with the same primary subtag wins, so a device set to "pt-BR"
// accepts a column named "pt-PT".
std::string LocalizationManager::DeviceLanguageColumn() const {
  SystemLanguage device = CurrentSystemLanguage();
  std::string wanted;
  switch (device) {
    case SystemLanguage::ChineseSimplified: wanted = "zh-Hans"; break;
    case SystemLanguage::ChineseTraditional: wanted = "zh-Hant"; break;
    default: break;
  }
  if (!wanted.empty())
    for (auto& l : languages_)
      if (l == wanted) return l;
  std::string primary = PrimarySubtag(NativeDevice::Facts().language);
  if (primary.empty()) return {};
  for (auto& l : languages_)
    if (PrimarySubtag(l) == primary) return l;
  return {};
}

void LocalizationManager::EnsureLoaded() {
  if (loaded_) return;
  loaded_ = true;  // a missing or broken sheet is reported once, not on every lookup
  auto text = BuiltinResources::LoadText(kTermsResource);
  if (!text) {
    Log::Error(std::string("localization: the built-in resource \"") + kTermsResource + "\" is missing");
    return;
  }
  try {
    LoadSheet(*text, kTermsResource);
  } catch (const std::runtime_error& e) {
    Log::Error(e.what());
  }
}

const std::vector<std::string>& LocalizationManager::languages() {
  EnsureLoaded();
  return languages_;
}

bool LocalizationManager::HasLanguage(const std::string& language) {
  EnsureLoaded();
  return std::find(languages_.begin(), languages_.end(), language) != languages_.end();
}

const std::string& LocalizationManager::CurrentLanguage() {
  EnsureLoaded();
  return current_;
}

bool LocalizationManager::SetCurrentLanguage(const std::string& language) {
  if (!HasLanguage(language)) return false;
  // Choosing the language already in use succeeds but leaves the version alone, which spares
  // needless refreshes.
  if (current_ != language) ++version_;
  current_ = language;
  return true;
}

bool LocalizationManager::IsRight2Left() { return IsRightToLeftLanguage(CurrentLanguage()); }

bool LocalizationManager::IsRightToLeftLanguage(const std::string& language) {
  std::string p = PrimarySubtag(language);
  return p == "ar" || p == "he" || p == "fa" || p == "ur";
}

bool LocalizationManager::HasTerm(const std::string& key) {
  EnsureLoaded();
  return terms_.count(key) != 0;
}

std::string LocalizationManager::GetTranslation(const std::string& key, bool /*fixForRightToLeft*/) {
  EnsureLoaded();
  auto column = std::find(languages_.begin(), languages_.end(), current_);
  if (column != languages_.end()) {
    auto it = terms_.find(key);
    if (it != terms_.end()) {
      const std::string& text = it->second[static_cast<std::size_t>(column - languages_.begin())];
      // An empty cell counts as a missing translation and falls through to the warning.
      if (!text.empty()) return text;
    }
  }
  // The insert succeeds only the first time for a language and key pair, so a text looked up
  // repeatedly warns once until another sheet is loaded.
  if (reportedMissing_.insert({current_, key}).second)
    Log::Warning("localization: no term \"" + key + "\" in language \"" + current_ + "\"");
  return {};
}

std::string LocalizationManager::GetTranslation(int key, bool fixForRightToLeft) {
  return GetTranslation(std::to_string(key), fixForRightToLeft);
}

}  // namespace engine
