#pragma once
// What an outside service stand-in received: one JSON object a line in a file of the data
// folder (beside the analytics log), and the same records in memory for tests. Any thread.
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class JsonLinesRecorder {
 public:
  explicit JsonLinesRecorder(std::string fileName) : fileName_(std::move(fileName)) {}

  // Adds "time" (local, ISO) in front of the record's own keys.
  void Append(const nlohmann::ordered_json& record);
  std::vector<nlohmann::ordered_json> Records() const;
  void Clear();
  // In the running game's data folder.
  std::filesystem::path Path() const;

 private:
  static constexpr std::size_t kMaxRecords = 10000;
  std::string fileName_;
  mutable std::mutex mutex_;
  std::vector<nlohmann::ordered_json> records_;
};
