/*
 * Serves typed preferences from one SaveFile that the engine's Preferences system owns. Changes go
 * to that object and mark the store as changed; Save then syncs the file only if something was
 * marked.
 */
#include "engine/PlayerPrefs.h"

#include "Preferences.h"
#include "engine/Paths.h"

namespace engine {

Preferences::Preferences() : file_(SaveFile::Open(Paths::persistentDataPath() / PlayerPrefs::kFileName)) {}

bool Preferences::Save() {
  if (!changed_) return true;
  // The mark survives a failed write, so the next Save tries again.
  if (!file_.Sync()) return false;
  changed_ = false;
  return true;
}

namespace {
Preferences& Store() { return Engine::Get().System<Preferences>(); }

template <class T>
void Set(const std::string& key, const T& value) {
  auto& store = Store();
  store.file().Save(key, value);
  // Marked even if the new value equals the stored one.
  store.MarkChanged();
}
}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, value); }
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Store().file().Load(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  return Store().file().Load(key, defaultValue);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Store().file().Load(key, defaultValue);
}
bool PlayerPrefs::HasKey(const std::string& key) { return Store().file().KeyExists(key); }
void PlayerPrefs::DeleteKey(const std::string& key) {
  auto& store = Store();
  // Removing an absent key leaves the store unmarked and so causes no write.
  if (store.file().DeleteKey(key)) store.MarkChanged();
}
void PlayerPrefs::DeleteAll() {
  auto& store = Store();
  store.file().Clear();
  store.MarkChanged();
}
bool PlayerPrefs::Save() { return Store().Save(); }

}  // namespace engine
