// Feeds arbitrary text to the publisher SDK stand-in as the data folder's
// online_params.json and asks it for parameters as the game does: texts come back as they
// stand, other values as JSON, a broken file is refused with one std::runtime_error.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "FuzzSupport.h"
#include "engine/PublisherSdk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::QuietLog();
  for (const char* key : {"ABTest", "interval", ""}) {
    try {
      (void)engine::PublisherSdk::OnlineParamIn(fuzzing::Text(data, size), key);
    } catch (const std::runtime_error&) {
      return 0;
    }
  }
  return 0;
}
