#include "engine/SaveFile.h"

#include <mutex>
#include <set>

#include "engine/AtomicFile.h"
#include "engine/BoundedJson.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/OutsideFile.h"
#include "engine/Paths.h"

namespace engine {
namespace {

// The first open of a file in a folder clears what interrupted writes left there.
void ClearStaleTempsOnce(const std::filesystem::path& folder) {
  static std::mutex mutex;
  static std::set<std::filesystem::path> cleared;
  {
    std::lock_guard lock(mutex);
    if (!cleared.insert(folder).second) return;
  }
  if (int removed = AtomicFile::RemoveStaleTemps(folder))
    Log::Info("save files: removed " + std::to_string(removed) + " temporary file(s) an interrupted save left in " +
              folder.string());
}

// What the session could not write is what it loses; the app reports it at exit.
void RecordWrite(const std::filesystem::path& path, bool written) {
  if (Engine* engine = Engine::Current()) engine->RecordSaveWrite(path, written);
}

}  // namespace

SaveFile SaveFile::Parse(std::string_view text) {
  SaveJson root;
  try {
    root = ParseJson<SaveJson>(text);
  } catch (const SaveJson::exception& e) {
    throw SaveFormatError(std::string("not JSON: ") + e.what());
  }
  if (!root.is_object()) throw SaveFormatError("not a save file");
  auto format = root.find("format");
  if (format == root.end() || !format->is_string() || format->get_ref<const std::string&>() != kFormat)
    throw SaveFormatError("not a save file");
  auto version = root.find("version");
  if (version == root.end() || !version->is_number_integer() || version->get<std::int64_t>() != kVersion)
    throw SaveFormatError("unknown save file version");
  auto entries = root.find("entries");
  if (entries == root.end() || !entries->is_object()) throw SaveFormatError("save file without entries");
  for (auto& [key, entry] : entries->items()) {
    if (!entry.is_object() || entry.size() != 2 || !entry.contains("type") || !entry["type"].is_string() ||
        !entry.contains("value"))
      throw SaveFormatError("malformed entry \"" + key + "\"");
  }
  SaveFile file;
  file.entries_ = std::move(*entries);
  return file;
}

std::string SaveFile::ToText() const {
  SaveJson root = SaveJson::object();
  root["format"] = kFormat;
  root["version"] = kVersion;
  root["entries"] = entries_;
  // Replace invalid UTF-8 instead of throwing: a save must always be writable.
  return root.dump(2, ' ', false, SaveJson::error_handler_t::replace) + "\n";
}

SaveFile SaveFile::Open(const std::filesystem::path& path) {
  SaveFile file;
  file.path_ = path;
  ClearStaleTempsOnce(path.parent_path());
  std::string problem;
  // Whatever stands in the save's place (a folder, a pipe, a file too large or malformed)
  // is set aside like a damaged save, so the session can still be saved.
  auto stored = OutsideFile::Read(path, kSaveFileMaxBytes);
  if (stored.status == OutsideFileRead::Status::Missing) return file;
  if (stored.read()) {
    try {
      SaveFile parsed = Parse(stored.text);
      parsed.path_ = path;
      return parsed;
    } catch (const SaveFormatError& e) {
      problem = e.what();
    }
  } else {
    problem = stored.problem;
  }
  // The parser quotes what it read, which may be a whole line of megabytes.
  problem = Log::Excerpt(problem, 200);
  try {
    auto backup = AtomicFile::MoveAside(path);
    Log::Error("save file " + path.string() + " is unreadable (" + problem + "); kept as " + backup.string() +
               ", starting from defaults");
  } catch (const std::system_error& e) {
    file.storageBlocked_ = true;
    // In a data folder already reported as unwritable, that one report says it all.
    if (Paths::dataFolderWritable())
      Log::Error("save file " + path.string() + " is unreadable (" + problem + ") and cannot be moved aside (" +
                 e.what() + "); starting from defaults and leaving it untouched");
  }
  return file;
}

std::string SaveFile::TypeOf(const std::string& key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? std::string() : (*it)["type"].get<std::string>();
}

bool SaveFile::DeleteKey(const std::string& key) { return entries_.erase(key) != 0; }

std::vector<std::string> SaveFile::Keys() const {
  std::vector<std::string> keys;
  for (auto& [key, entry] : entries_.items()) keys.push_back(key);
  return keys;
}

bool SaveFile::Sync() {
  if (path_.empty()) {
    Log::Error("save file without a path cannot be written");
    return false;
  }
  if (storageBlocked_) {
    if (Paths::dataFolderWritable())
      Log::Error("save file " + path_.string() + " is not written: the unreadable file there is kept untouched");
    RecordWrite(path_, false);
    return false;
  }
  try {
    AtomicFile::Write(path_, ToText());
    RecordWrite(path_, true);
    return true;
  } catch (const std::system_error& e) {
    if (Paths::dataFolderWritable()) Log::Error(std::string("save file not written: ") + e.what());
    RecordWrite(path_, false);
    return false;
  }
}

bool SaveFile::Sync(const std::filesystem::path& path) {
  if (path != path_) storageBlocked_ = false;
  path_ = path;
  return Sync();
}

void SaveFile::WarnMismatch(const std::string& key, const std::string& stored, const std::string& wanted) const {
  Log::Warning("save file " + path_.string() + ": key \"" + key + "\" holds " + stored + ", read as " + wanted +
               "; answering the default");
}

void SaveFile::WarnMalformed(const std::string& key, const std::string& type, const char* why) const {
  Log::Warning("save file " + path_.string() + ": key \"" + key + "\" is not a valid " + type + " (" + why +
               "); answering the default");
}

}  // namespace engine
