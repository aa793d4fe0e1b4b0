/*
 * Fills numbered slots in error texts: "{0}.{1}()" with "Bundle" and "Load" gives "Bundle.Load()".
 */
#include "framework/resource/Errors.h"

namespace ResourceFramework {

std::string FormatMessage(const std::string& format, std::initializer_list<std::string> args) {
  std::string out = format;
  std::size_t i = 0;
  for (const auto& arg : args) {
    std::string slot = "{" + std::to_string(i++) + "}";
    // The search resumes behind the inserted text, so an argument containing its own slot cannot
    // loop forever.
    for (std::size_t at = out.find(slot); at != std::string::npos; at = out.find(slot, at + arg.size()))
      out.replace(at, slot.size(), arg);
  }
  return out;
}

}  // namespace ResourceFramework
