/*
 * Seeds a save before the game boots, so that the boot meets a returning player's progress rather
 * than a first launch. The engine is made over an emptied folder, the save is written and synced,
 * then the game is registered and booted. The caller owns the returned engine.
 */
#include "BenchGame.h"

#include <filesystem>

#include "FakeAdPlatform.h"
#include "engine/Log.h"
#include "engine/ui/FontMetrics.h"
#include "framework/SingleTon.h"
#include "framework/save/EaseUse.h"
#include "framework/save/LocalDataManager.h"
#include "game/GameComponents.h"

std::unique_ptr<engine::Engine> BootReturningPlayer(const BenchGameOptions& o) {
  engine::Log::SetFilter(engine::LogLevel::Error);
  engine::EngineOptions options;
  options.dataDir = std::filesystem::temp_directory_path() / o.folder;
  options.screen = o.screen;
  // The folder must be a non-empty relative name: path's / drops its left side for an absolute
  // one, which would then be deleted here.
  std::filesystem::remove_all(options.dataDir);
  auto engine = std::make_unique<engine::Engine>(options);
  if (o.realFonts)
    if (auto metrics = engine::FontMetrics::FromFontFiles(engine::FontMetrics::DefaultFontFiles()))
      engine::FontMetrics::SetCurrent(metrics);
  auto& store = KorvoSDK::SingleTon<KorvoSDK::LocalDataManager>::Instance();
  store.init();
  KorvoSDK::EaseUse::SetGlobleData("SaveLiveNum", o.streams);
  KorvoSDK::EaseUse::SetGlobleData("SaveCreateTeaNum", o.streams);
  KorvoSDK::EaseUse::SetGlobleData("SaveLiveLevel", 5);
  store.SyncGlobleData();
  // `store` refers to the instance given up here, so its last use has to come before this.
  KorvoSDK::SingleTon<KorvoSDK::LocalDataManager>::SetInstance(nullptr);
  RegisterGameComponents();
  RegisterGameStartup(*engine);
  engine->Boot("Launch");
  engine->RunFor(4);
  engine::Log::SetFilter(engine::LogLevel::Error);  // the run configuration set its own
  testing_support::FakeAdPlatform::Install(testing_support::FakeAdPlatform::Offer::Instant);
  return engine;
}
