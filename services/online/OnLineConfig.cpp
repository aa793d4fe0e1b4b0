#include "services/online/OnLineConfig.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/BoundedJson.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "framework/StringUtility.h"
#include "services/ids/CurrentBundleVersion.h"
#include "services/ids/SDKID.h"
#include "services/net/NetworkController.h"

namespace {

engine::Action& GameStartAction() {
  static engine::Action action;
  return action;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// A reply of megabytes of commas must not become millions of texts: at most `most` pieces.
std::vector<std::string> SplitKeepingEmpty(std::string_view text, char separator, std::size_t most, bool& cut) {
  std::vector<std::string> pieces;
  cut = false;
  for (std::size_t start = 0;;) {
    if (pieces.size() == most) {
      cut = true;
      break;
    }
    const auto end = text.find(separator, start);
    pieces.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return pieces;
}

// "code" as text: the number 200 and the text "200" both read "200"; absent reads "".
std::string CodeText(const nlohmann::json& reply) {
  auto it = reply.find("code");
  if (it == reply.end() || it->is_null()) return "";
  return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

void OnLineConfig::SetGameStart(engine::Action gameStart) { GameStartAction() = std::move(gameStart); }

void OnLineConfig::GameStart() { GameStartAction()(); }

void OnLineConfig::Awake() { BuildConfigUrl(); }

void OnLineConfig::Start() { InitCommonConfig(); }

void OnLineConfig::BuildConfigUrl() {
  if (releaseUrlFormat.empty()) releaseUrlFormat = SDKID::ConfigServer + kConfigPath;
  configUrl = ReplaceAll(releaseUrlFormat, "{0}",
                         SDKID::ProjectId + "/" + std::to_string(CurrentBundleVersion::bunldeVersionCode()));
}

std::string OnLineConfig::notificationUrlFormat() { return SDKID::NotificationServer + kNotificationPath; }

PendingPtr<bool> OnLineConfig::InitCommonConfig() {
  engine::Log::Info("开始获取在线配置");
  auto result = std::make_shared<Pending<bool>>();
  auto text = NetworkController::Get(configUrl);
  text->OnCompleted(engine::Action::Lambda(this, [this, text, result] {
    std::optional<NotificationType> failure = ParseConfig(text->GetResult(), configList);
    if (failure) {
      SendFailNotification(*failure);
      engine::Log::Error("获取在线配置失败，使用本地配置！");
      GameStart();
    } else {
      engine::Log::Info("获取在线配置成功！");
      ApplyConfig();
    }
    result->Complete(!failure);
  }));
  return result;
}

std::optional<NotificationType> OnLineConfig::ParseConfig(const std::string& text,
                                                          std::vector<CommonConfigData>& list) {
  if (text.empty()) return NotificationType::RequestFailed;
  auto reply = engine::ParseJsonOrDiscarded(text);
  // Text that is no JSON object could not be read here: the client's failure.
  if (reply.is_discarded() || !reply.is_object()) {
    engine::Log::Error("配置解析失败，请检查配置格式");
    return NotificationType::ClientResolutionFailed;
  }
  std::string code = CodeText(reply);
  if (code != "200") {
    engine::Log::Error("配置获取失败，错误码：" + engine::Log::Excerpt(code));
    return NotificationType::ReturnDataException;
  }
  try {
    const auto& data = reply.at("data");
    if (!data.is_array()) throw std::runtime_error("data is not a list");
    std::vector<CommonConfigData> entries;
    for (const auto& entry : data)
      entries.push_back({entry.at("configKey").get<std::string>(), entry.at("configValue").get<std::string>()});
    list = std::move(entries);
  } catch (const std::exception&) {
    engine::Log::Error("配置解析失败，请检查配置格式");
    return NotificationType::ClientResolutionFailed;
  }
  return std::nullopt;
}

void OnLineConfig::ApplyConfig() {
  const std::string version = std::to_string(CurrentBundleVersion::bunldeVersionCode());
  configDict.emplace();
  for (const auto& entry : configList) {
    // The key's version part is what stands before its first "_" (all of it without one).
    std::string keyVersion = entry.configKey.substr(0, entry.configKey.find('_'));
    if (keyVersion != version) continue;
    bool cut = false;
    (*configDict)[entry.configKey] = SplitKeepingEmpty(entry.configValue, ',', kMaxValuePieces, cut);
    if (cut)
      engine::Log::Warning("在线配置 " + engine::Log::Excerpt(entry.configKey) + " 超过" +
                           std::to_string(kMaxValuePieces) + "项，只保留前" + std::to_string(kMaxValuePieces) + "项");
  }
  GameStart();
}

std::optional<std::vector<std::string>> OnLineConfig::GetABTestConfig() const {
  if (!configDict || configDict->empty()) return std::nullopt;
  auto it = configDict->find(std::to_string(CurrentBundleVersion::bunldeVersionCode()) + "_" + ABTestKey);
  if (it == configDict->end() || it->second.empty()) return std::nullopt;
  return it->second;
}

PendingPtr<std::string> OnLineConfig::SendFailNotification(NotificationType type) {
  std::string url = ReplaceAll(notificationUrlFormat(), "{0}", SDKID::ProjectId);
  url = ReplaceAll(url, "{1}", std::to_string(static_cast<int>(type)));
  return NetworkController::Get(url);
}

void OnLineConfig::SendClientResolutionFailed() { SendFailNotification(NotificationType::ClientResolutionFailed); }

void OnLineConfig::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<OnLineConfig>("OnLineConfig")
      .Field("testUrlFormat", &OnLineConfig::testUrlFormat)
      .Field("releaseUrlFormat", &OnLineConfig::releaseUrlFormat)
      .Field("ABTestKey", &OnLineConfig::ABTestKey);
}
