// Feeds arbitrary text to the reader of the data folder's ad_script.json; a script it
// accepts answers, per ad kind, the loads and shows of a few units as the stand-in SDKs
// ask for them. Any text must be read or refused with one std::runtime_error.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "FuzzSupport.h"
#include "services/platform/AdScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::QuietLog();
  AdScript script;
  try {
    script = AdScript::Parse(std::string(fuzzing::Text(data, size)));
  } catch (const std::runtime_error&) {
    return 0;
  }
  for (const AdScript::Kind* kind : {&script.rewarded, &script.interstitial, &script.appOpen, &script.inGame}) {
    AdScriptPlayer player(*kind);
    for (int request = 0; request < 8; ++request) {
      for (const char* unit : {"quobel-reward-floor-35", "", "other"}) {
        (void)player.NextLoad(unit);
        (void)player.NextShow(unit);
      }
    }
  }
  return 0;
}
