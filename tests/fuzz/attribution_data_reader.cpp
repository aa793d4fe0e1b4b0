// Feeds arbitrary text to the attribution component as the attribution service hands its
// data over: the conversion data, the app-open attribution and both failures. Whatever
// the service sends is read (or left unread) and logged safely.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/GameObject.h"
#include "services/attribution/AFManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto engine = fuzzing::NewEngine();
  // Without a dev key the service is never started: only the call backs run.
  auto* attribution = engine::GameObject::Create("AFManager")->AddComponent<AFManager>();
  const std::string text(fuzzing::Text(data, size));
  attribution->onConversionDataSuccess(text);
  attribution->onConversionDataFail(text);
  attribution->onAppOpenAttribution(text);
  attribution->onAppOpenAttributionFailure(text);
  engine->RunFrames(1);
  return 0;
}
