#pragma once
// The service ids the services read, copied from the id configuration at start-up; each is
// empty until InitIDs runs. Never log one of them.
#include <string>

class SDKID {
 public:
  static inline std::string ProjectId;
  static inline std::string CrashReportId;
  static inline std::string AfDevKey;
  static inline std::string AfAppId;
  static inline std::string HalcyId;
  static inline std::string TpAppId;
  static inline std::string TpRewardVideoId;
  static inline std::string TpInsertId;
  static inline std::string TpBannerId;
  static inline std::string TpSpId;
  static inline std::string AdNetworkAppId;
  static inline std::string AdNetworkAppKey;
  // Server bases of the build, like the ids never written into code.
  static inline std::string EventReleaseServer;
  static inline std::string EventTestServer;
  static inline std::string ConfigServer;
  static inline std::string NotificationServer;

  static void InitIDs();
  // Back to a fresh process: every id and server empty. Tests only.
  static void ResetForTests();
};
