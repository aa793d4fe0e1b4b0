// Feeds arbitrary text to the reader of the id configuration (the service ids, ad ladders
// and servers of a build): it is read or refused with a JSON error or std::runtime_error,
// as the start-up that loads it expects.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "services/ids/SDKIDIDConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::QuietLog();
  try {
    (void)SDKIDIDConfig::Parse(std::string(fuzzing::Text(data, size)));
  } catch (const nlohmann::json::exception&) {
  } catch (const std::runtime_error&) {}
  return 0;
}
