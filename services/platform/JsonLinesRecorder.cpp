#include "services/platform/JsonLinesRecorder.h"

#include <fstream>

#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/Paths.h"

std::filesystem::path JsonLinesRecorder::Path() const { return engine::Paths::persistentDataPath() / fileName_; }

void JsonLinesRecorder::Append(const nlohmann::ordered_json& record) {
  nlohmann::ordered_json line;
  line["time"] = engine::DateTime::Now().ToIsoString();
  for (auto& [key, value] : record.items()) line[key] = value;
  std::lock_guard lock(mutex_);
  // Opened per record: few records, and the data folder is the running game's.
  std::ofstream out(Path(), std::ios::app | std::ios::binary);
  if (out) {
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  } else {
    engine::Log::Error("cannot write " + Path().string());
  }
  records_.push_back(std::move(line));
  if (records_.size() > kMaxRecords) records_.erase(records_.begin(), records_.begin() + kMaxRecords / 2);
}

std::vector<nlohmann::ordered_json> JsonLinesRecorder::Records() const {
  std::lock_guard lock(mutex_);
  return records_;
}

void JsonLinesRecorder::Clear() {
  std::lock_guard lock(mutex_);
  records_.clear();
}
