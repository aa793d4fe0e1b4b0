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

// "en-US" -> "US"; a tag without a region names none.
std::string RegionOf(const std::string& tag) {
  auto dash = tag.find('-');
  return dash == std::string::npos ? std::string() : tag.substr(dash + 1);
}

std::string HostMachineId() {
  std::ifstream in("/etc/machine-id");
  std::string id;
  in >> id;
  return id;
}

// The settings file's "networkReachable".
NetworkReachability ReachabilityOf(bool reachable) {
  return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace

DeviceFacts NativeDevice::Load(const std::filesystem::path& dataDir) {
  DeviceFacts facts;
  utsname host{};
  if (uname(&host) == 0) {
    facts.model = std::string(host.sysname) + " " + host.machine;
    facts.board = host.machine;
    facts.systemVersion = host.release;
  }
  facts.manufacturer = "Linux";
  facts.brand = "Linux";
  facts.memoryMB = HostMemoryMB();
  facts.language = HostLanguage();
  facts.deviceUniqueIdentifier = HostMachineId();

  auto settings = dataDir / kSettingsFile;
  std::ifstream in(settings);
  if (in) Overlay(facts, in, settings);
  if (facts.country.empty()) facts.country = RegionOf(facts.language);
  return facts;
}

std::optional<NetworkReachability> NativeDevice::ReadNetworkSetting(const std::filesystem::path& dataDir) {
  std::ifstream in(dataDir / kSettingsFile);
  if (!in) return std::nullopt;
  auto j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  auto it = j.find("networkReachable");
  if (it == j.end() || !it->is_boolean()) return std::nullopt;
  return ReachabilityOf(it->get<bool>());
}

void NativeDevice::Overlay(DeviceFacts& facts, std::istream& in, const std::filesystem::path& settings) {
  try {
    auto j = nlohmann::json::parse(in);
    facts.isTablet = j.value("tablet", facts.isTablet);
    facts.model = j.value("model", facts.model);
    facts.manufacturer = j.value("manufacturer", facts.manufacturer);
    facts.memoryMB = j.value("memoryMB", facts.memoryMB);
    facts.language = j.value("language", facts.language);
    facts.brand = j.value("brand", facts.brand);
    facts.board = j.value("board", facts.board);
    facts.provider = j.value("provider", facts.provider);
    facts.systemVersion = j.value("systemVersion", facts.systemVersion);
    facts.country = j.value("country", facts.country);
    facts.adsAllowed = j.value("adsAllowed", facts.adsAllowed);
    if (j.contains("networkReachable")) facts.reachability = ReachabilityOf(j["networkReachable"].get<bool>());
  } catch (const std::exception& e) {
    Log::Warning("device settings " + settings.string() + " unreadable, using host facts: " + e.what());
  }
}

}  // namespace engine
