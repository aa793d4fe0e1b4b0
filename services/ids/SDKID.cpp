/*
 * Copies the loaded id configuration into static strings that other code reads without loading it
 * again. InitIDs assigns all of them on a run, so a failed load also clears values from an earlier
 * one. Fields such as MediationKey and the ladder lists are not copied and stay in SDKIDIDConfig.
 */
#include "services/ids/SDKID.h"

#include "services/ids/SDKIDIDConfig.h"

void SDKID::InitIDs() {
  // A missing configuration leaves every id empty; the readers decide what that means.
  SDKIDIDConfig config = SDKIDIDConfig::Load().value_or(SDKIDIDConfig{});
  CrashReportId = config.CrashReportId;
  AfDevKey = config.AfDevKey;
  AfAppId = config.AfAppId;
  HalcyId = config.HalcyId;
  TpAppId = config.TpAppId;
  TpRewardVideoId = config.TpRewardVideoId;
  TpInsertId = config.TpInsertId;
  TpBannerId = config.TpBannerId;
  TpSpId = config.TpSpId;
  ProjectId = config.ProjectId;
  AdNetworkAppId = config.AdNetworkAppId;
  AdNetworkAppKey = config.AdNetworkAppKey;
  EventReleaseServer = config.EventReleaseServer;
  EventTestServer = config.EventTestServer;
  ConfigServer = config.ConfigServer;
  NotificationServer = config.NotificationServer;
}

// The list is written out by hand: a new id needs an entry here as well as a line in InitIDs.
void SDKID::ResetForTests() {
  for (std::string* id : {&ProjectId, &CrashReportId, &AfDevKey, &AfAppId, &HalcyId, &TpAppId, &TpRewardVideoId,
                          &TpInsertId, &TpBannerId, &TpSpId, &AdNetworkAppId, &AdNetworkAppKey, &EventReleaseServer,
                          &EventTestServer, &ConfigServer, &NotificationServer})
    id->clear();
}
