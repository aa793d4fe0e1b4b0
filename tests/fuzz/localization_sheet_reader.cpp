// Feeds arbitrary text to the localization sheet reader; when it takes the sheet, every
// term is shown in every language as a layout's label shows it (a Localize on a Text with
// best fit, so the text is decoded, wrapped, fitted and laid out as glyphs): any bytes in
// a sheet, broken UTF-8 and rich-text tags included, must do that safely.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/CsvRows.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/Localize.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto engine = fuzzing::NewEngine();
  auto& terms = engine::LocalizationManager::Instance();
  try {
    terms.LoadSheet(fuzzing::Text(data, size), "fuzz.csv");
  } catch (const std::runtime_error&) {
    return 0;
  }
  // The keys, as a label would name them; a sheet of many terms shows its first ones.
  std::vector<std::string> keys;
  for (const auto& row : engine::csv::ParseRows(fuzzing::Text(data, size)))
    if (keys.size() < 32 && !row.empty()) keys.push_back(row[0]);
  auto* label = engine::GameObject::Create("label", nullptr, true);
  label->rectTransform()->SetSizeDelta({120, 40});
  auto* text = label->AddComponent<engine::Text>();
  text->resizeTextForBestFit = true;
  auto* localize = label->AddComponent<engine::Localize>();
  const std::vector<std::string> languages = terms.languages();
  for (const auto& language : languages) {
    terms.SetCurrentLanguage(language);
    (void)terms.IsRight2Left();
    for (const auto& key : keys) {
      (void)terms.HasTerm(key);
      localize->term = key;
      localize->OnLocalize();
      engine::Text::Mesh mesh;
      text->PopulateMesh(2.0f, mesh);
      (void)text->preferredWidth();
      (void)text->VisibleCharacterCount();
    }
  }
  return 0;
}
