#pragma once
// Boot-scene component that finishes the crash-report set-up: the service's app id (the
// build's id when the scene leaves it empty) and the extras added to every report. It
// removes itself once done.
#include <map>
#include <string>

#include "engine/Component.h"

class CrashReportInit : public engine::Component {
 public:
  // The report level the agent reports on its own: error severity.
  static constexpr int kReportLevel = 5;

  std::string appId;

  // The device facts every report carries.
  static std::map<std::string, std::string> CrashExtras();

  static void RegisterComponent();

 protected:
  void Awake() override;
};
