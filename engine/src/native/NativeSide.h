#pragma once
// The stand-in for the phone's native part, one per engine: the bridge class and the
// custom activity answer from the device facts; the publisher SDK's plug-in keeps its
// analytics log. Every call is recorded. Locked: any thread may call.
#include <deque>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/EventLogFile.h"
#include "engine/NativeBridge.h"
#include "engine/NativeDevice.h"
#include "engine/PublisherSdk.h"

namespace engine {

class PublisherSdkSide {
 public:
  // `dataFolderWritable` false: the engine already reported the folder, so a log file that
  // cannot open there is not reported again.
  PublisherSdkSide(std::filesystem::path dataDir, bool dataFolderWritable);
  NativeValue Call(const std::string& method, const std::vector<NativeValue>& args);
  std::vector<nlohmann::ordered_json> Records() const;
  void ClearRecords();
  std::filesystem::path LogPath() const { return dataDir_ / PublisherSdk::kLogFile; }

 private:
  void Append(nlohmann::ordered_json line);
  std::string OnlineParam(const std::string& key) const;
  void WarnOnlineParams(const std::string& problem) const;
  std::string DeviceId();

  static constexpr std::size_t kMaxRecords = 10000;
  mutable std::mutex mutex_;
  std::filesystem::path dataDir_;
  EventLogFile log_;
  bool quiet_;                               // the data folder was reported unwritable already
  mutable std::string onlineParamsProblem_;  // the last one warned about
  std::vector<nlohmann::ordered_json> records_;
};

class NativeSide {
 public:
  NativeSide(DeviceFacts& facts, std::filesystem::path dataDir, bool dataFolderWritable);

  NativeValue Invoke(const std::string& target, const std::string& method, std::vector<NativeValue> args);
  bool HasClass(const std::string& className) const;
  bool HasField(const std::string& className, const std::string& field) const;

  std::vector<NativeCallRecord> Calls() const;
  void ClearCalls();
  void AllowAds();
  void SetUrlOpener(NativeBridge::UrlOpener opener);
  PublisherSdkSide& publisher() { return publisher_; }

 private:
  NativeValue Bridge(const std::string& method, const std::vector<NativeValue>& args);
  // The player may switch the network in the settings file while the game runs.
  void FollowNetworkSetting();
  NativeValue Activity(const std::string& method, const std::vector<NativeValue>& args);
  NativeValue Tools(const std::string& method, const std::vector<NativeValue>& args);
  NativeValue System(const std::string& method, const std::vector<NativeValue>& args);

  static constexpr std::size_t kMaxCalls = 10000;
  mutable std::mutex mutex_;
  DeviceFacts& facts_;
  std::filesystem::path dataDir_;
  std::filesystem::path settingsFile_;  // the device facts file, watched for network changes
  std::filesystem::file_time_type settingsSeen_{};
  std::deque<NativeCallRecord> calls_;
  bool playingFullscreenAd_ = false;
  std::string clipboard_;
  NativeBridge::UrlOpener urlOpener_;
  std::set<std::string> grantedPermissions_;
  PublisherSdkSide publisher_;
};

// Arguments as the native method expects them.
template <class T>
const T& NativeArg(const std::vector<NativeValue>& args, std::size_t index, const std::string& method) {
  if (index < args.size())
    if (auto* v = std::get_if<T>(&args[index])) return *v;
  throw NativeCallError("native method " + method + ": argument " + std::to_string(index + 1) +
                        " missing or of another type");
}

}  // namespace engine
