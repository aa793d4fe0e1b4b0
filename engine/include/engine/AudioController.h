#pragma once
// The audio toolkit: named audio items in categories with volumes, a global volume, music
// with cross-fade and a playlist, and pooled audio objects that follow a scene object or
// stand at a position. Sounds run on real time (not the game's time scale).
//
// The items come from the built-in resource "Audio/AudioController" when the controller
// is first used:
//   { "globalVolume": 1, "musicCrossFadeTime": 1,
//     "categories": [ { "name": "Sound", "volume": 1,
//                       "items": [ { "id": "click", "clip": "Audio/Clips/click",
//                                    "volume": 1, "loop": false, "randomPitch": 0 } ] } ] }
// An unknown id plays nothing and logs a warning.
//
// Output: the recording output unless the engine was asked for a sound device
// (EngineOptions::audioDevice) and one could be opened.
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioItem.h"
#include "engine/AudioObject.h"
#include "engine/AudioOutput.h"
#include "engine/Engine.h"

namespace engine {

class AudioController : public EngineSystem {
 public:
  static constexpr const char* kConfigResource = "Audio/AudioController";

  AudioController();
  ~AudioController() override;
  // The running engine's controller.
  static AudioController& Instance();

  // Adds the categories and items of a configuration (see above); throws
  // std::runtime_error for malformed data.
  void LoadConfig(const nlohmann::json& config);
  // The same from the configuration's text; throws nlohmann::json::exception when it is no
  // JSON (or nests too deep).
  void LoadConfigText(std::string_view text);
  AudioOutput& output() { return *output_; }
  // Null unless the recording output is in use.
  RecordingAudioOutput* recording();
  void SetOutput(std::unique_ptr<AudioOutput> output);

  // --- playing --------------------------------------------------------------------------
  Handle<AudioObject> Play(const std::string& id);
  Handle<AudioObject> Play(const std::string& id, GameObject* parent);
  Handle<AudioObject> Play(const std::string& id, Vector3 position, GameObject* parent);
  Handle<AudioObject> Play(const std::string& id, float volume, float delay, float startTime);
  Handle<AudioObject> Play(const std::string& id, GameObject* parent, float volume, float delay, float startTime);
  Handle<AudioObject> Play(const std::string& id, Vector3 position, GameObject* parent, float volume, float delay,
                           float startTime);
  // Starts when `after` has ended (at once when it is gone), then waits `delay`.
  Handle<AudioObject> PlayAfter(const std::string& id, Handle<AudioObject> after, float delay, float startTime);
  bool Stop(const std::string& id, float fadeOut = 0);
  void StopAll(float fadeOut = 0);
  void PauseAll(float fadeOut = 0);
  void UnpauseAll(float fadeIn = 0);

  // --- music ----------------------------------------------------------------------------
  Handle<AudioObject> PlayMusic(const std::string& id, float volume = 1, float delay = 0, float startTime = 0);
  Handle<AudioObject> PlayMusic(const std::string& id, GameObject* parent, float volume = 1, float delay = 0,
                                float startTime = 0);
  Handle<AudioObject> PlayMusic(const std::string& id, Vector3 position, GameObject* parent, float volume = 1,
                                float delay = 0, float startTime = 0);
  bool StopMusic(float fadeOut = 0);
  bool PauseMusic(float fadeOut = 0);
  bool UnpauseMusic(float fadeIn = 0);
  bool IsMusicPaused() const;
  bool IsMusicEnabled() const { return musicEnabled_; }
  // Disabling stops the music and keeps new music from playing.
  void EnableMusic(bool enabled);
  Handle<AudioObject> GetCurrentMusic() const { return music_; }
  float musicCrossFadeTime() const { return crossFade_; }
  void SetMusicCrossFadeTime(float seconds) { crossFade_ = seconds < 0 ? 0 : seconds; }

  // --- playlist (its music plays once per entry, then the next; wraps at the end) ------
  void SetMusicPlaylist(const std::vector<std::string>& ids) { playlist_ = ids; }
  const std::vector<std::string>& GetMusicPlaylist() const { return playlist_; }
  Handle<AudioObject> PlayMusicPlaylist();
  Handle<AudioObject> PlayNextMusicOnPlaylist();
  Handle<AudioObject> PlayPreviousMusicOnPlaylist();
  int EnqueueMusic(const std::string& id);  // answers the playlist's new length
  void ClearPlaylist();
  bool IsPlaylistPlaying() const { return playlistPlaying_; }

  // --- categories -----------------------------------------------------------------------
  AudioCategory* NewCategory(const std::string& name);
  AudioCategory* GetCategory(const std::string& name) const;
  // Removes the category and its items; their sounds stop.
  void RemoveCategory(const std::string& name);
  AudioItem* AddToCategory(AudioCategory* category, const std::string& clip, const std::string& id);
  AudioItem* AddToCategory(AudioCategory* category, AudioItem item);
  void PauseCategory(const std::string& name, float fadeOut = 0);
  void UnpauseCategory(const std::string& name, float fadeIn = 0);
  void SetCategoryVolume(const std::string& name, float volume);
  float GetCategoryVolume(const std::string& name) const;
  void SetGlobalVolume(float volume);
  float GetGlobalVolume() const { return globalVolume_; }

  // --- queries --------------------------------------------------------------------------
  bool IsPlaying(const std::string& id) const;
  bool IsValidAudioID(const std::string& id) const { return FindItem(id) != nullptr; }
  const AudioItem* GetAudioItem(const std::string& id) const { return FindItem(id); }
  float GetAudioItemMaxDistance(const std::string& id) const;
  bool RemoveAudioItem(const std::string& id);
  std::vector<Handle<AudioObject>> GetPlayingAudioObjects(bool includePaused = false) const;
  std::vector<Handle<AudioObject>> GetPlayingAudioObjects(const std::string& id, bool includePaused = false) const;
  int GetPlayingAudioObjectsCount(const std::string& id, bool includePaused = false) const;
  std::vector<Handle<AudioObject>> GetPlayingAudioObjectsInCategory(const std::string& name,
                                                                    bool includePaused = false) const;
  AudioListener* GetCurrentAudioListener() const;
  // Moves the sounds following `object` back under the controller so that they outlive it.
  void DetachAllAudios(GameObject* object);

  // Frame step: delays, fades, clip ends, volumes.
  void OnPostUpdate() override;

 private:
  friend class AudioObject;
  struct Request {
    std::string id;
    GameObject* parent = nullptr;
    bool hasPosition = false;
    Vector3 position;
    float volume = 1, delay = 0, startTime = 0;
    float fadeIn = 0;
    Handle<AudioObject> after;
    bool music = false, playlist = false;
  };
  // A request for one item, following `parent` or standing at `position` when given.
  static Request Placed(const std::string& id, GameObject* parent, const Vector3* position, float volume = 1,
                        float delay = 0, float startTime = 0);
  template <class Fill>
  static Request MakeRequest(Fill fill) {
    Request r;
    fill(r);
    return r;
  }
  AudioItem* FindItem(const std::string& id) const;
  Handle<AudioObject> Start(const Request& request);
  Handle<AudioObject> StartMusic(Request request);
  Handle<AudioObject> PlayPlaylistEntry(int index);
  void Begin(AudioObject& object);
  void Step(AudioObject& object, float dt);
  void Finish(AudioObject& object, bool ended = false);
  void SendVolume(AudioObject& object);
  float EffectiveVolume(const AudioObject& object) const;
  float ClipLength(const std::filesystem::path& clip);
  // Null when the clip is not among the built-in resources.
  const std::filesystem::path* ClipPath(const AudioItem& item);
  const std::filesystem::path* KnownClip(const std::string& clip) const;
  // Adds the other items' clips that lie in `folder` beside `clip` (one scan of it).
  void FindNeighbourClips(const std::string& clip, const std::filesystem::path& folder);
  GameObject* Root();
  GameObject* TakePooled();
  std::vector<AudioObject*> Live() const;

  std::unique_ptr<AudioOutput> output_;
  std::vector<std::unique_ptr<AudioCategory>> categories_;
  float globalVolume_ = 1;
  float crossFade_ = 1;
  bool musicEnabled_ = true;
  Handle<AudioObject> music_;
  std::vector<std::string> playlist_;
  int playlistIndex_ = -1;
  bool playlistPlaying_ = false;
  Handle<GameObject> root_;
  std::vector<Handle<GameObject>> pool_;
  struct Voice {
    Handle<AudioObject> object;
    int voice = 0;  // kept here too: a sound whose followed object died still needs stopping
  };
  std::vector<Voice> playing_;
  std::vector<std::pair<std::string, float>> clipLengths_;
  std::vector<std::pair<std::string, std::filesystem::path>> clipPaths_;
};

}  // namespace engine
