#include "engine/NativeDevice.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/BoundedJson.h"
#include "engine/Log.h"
#include "engine/OutsideFile.h"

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

// The settings file's text; nothing when it is missing or refused (refusals are warned).
std::optional<std::string> ReadSettings(const std::filesystem::path& path) {
  auto file = OutsideFile::Read(path, kSmallFileMaxBytes);
  if (file.read()) return std::move(file.text);
  if (file.status != OutsideFileRead::Status::Missing)
    Log::Warning("device settings " + path.string() + " ignored, using host facts: it " + file.problem);
  return std::nullopt;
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

  const auto settings = dataDir / kSettingsFile;
  if (auto text = ReadSettings(settings)) {
    try {
      Overlay(facts, *text);
    } catch (const std::exception& e) {
      Log::Warning("device settings " + settings.string() + " unreadable, using host facts: " + e.what());
    }
  }
  if (facts.country.empty()) facts.country = RegionOf(facts.language);
  return facts;
}

std::optional<NetworkReachability> NativeDevice::ReadNetworkSetting(const std::filesystem::path& dataDir) {
  auto text = ReadSettings(dataDir / kSettingsFile);
  if (!text) return std::nullopt;
  auto j = ParseJsonOrDiscarded(*text);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  auto it = j.find("networkReachable");
  if (it == j.end() || !it->is_boolean()) return std::nullopt;
  return ReachabilityOf(it->get<bool>());
}

void NativeDevice::Overlay(DeviceFacts& facts, std::string_view settings) {
  nlohmann::json j;
  try {
    j = ParseJson(settings);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(e.what());
  }
  if (!j.is_object()) throw std::runtime_error("not a JSON object");
  DeviceFacts out = facts;
  auto flag = [&j](const char* key, bool& field) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_boolean()) throw std::runtime_error(std::string("\"") + key + "\" must be true or false");
    field = it->get<bool>();
  };
  auto text = [&j](const char* key, std::string& field) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_string()) throw std::runtime_error(std::string("\"") + key + "\" must be a string");
    field = it->get<std::string>();
  };
  flag("tablet", out.isTablet);
  text("model", out.model);
  text("manufacturer", out.manufacturer);
  if (auto it = j.find("memoryMB"); it != j.end()) {
    if (const char* problem = JsonNumberProblem<std::int64_t>(*it))
      throw std::runtime_error(std::string("\"memoryMB\" ") + problem);
    out.memoryMB = *JsonNumberAs<std::int64_t>(*it);
  }
  text("language", out.language);
  text("brand", out.brand);
  text("board", out.board);
  text("provider", out.provider);
  text("systemVersion", out.systemVersion);
  text("country", out.country);
  flag("adsAllowed", out.adsAllowed);
  bool reachable = out.reachability != NetworkReachability::NotReachable;
  if (j.contains("networkReachable")) {
    flag("networkReachable", reachable);
    out.reachability = ReachabilityOf(reachable);
  }
  facts = std::move(out);
}

}  // namespace engine
