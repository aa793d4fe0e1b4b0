/*
 * Plays the publisher SDK's plug-in: it logs analytics calls, serves online parameters from a file
 * and keeps a device id. Call answers the two queries directly and turns the three reporting
 * methods into JSON lines. Append writes each line to the log file and also keeps it in memory for
 * Records. The mutex guards the records, the log, the last warning and the creation of the device
 * id.
 */
#include <random>
#include <stdexcept>

#include "engine/BoundedJson.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/OutsideFile.h"
#include "engine/PlayerPrefs.h"
#include "engine/PublisherSdk.h"
#include "native/NativeSide.h"

namespace engine {
namespace {

// The JSON the game sent, or the text itself when it is not JSON.
nlohmann::ordered_json ParsedOrText(const std::string& text) {
  auto parsed = ParseJsonOrDiscarded<nlohmann::ordered_json>(text);
  if (parsed.is_discarded()) return text;
  return parsed;
}

std::string NewDeviceId() {
  std::random_device rd;
  std::mt19937_64 gen((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  // The low four bits of each draw choose one of 16 digits, for instance 10 gives "a", so the id
  // has 32 hexadecimal characters.
  for (int i = 0; i < 32; ++i) id += kHex[gen() & 15];
  return id;
}

PublisherSdkSide& Current() {
  Engine* engine = Engine::Current();
  if (!engine) throw NativeCallError("publisher SDK without a running engine");
  return engine->native().publisher();
}

}  // namespace

PublisherSdkSide::PublisherSdkSide(std::filesystem::path dataDir, bool dataFolderWritable)
    : dataDir_(std::move(dataDir)), quiet_(!dataFolderWritable) {}

NativeValue PublisherSdkSide::Call(const std::string& method, const std::vector<NativeValue>& args) {
  // The two queries return before a line is started, so they leave no entry in the analytics log.
  if (method == "getOnlineParamByKey") return OnlineParam(NativeArg<std::string>(args, 0, method));
  if (method == "getDeviceId") return DeviceId();
  nlohmann::ordered_json line;
  // The ordered JSON type keeps insertion order, so each logged line begins with its time and then
  // its type.
  line["time"] = DateTime::Now().ToIsoString();
  if (method == "onNewEvent") {
    line["type"] = "event";
    line["event"] = NativeArg<std::string>(args, 0, method);
    // Valid JSON is nested as a value, so {"level":3} is logged as an object and not as a quoted
    // string. Anything else is logged as plain text.
    line["params"] = ParsedOrText(NativeArg<std::string>(args, 1, method));
  } else if (method == "flushCurrentUserInfo") {
    line["type"] = "user_info";
    line["properties"] = ParsedOrText(NativeArg<std::string>(args, 0, method));
  } else if (method == "setUserProperty") {
    line["type"] = "user_property";
    line["key"] = NativeArg<std::string>(args, 0, method);
    line["value"] = NativeArg<std::string>(args, 1, method);
  } else {
    // Thrown before Append, so an unknown method adds nothing to the log.
    throw NativeCallError(std::string("no native method ") + PublisherSdk::kPluginClass + "." + method);
  }
  Append(std::move(line));
  return {};
}

void PublisherSdkSide::Append(nlohmann::ordered_json line) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Tried again at every record; a failure is reported once.
  if (log_.Open(LogPath(), quiet_))
    log_.AppendLine(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
  records_.push_back(std::move(line));
  // Dropping half at once avoids shifting the whole vector at every further record. Record 10001
  // triggers it: the oldest 5000 go and 5001 remain.
  if (records_.size() > kMaxRecords) records_.erase(records_.begin(), records_.begin() + kMaxRecords / 2);
}

std::string PublisherSdkSide::OnlineParam(const std::string& key) const {
  // Read at every call: the SDK serves what its server last sent, and the file stands in.
  const auto path = dataDir_ / PublisherSdk::kOnlineParamsFile;
  auto file = OutsideFile::Read(path, kSmallFileMaxBytes);
  // Having no file is a normal state and gives an empty value without a warning, unlike a file
  // that exists but cannot be read.
  if (file.status == OutsideFileRead::Status::Missing) return "";
  if (!file.read()) {
    WarnOnlineParams("it " + file.problem);
    return "";
  }
  try {
    return PublisherSdk::OnlineParamIn(file.text, key);
  } catch (const std::runtime_error& e) {
    WarnOnlineParams(e.what());
    return "";
  }
}

void PublisherSdkSide::WarnOnlineParams(const std::string& problem) const {
  std::lock_guard<std::mutex> lock(mutex_);
  // Read at every call, told once (again only when the trouble changes).
  if (problem == onlineParamsProblem_) return;
  onlineParamsProblem_ = problem;
  Log::Warning(std::string("publisher SDK: ") + PublisherSdk::kOnlineParamsFile + " ignored: " + problem);
}

std::string PublisherSdkSide::DeviceId() {
  // The lock spans both the check and the store, so two threads asking for the first time get the
  // same id.
  std::lock_guard<std::mutex> lock(mutex_);
  std::string id = PlayerPrefs::GetString(PublisherSdk::kDeviceIdKey);
  if (id.empty()) {
    id = NewDeviceId();
    PlayerPrefs::SetString(PublisherSdk::kDeviceIdKey, id);
  }
  return id;
}

std::vector<nlohmann::ordered_json> PublisherSdkSide::Records() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return records_;
}

void PublisherSdkSide::ClearRecords() {
  std::lock_guard<std::mutex> lock(mutex_);
  records_.clear();
}

// Looks up one key in the text of a JSON object. Throws std::runtime_error if the text is no such
// object.
std::string PublisherSdk::OnlineParamIn(std::string_view text, const std::string& key) {
  nlohmann::json params;
  try {
    params = ParseJson(text);
  } catch (const nlohmann::json::exception& e) {
    // nlohmann's exceptions do not derive from std::runtime_error, so without this conversion the
    // handler in OnlineParam would not catch them.
    throw std::runtime_error("not JSON (" + Log::Excerpt(e.what()) + ")");
  }
  if (!params.is_object()) throw std::runtime_error("not a JSON object");
  auto it = params.find(key);
  if (it == params.end() || it->is_null()) return "";
  // Strings come back without quotes and other values as JSON text, so both 5 and "5" give the
  // text 5, and true gives the text true. An absent key and null both give an empty string.
  return it->is_string() ? it->get<std::string>() : it->dump();
}

std::vector<nlohmann::ordered_json> PublisherSdk::Records() { return Current().Records(); }
void PublisherSdk::ClearRecords() { Current().ClearRecords(); }
std::filesystem::path PublisherSdk::LogPath() { return Current().LogPath(); }

}  // namespace engine
