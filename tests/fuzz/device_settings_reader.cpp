// Feeds arbitrary text to the reader of the data folder's device.json: the settings are
// overlaid on the host's device facts whole or not at all, and the facts they give are
// what the game then asks for (the system language, the terms' language column).
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "FuzzSupport.h"
#include "engine/LocalizationManager.h"
#include "engine/NativeDevice.h"
#include "engine/SystemLanguage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto engine = fuzzing::NewEngine();
  engine::DeviceFacts facts = engine->device();
  try {
    engine::NativeDevice::Overlay(facts, fuzzing::Text(data, size));
  } catch (const std::runtime_error&) {
    return 0;
  }
  engine->device() = facts;
  (void)engine::CurrentSystemLanguage();
  (void)engine::LocalizationManager::Instance().CurrentLanguage();
  return 0;
}
