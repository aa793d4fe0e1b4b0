#pragma once
// What a stand-in service received: one JSON object a line in a file of the running
// engine's data folder (beside the analytics log), each line written whole (an event log
// file), and kept in memory for tests. Any thread may append.
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/EventLogFile.h"

class JsonLinesRecorder {
 public:
  explicit JsonLinesRecorder(std::string fileName) : fileName_(std::move(fileName)) {}

  // Adds "time" in front of the record's own fields.
  void Append(const nlohmann::ordered_json& record);
  // The records of the running engine's data folder.
  std::vector<nlohmann::ordered_json> Records();
  std::filesystem::path Path() const;

 private:
  void FollowDataFolder();

  std::string fileName_;
  std::mutex mutex_;
  std::filesystem::path openPath_;
  engine::EventLogFile out_;
  std::vector<nlohmann::ordered_json> records_;
};
