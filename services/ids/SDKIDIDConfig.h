#pragma once
// The service ids of one build, as the id configuration resource holds them. The values
// live only in that resource: a field it leaves out stays empty.
#include <optional>
#include <string>
#include <vector>

enum class IOSTeamID : int {};

class SDKIDIDConfig {
 public:
  static constexpr const char* kResourceName = "IDConfig/IDConfig_GooglePlay";

  std::string CrashReportId;
  std::string HalcyId;
  std::string TpAppId;
  std::string TpRewardVideoId;
  std::string TpInsertId;
  std::string TpBannerId;
  std::string TpSpId;
  std::string AfDevKey;
  std::string AfAppId;
  std::string TpDisplayAdAppId;
  std::string MediationKey;
  std::string AdNetworkAppId;
  std::string AdNetworkAppKey;
  IOSTeamID iosTeamIDConfig{};
  std::string iosTeamID;
  std::string ProjectId;
  // The ad units of the price ladders (floor order) and of the in-game display ads.
  std::vector<std::string> RewardLadderIds;
  std::vector<std::string> InterstitialLadderIds;
  std::vector<std::string> InGameAdIds;
  // The maker's servers (scheme and host, no path): the event submit's release and test
  // servers, the remote configuration and its failure notification.
  std::string EventReleaseServer;
  std::string EventTestServer;
  std::string ConfigServer;
  std::string NotificationServer;

  // The built-in resource; nothing when it is missing or unreadable (logged).
  static std::optional<SDKIDIDConfig> Load();
  // Throws std::runtime_error for text that is not an id configuration.
  static SDKIDIDConfig Parse(const std::string& text);
};
