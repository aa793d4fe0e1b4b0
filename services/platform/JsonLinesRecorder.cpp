#include "services/platform/JsonLinesRecorder.h"

#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Paths.h"

namespace {
constexpr std::size_t kMaxRecords = 10000;
}

std::filesystem::path JsonLinesRecorder::Path() const {
  engine::Engine* engine = engine::Engine::Current();
  return engine ? engine->options().dataDir / fileName_ : std::filesystem::path();
}

void JsonLinesRecorder::FollowDataFolder() {
  // A new engine (the next test, the next launch) may have another data folder.
  std::filesystem::path path = Path();
  if (path == openPath_) return;
  out_.Close();
  records_.clear();
  openPath_ = path;
}

void JsonLinesRecorder::Append(const nlohmann::ordered_json& record) {
  nlohmann::ordered_json line;
  line["time"] = engine::DateTime::Now().ToIsoString();
  for (auto& [key, value] : record.items()) line[key] = value;
  std::lock_guard lock(mutex_);
  FollowDataFolder();
  // Tried again at every record; a failure is reported once. A data folder the engine
  // found unwritable was reported already.
  if (!openPath_.empty() && out_.Open(openPath_, !engine::Paths::dataFolderWritable()))
    out_.AppendLine(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
  records_.push_back(std::move(line));
  if (records_.size() > kMaxRecords) records_.erase(records_.begin(), records_.begin() + kMaxRecords / 2);
}

std::vector<nlohmann::ordered_json> JsonLinesRecorder::Records() {
  std::lock_guard lock(mutex_);
  FollowDataFolder();
  return records_;
}
