/*
 * Puts a thin layer without state of its own between game code and engine::AudioController. A call
 * made with an AudioName is turned into text by AudioNameText and handed to the text overload of
 * the same method, which then calls the toolkit, so a change in a text overload reaches both kinds
 * of caller. Ids, volumes, times and handles are passed on without checks or clamping, which
 * leaves bad input for the toolkit to deal with.
 */
#pragma once
// The game's one entry point to sound: every operation forwards to the audio toolkit's
// operation of the same name and returns its result unchanged. Each operation taking an
// id exists for an AudioName (played by the member's name) and for the id text itself.
#include <string>
#include <vector>

#include "engine/AudioController.h"
#include "framework/audio/AudioName.h"

namespace KorvoSDK {

// With no data members, a second object would still act on the same toolkit and the same sounds.
// State added here would last as long as the process, because Instance() hands out a static.
class AudioManager {
 public:
  using AudioHandle = engine::Handle<engine::AudioObject>;

  // Created at the first read, kept for the life of the process.
  static AudioManager& Instance();

  // The overloads have no default arguments: volume, delay and start time come as a set, so a
  // caller who wants to change one of them must pass all three.
  AudioHandle Play(const std::string& id) { return Toolkit().Play(id); }
  AudioHandle Play(const std::string& id, engine::GameObject* parent) { return Toolkit().Play(id, parent); }
  AudioHandle Play(const std::string& id, engine::Vector3 position, engine::GameObject* parent) {
    return Toolkit().Play(id, position, parent);
  }
  // The three numbers share one type, so the compiler can't catch a swapped pair. Play(id, 0.5f,
  // 2.0f, 0.0f) means volume 0.5, delay 2 and start time 0.
  AudioHandle Play(const std::string& id, float volume, float delay, float startTime) {
    return Toolkit().Play(id, volume, delay, startTime);
  }
  AudioHandle Play(const std::string& id, engine::GameObject* parent, float volume, float delay, float startTime) {
    return Toolkit().Play(id, parent, volume, delay, startTime);
  }
  // The fullest form keeps the order of the shorter ones: id, position, parent, then the three
  // numbers. A position is accepted only together with a parent argument.
  AudioHandle Play(const std::string& id, engine::Vector3 position, engine::GameObject* parent, float volume,
                   float delay, float startTime) {
    return Toolkit().Play(id, position, parent, volume, delay, startTime);
  }
  // Play(AudioName::click) becomes Play("click") and lands in the text overload. It can't call
  // itself, because a std::string doesn't convert to a scoped enum.
  AudioHandle Play(AudioName id) { return Play(AudioNameText(id)); }
  AudioHandle Play(AudioName id, engine::GameObject* parent) { return Play(AudioNameText(id), parent); }
  AudioHandle Play(AudioName id, engine::Vector3 position, engine::GameObject* parent) {
    return Play(AudioNameText(id), position, parent);
  }
  AudioHandle Play(AudioName id, float volume, float delay, float startTime) {
    return Play(AudioNameText(id), volume, delay, startTime);
  }
  AudioHandle Play(AudioName id, engine::GameObject* parent, float volume, float delay, float startTime) {
    return Play(AudioNameText(id), parent, volume, delay, startTime);
  }
  AudioHandle Play(AudioName id, engine::Vector3 position, engine::GameObject* parent, float volume, float delay,
                   float startTime) {
    return Play(AudioNameText(id), position, parent, volume, delay, startTime);
  }

  // The handle is passed on as it is, even if its sound has ended by now; nothing here tests it
  // first.
  AudioHandle PlayAfter(const std::string& id, AudioHandle after, float delay, float startTime) {
    return Toolkit().PlayAfter(id, after, delay, startTime);
  }
  AudioHandle PlayAfter(AudioName id, AudioHandle after, float delay, float startTime) {
    return PlayAfter(AudioNameText(id), after, delay, startTime);
  }

  // The two forms reach two different toolkit overloads. Leaving out the fade is therefore not
  // rewritten here as a fade of 0.
  bool Stop(const std::string& id) { return Toolkit().Stop(id); }
  bool Stop(const std::string& id, float fadeOut) { return Toolkit().Stop(id, fadeOut); }
  bool Stop(AudioName id) { return Stop(AudioNameText(id)); }
  bool Stop(AudioName id, float fadeOut) { return Stop(AudioNameText(id), fadeOut); }
  // Unlike Stop, the calls for all sounds return nothing, so a caller can't learn from them
  // whether anything was playing.
  void StopAll() { Toolkit().StopAll(); }
  void StopAll(float fadeOut) { Toolkit().StopAll(fadeOut); }
  // Pausing and unpausing everything exist only with a fade time, so the caller has to choose one.
  void PauseAll(float fadeOut) { Toolkit().PauseAll(fadeOut); }
  void UnpauseAll(float fadeIn) { Toolkit().UnpauseAll(fadeIn); }

  // --- music ----------------------------------------------------------------------------
  AudioHandle PlayMusic(const std::string& id) { return Toolkit().PlayMusic(id); }
  // Music has fewer forms than Play: a parent or a position can be given only along with all three
  // numbers, so PlayMusic(id, parent) doesn't compile.
  AudioHandle PlayMusic(const std::string& id, float volume, float delay, float startTime) {
    return Toolkit().PlayMusic(id, volume, delay, startTime);
  }
  AudioHandle PlayMusic(const std::string& id, engine::GameObject* parent, float volume, float delay, float startTime) {
    return Toolkit().PlayMusic(id, parent, volume, delay, startTime);
  }
  AudioHandle PlayMusic(const std::string& id, engine::Vector3 position, engine::GameObject* parent, float volume,
                        float delay, float startTime) {
    return Toolkit().PlayMusic(id, position, parent, volume, delay, startTime);
  }
  AudioHandle PlayMusic(AudioName id) { return PlayMusic(AudioNameText(id)); }
  AudioHandle PlayMusic(AudioName id, float volume, float delay, float startTime) {
    return PlayMusic(AudioNameText(id), volume, delay, startTime);
  }
  AudioHandle PlayMusic(AudioName id, engine::GameObject* parent, float volume, float delay, float startTime) {
    return PlayMusic(AudioNameText(id), parent, volume, delay, startTime);
  }
  AudioHandle PlayMusic(AudioName id, engine::Vector3 position, engine::GameObject* parent, float volume, float delay,
                        float startTime) {
    return PlayMusic(AudioNameText(id), position, parent, volume, delay, startTime);
  }
  // The music calls from here on take no id; which track they act on is the toolkit's knowledge,
  // not the caller's.
  bool StopMusic() { return Toolkit().StopMusic(); }
  bool StopMusic(float fadeOut) { return Toolkit().StopMusic(fadeOut); }
  bool PauseMusic(float fadeOut) { return Toolkit().PauseMusic(fadeOut); }
  bool UnpauseMusic(float fadeIn) { return Toolkit().UnpauseMusic(fadeIn); }
  bool IsMusicPaused() { return Toolkit().IsMusicPaused(); }
  bool IsMusicEnabled() { return Toolkit().IsMusicEnabled(); }
  void EnableMusic(bool enabled) { Toolkit().EnableMusic(enabled); }
  AudioHandle GetCurrentMusic() { return Toolkit().GetCurrentMusic(); }

  // --- playlist -------------------------------------------------------------------------
  void SetMusicPlaylist(const std::vector<std::string>& ids) { Toolkit().SetMusicPlaylist(ids); }
  // Converts the whole list before the toolkit sees any of it, keeping order and duplicates:
  // {click, BGM, click} becomes {"click", "BGM", "click"}. An empty list is forwarded as an empty
  // list.
  void SetMusicPlaylist(const std::vector<AudioName>& ids) {
    std::vector<std::string> texts;
    // A value outside the enum still adds an entry, the empty text, so positions in the new list
    // match those in the old one.
    for (AudioName id : ids) texts.push_back(AudioNameText(id));
    SetMusicPlaylist(texts);
  }
  // The ids come back as text even when the list was set from AudioName values; compare them with
  // AudioNameText(id), as there is no conversion from text to the enum here.
  std::vector<std::string> GetMusicPlaylist() { return Toolkit().GetMusicPlaylist(); }
  AudioHandle PlayMusicPlaylist() { return Toolkit().PlayMusicPlaylist(); }
  AudioHandle PlayNextMusicOnPlaylist() { return Toolkit().PlayNextMusicOnPlaylist(); }
  AudioHandle PlayPreviousMusicOnPlaylist() { return Toolkit().PlayPreviousMusicOnPlaylist(); }
  int EnqueueMusic(const std::string& id) { return Toolkit().EnqueueMusic(id); }
  int EnqueueMusic(AudioName id) { return EnqueueMusic(AudioNameText(id)); }
  void ClearPlaylist() { Toolkit().ClearPlaylist(); }
  bool IsPlaylistPlaying() { return Toolkit().IsPlaylistPlaying(); }

  // --- categories -----------------------------------------------------------------------
  engine::AudioCategory* NewCategory(const std::string& name) { return Toolkit().NewCategory(name); }
  engine::AudioCategory* GetCategory(const std::string& name) { return Toolkit().GetCategory(name); }
  void RemoveCategory(const std::string& name) { Toolkit().RemoveCategory(name); }
  // Clip comes before id, and both are strings, so swapping them compiles. The AudioName overload
  // below rules that mistake out for the id.
  engine::AudioItem* AddToCategory(engine::AudioCategory* category, const std::string& clip, const std::string& id) {
    return Toolkit().AddToCategory(category, clip, id);
  }
  engine::AudioItem* AddToCategory(engine::AudioCategory* category, const std::string& clip, AudioName id) {
    return AddToCategory(category, clip, AudioNameText(id));
  }
  // The item is taken by value and moved on: a caller who passes a named item pays for one copy
  // and keeps the original, while a temporary is not copied at this step.
  engine::AudioItem* AddToCategory(engine::AudioCategory* category, engine::AudioItem item) {
    return Toolkit().AddToCategory(category, std::move(item));
  }
  void PauseCategory(const std::string& name, float fadeOut) { Toolkit().PauseCategory(name, fadeOut); }
  void UnpauseCategory(const std::string& name, float fadeIn) { Toolkit().UnpauseCategory(name, fadeIn); }
  // Categories are addressed by name text alone; AudioName covers sound ids and has no overload
  // here. The volume is forwarded without a range check.
  void SetCategoryVolume(const std::string& name, float volume) { Toolkit().SetCategoryVolume(name, volume); }
  float GetCategoryVolume(const std::string& name) { return Toolkit().GetCategoryVolume(name); }
  void SetGlobalVolume(float volume) { Toolkit().SetGlobalVolume(volume); }
  float GetGlobalVolume() { return Toolkit().GetGlobalVolume(); }

  // --- queries --------------------------------------------------------------------------
  bool IsPlaying(const std::string& id) { return Toolkit().IsPlaying(id); }
  bool IsPlaying(AudioName id) { return IsPlaying(AudioNameText(id)); }
  bool IsValidAudioID(const std::string& id) { return Toolkit().IsValidAudioID(id); }
  // For a value outside the enum this asks the toolkit about the empty text, since AudioNameText
  // doesn't throw.
  bool IsValidAudioID(AudioName id) { return IsValidAudioID(AudioNameText(id)); }
  // The pointer is to const, so the item can be read through it but not changed.
  const engine::AudioItem* GetAudioItem(const std::string& id) { return Toolkit().GetAudioItem(id); }
  const engine::AudioItem* GetAudioItem(AudioName id) { return GetAudioItem(AudioNameText(id)); }
  float GetAudioItemMaxDistance(const std::string& id) { return Toolkit().GetAudioItemMaxDistance(id); }
  float GetAudioItemMaxDistance(AudioName id) { return GetAudioItemMaxDistance(AudioNameText(id)); }
  bool RemoveAudioItem(const std::string& id) { return Toolkit().RemoveAudioItem(id); }
  bool RemoveAudioItem(AudioName id) { return RemoveAudioItem(AudioNameText(id)); }
  // The vector belongs to the caller, so adding or removing entries leaves the toolkit alone, but
  // its handles still refer to the toolkit's sounds.
  std::vector<AudioHandle> GetPlayingAudioObjects(bool includePaused) {
    return Toolkit().GetPlayingAudioObjects(includePaused);
  }
  // Pass both arguments: a lone string literal would convert to bool and pick the overload above,
  // which takes no id.
  std::vector<AudioHandle> GetPlayingAudioObjects(const std::string& id, bool includePaused) {
    return Toolkit().GetPlayingAudioObjects(id, includePaused);
  }
  std::vector<AudioHandle> GetPlayingAudioObjects(AudioName id, bool includePaused) {
    return GetPlayingAudioObjects(AudioNameText(id), includePaused);
  }
  // The number comes from the toolkit's own count, so no vector of handles is built here just to
  // be measured.
  int GetPlayingAudioObjectsCount(const std::string& id, bool includePaused) {
    return Toolkit().GetPlayingAudioObjectsCount(id, includePaused);
  }
  int GetPlayingAudioObjectsCount(AudioName id, bool includePaused) {
    return GetPlayingAudioObjectsCount(AudioNameText(id), includePaused);
  }
  std::vector<AudioHandle> GetPlayingAudioObjectsInCategory(const std::string& name, bool includePaused) {
    return Toolkit().GetPlayingAudioObjectsInCategory(name, includePaused);
  }
  engine::AudioListener* GetCurrentAudioListener() { return Toolkit().GetCurrentAudioListener(); }
  void DetachAllAudios(engine::GameObject* object) { Toolkit().DetachAllAudios(object); }

 private:
  // The single way to the toolkit. It is fetched anew on each call and not stored, so constructing
  // this manager doesn't touch the toolkit.
  static engine::AudioController& Toolkit() { return engine::AudioController::Instance(); }
};

}  // namespace KorvoSDK
