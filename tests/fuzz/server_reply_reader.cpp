// Feeds arbitrary text to the two readers of the maker's server replies: the reply record
// of the server calls and the remote configuration's list.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "services/net/NetworkController.h"
#include "services/online/OnLineConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool quiet = [] {
    engine::Log::SetConsole(false);
    return true;
  }();
  (void)quiet;
  std::string text(reinterpret_cast<const char*>(data), size);
  NetworkController::CheckRequestData(text);
  std::vector<CommonConfigData> list;
  OnLineConfig::ParseConfig(text, list);
  return 0;
}
