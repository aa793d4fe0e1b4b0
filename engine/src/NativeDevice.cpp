#include "engine/NativeDevice.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace engine {
namespace {

std::int64_t HostMemoryMB() {
  std::ifstream in("/proc/meminfo");
  std::string key;
  std::int64_t kb = 0;
  std::string unit;
  while (in >> key >> kb >> unit)
    if (key == "MemTotal:") return kb / 1024;
  return 0;
}

// "zh_CN.UTF-8" -> "zh-CN"; "C" and "POSIX" mean English.
std::string HostLanguage() {
  const char* vars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  for (const char* v : vars) {
    const char* value = std::getenv(v);
    if (!value || !*value) continue;
    std::string s = value;
    if (auto dot = s.find_first_of(".@"); dot != std::string::npos) s.resize(dot);
    if (s == "C" || s == "POSIX") return "en-US";
    for (auto& ch : s)
      if (ch == '_') ch = '-';
    return s;
  }
  return "en-US";
}

}  // namespace

DeviceFacts NativeDevice::Load(const std::filesystem::path& dataDir) {
  DeviceFacts facts;
  utsname host{};
  if (uname(&host) == 0) facts.model = std::string(host.sysname) + " " + host.machine;
  facts.manufacturer = "Linux";
  facts.memoryMB = HostMemoryMB();
  facts.language = HostLanguage();

  auto settings = dataDir / "device.json";
  std::ifstream in(settings);
  if (!in) return facts;
  try {
    auto j = nlohmann::json::parse(in);
    facts.isTablet = j.value("tablet", facts.isTablet);
    facts.model = j.value("model", facts.model);
    facts.manufacturer = j.value("manufacturer", facts.manufacturer);
    facts.memoryMB = j.value("memoryMB", facts.memoryMB);
    facts.language = j.value("language", facts.language);
  } catch (const std::exception& e) {
    Log::Warning("device settings " + settings.string() + " unreadable, using host facts: " + e.what());
  }
  return facts;
}

}  // namespace engine
