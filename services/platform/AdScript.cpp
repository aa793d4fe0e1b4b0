#include "services/platform/AdScript.h"

#include <stdexcept>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/BoundedJson.h"
#include "engine/Log.h"
#include "engine/OutsideFile.h"
#include "engine/Paths.h"

namespace {
using nlohmann::json;

[[noreturn]] void Bad(const std::string& where, const std::string& what) {
  throw std::runtime_error(where + ": " + what);
}

template <class T>
void Read(const json& j, const char* key, T& field, const std::string& where) {
  auto it = j.find(key);
  if (it == j.end()) return;
  if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
    if (!it->is_number()) Bad(where + "." + key, "wrong type");
    if (const char* problem = engine::JsonNumberProblem<T>(*it)) Bad(where + "." + key, problem);
    field = *engine::JsonNumberAs<T>(*it);
  } else {
    try {
      field = it->get<T>();
    } catch (const json::exception&) {
      Bad(where + "." + key, "wrong type");
    }
  }
}

void ReadOptional(const json& j, const char* key, std::optional<double>& field, const std::string& where) {
  auto it = j.find(key);
  if (it == j.end()) return;
  if (it->is_null()) {
    field.reset();
  } else if (it->is_number()) {
    field.emplace();
    Read(j, key, *field, where);
  } else {
    Bad(where + "." + key, "not a number or null");
  }
}

void CheckKeys(const json& j, std::initializer_list<const char*> known, const std::string& where) {
  if (!j.is_object()) Bad(where, "not an object");
  for (auto& [key, value] : j.items()) {
    bool found = false;
    for (const char* k : known) found = found || key == k;
    if (!found) Bad(where, "unknown key \"" + key + "\"");
  }
}

void CheckDelay(double seconds, const std::string& where) {
  if (!(seconds >= 0)) Bad(where, "a delay must be 0 or more seconds");
}

AdScript::Load ParseLoad(const json& j, const std::string& where) {
  CheckKeys(j, {"unit", "times", "fill", "delay", "revenue", "network", "ready", "expiresAfter", "errorCode"}, where);
  AdScript::Load load;
  Read(j, "unit", load.unit, where);
  Read(j, "times", load.times, where);
  Read(j, "fill", load.fill, where);
  Read(j, "delay", load.delay, where);
  Read(j, "revenue", load.revenue, where);
  Read(j, "network", load.network, where);
  Read(j, "ready", load.ready, where);
  ReadOptional(j, "expiresAfter", load.expiresAfter, where);
  Read(j, "errorCode", load.errorCode, where);
  CheckDelay(load.delay, where + ".delay");
  if (load.times < 0) Bad(where + ".times", "must be 0 (for ever) or more");
  if (!(load.revenue >= 0)) Bad(where + ".revenue", "must be 0 or more");
  return load;
}

AdScript::Show ParseShow(const json& j, const std::string& where) {
  CheckKeys(j, {"unit", "times", "display", "reward", "rewardAfter", "closeAfter"}, where);
  AdScript::Show show;
  Read(j, "unit", show.unit, where);
  Read(j, "times", show.times, where);
  Read(j, "display", show.display, where);
  Read(j, "reward", show.reward, where);
  Read(j, "rewardAfter", show.rewardAfter, where);
  ReadOptional(j, "closeAfter", show.closeAfter, where);
  CheckDelay(show.rewardAfter, where + ".rewardAfter");
  if (show.closeAfter) CheckDelay(*show.closeAfter, where + ".closeAfter");
  if (show.times < 0) Bad(where + ".times", "must be 0 (for ever) or more");
  return show;
}

void ParseKind(const json& root, const char* key, AdScript::Kind& kind) {
  auto it = root.find(key);
  if (it == root.end()) return;
  const std::string where = key;
  CheckKeys(*it, {"loads", "shows"}, where);
  if (auto loads = it->find("loads"); loads != it->end()) {
    if (!loads->is_array()) Bad(where + ".loads", "not a list");
    for (std::size_t i = 0; i < loads->size(); ++i)
      kind.loads.push_back(ParseLoad((*loads)[i], where + ".loads[" + std::to_string(i) + "]"));
  }
  if (auto shows = it->find("shows"); shows != it->end()) {
    if (!shows->is_array()) Bad(where + ".shows", "not a list");
    for (std::size_t i = 0; i < shows->size(); ++i)
      kind.shows.push_back(ParseShow((*shows)[i], where + ".shows[" + std::to_string(i) + "]"));
  }
}
}  // namespace

AdScript AdScript::Parse(const std::string& text) {
  json root;
  try {
    root = engine::ParseJson(text);
  } catch (const json::exception& e) {
    Bad(kFileName, "not JSON (" + engine::Log::Excerpt(e.what()) + ")");
  }
  CheckKeys(root, {"initDelay", "rewarded", "interstitial", "appOpen", "inGame"}, kFileName);
  AdScript script;
  Read(root, "initDelay", script.initDelay, "initDelay");
  CheckDelay(script.initDelay, "initDelay");
  ParseKind(root, "rewarded", script.rewarded);
  ParseKind(root, "interstitial", script.interstitial);
  ParseKind(root, "appOpen", script.appOpen);
  ParseKind(root, "inGame", script.inGame);
  return script;
}

AdScript AdScript::ForThisRun() {
  const auto path = engine::Paths::persistentDataPath() / kFileName;
  auto file = engine::OutsideFile::Read(path, engine::kSmallFileMaxBytes);
  if (file.status == engine::OutsideFileRead::Status::Missing) return AdScript{};
  if (!file.read()) {
    engine::Log::Error(std::string("ad SDK stand-in: ") + path.string() + " ignored: it " + file.problem);
    return AdScript{};
  }
  try {
    AdScript script = Parse(file.text);
    engine::Log::Info(std::string("ad SDK stand-in: script ") + path.string());
    return script;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("ad SDK stand-in: ") + path.string() + " ignored: " + e.what());
    return AdScript{};
  }
}

template <class Rule>
Rule AdScriptPlayer::Next(std::vector<Rule>& rules, std::vector<int>& used, const std::string& unit) {
  used.resize(rules.size(), 0);
  for (std::size_t i = 0; i < rules.size(); ++i) {
    const Rule& rule = rules[i];
    if (!rule.unit.empty() && rule.unit != unit) continue;
    if (rule.times > 0 && used[i] >= rule.times) continue;
    ++used[i];
    return rule;
  }
  return Rule{};
}

AdScript::Load AdScriptPlayer::NextLoad(const std::string& unit) { return Next(kind_.loads, loadsUsed_, unit); }
AdScript::Show AdScriptPlayer::NextShow(const std::string& unit) { return Next(kind_.shows, showsUsed_, unit); }
