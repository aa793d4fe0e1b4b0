#pragma once
// The remote configuration: an optional component of the boot scene that fetches the
// settings of the running version once, then runs the game start again whether the fetch
// worked or not (the launch object already ran it on its first frame, so nothing waits).
// A failed fetch is reported, by kind, to the maker's notification endpoint.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "services/net/Pending.h"
#include "services/online/CommonConfigData.h"
#include "services/online/NotificationType.h"

class OnLineConfig : public engine::Component {
 public:
  static constexpr const char* kConfigPath = "/api/Korvo/game/config/v1/{0}/prefix";
  static constexpr const char* kNotificationPath = "/api/Korvo/manager/v1/project/notification/{0}/{1}";
  // A value splits into at most this many pieces; the rest of it is dropped (and logged).
  static constexpr std::size_t kMaxValuePieces = 100;

  std::string testUrlFormat;
  std::string releaseUrlFormat;
  std::string configUrl;
  std::vector<CommonConfigData> configList;
  std::optional<std::map<std::string, std::vector<std::string>>> configDict;
  std::string ABTestKey = "ABTest";

  // The game start the fetch ends in (the launch object sets it when it wakes).
  static void SetGameStart(engine::Action gameStart);

  // Fetch, parse, keep, game start; true when the reply was good.
  PendingPtr<bool> InitCommonConfig();
  // The values of the A/B key of the running version; none before a good reply.
  std::optional<std::vector<std::string>> GetABTestConfig() const;
  // The answer is not used; its own failure is ignored.
  static PendingPtr<std::string> SendFailNotification(NotificationType type);
  static void SendClientResolutionFailed();

  // The failure kind of a reply text, none when it is good (`list` then holds its entries).
  static std::optional<NotificationType> ParseConfig(const std::string& text, std::vector<CommonConfigData>& list);

  static std::string notificationUrlFormat();
  static void RegisterComponent();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void BuildConfigUrl();
  void ApplyConfig();
  static void GameStart();
};
