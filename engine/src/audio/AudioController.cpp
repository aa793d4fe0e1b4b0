/*
 * Plays audio items by id and runs each sound from start to end. The configuration fills
 * categories with items; a play call becomes a Request, and Start turns that into an AudioObject
 * on a pooled game object plus an entry in playing_. Begin asks the output for a voice,
 * OnPostUpdate steps each sound's wait, fade and clock, and Finish stops the voice and returns the
 * game object to the pool. Music is the same kind of sound, tracked by music_ so that a new piece
 * can cross-fade with the old one and a playlist can move on.
 */
#include "engine/AudioController.h"

#include "ResourceMatch.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/AudioClipFile.h"
#include "engine/BoundedJson.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

namespace engine {

AudioController::AudioController() {
  if (Engine::Get().options().audioDevice) output_ = CreateDeviceAudioOutput();
  // A device that is not wanted or cannot be opened leaves the recording output, so output_ is not
  // null from here on.
  if (!output_) output_ = std::make_unique<RecordingAudioOutput>();
  // A bad or absent configuration is logged and does not stop construction. What LoadConfig had
  // added before an error stays.
  if (auto text = BuiltinResources::LoadText(kConfigResource)) {
    try {
      LoadConfigText(*text);
    } catch (const std::exception& e) {
      Log::Error(std::string("audio: ") + kConfigResource + " is unusable: " + e.what());
    }
  } else {
    Log::Info(std::string("audio: no ") + kConfigResource + "; no audio items");
  }
}

AudioController::~AudioController() = default;

void AudioController::LoadConfigText(std::string_view text) { LoadConfig(ParseJson(text)); }

AudioController& AudioController::Instance() { return Engine::Get().System<AudioController>(); }

RecordingAudioOutput* AudioController::recording() { return dynamic_cast<RecordingAudioOutput*>(output_.get()); }

void AudioController::SetOutput(std::unique_ptr<AudioOutput> output) {
  // Voice numbers mean something only to the output that gave them out, so the stops have to be
  // issued before the swap.
  StopAll();
  output_ = output ? std::move(output) : std::make_unique<RecordingAudioOutput>();
}

// Adds to what is loaded already: absent top-level settings keep their present values, a known
// category is reused, and an item whose id exists replaces the earlier one.
void AudioController::LoadConfig(const nlohmann::json& config) {
  try {
    globalVolume_ = config.value("globalVolume", globalVolume_);
    crossFade_ = config.value("musicCrossFadeTime", crossFade_);
    for (const auto& c : config.value("categories", nlohmann::json::array())) {
      // Names, ids and clips are required, so at() throws when one is missing; the other keys have
      // defaults.
      AudioCategory* category = NewCategory(c.at("name").get<std::string>());
      category->SetVolume(c.value("volume", 1.0f));
      for (const auto& i : c.value("items", nlohmann::json::array())) {
        AudioItem item;
        item.id = i.at("id").get<std::string>();
        item.clip = i.at("clip").get<std::string>();
        item.volume = i.value("volume", 1.0f);
        item.loop = i.value("loop", false);
        item.randomPitch = i.value("randomPitch", 0.0f);
        item.maxDistance = i.value("maxDistance", item.maxDistance);
        AddToCategory(category, std::move(item));
      }
    }
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(std::string("audio configuration: ") + e.what());
  }
}

// ---- items and categories -------------------------------------------------------------

AudioItem* AudioController::FindItem(const std::string& id) const {
  // AddToCategory keeps ids unique across categories, so the first match is the only one.
  for (auto& c : categories_)
    for (auto& item : c->items_)
      if (item->id == id) return item.get();
  return nullptr;
}

AudioCategory* AudioController::NewCategory(const std::string& name) {
  if (AudioCategory* existing = GetCategory(name)) return existing;
  categories_.push_back(std::make_unique<AudioCategory>(name));
  return categories_.back().get();
}

AudioCategory* AudioController::GetCategory(const std::string& name) const {
  for (auto& c : categories_)
    if (c->name() == name) return c.get();
  return nullptr;
}

void AudioController::RemoveCategory(const std::string& name) {
  // Sounds refer to their category by name, so they are finished while it still exists. The items
  // go with the category, and pointers to them end there.
  for (AudioObject* o : Live())
    if (o->category_ == name) Finish(*o);
  std::erase_if(categories_, [&](const auto& c) { return c->name() == name; });
}

AudioItem* AudioController::AddToCategory(AudioCategory* category, const std::string& clip, const std::string& id) {
  AudioItem item;
  item.id = id;
  item.clip = clip;
  return AddToCategory(category, std::move(item));
}

// The item is held through a unique_ptr, so the returned pointer stays good while others are
// added, until this item or its category is removed. A null category changes nothing, not even an
// item with the same id.
AudioItem* AudioController::AddToCategory(AudioCategory* category, AudioItem item) {
  if (!category) return nullptr;
  RemoveAudioItem(item.id);  // an id names one item
  item.category = category;
  category->items_.push_back(std::make_unique<AudioItem>(std::move(item)));
  return category->items_.back().get();
}

// Sounds already started carry their own copy of the id, category name and volume, and play on.
bool AudioController::RemoveAudioItem(const std::string& id) {
  for (auto& c : categories_) {
    auto& items = c->items_;
    auto it = std::find_if(items.begin(), items.end(), [&](const auto& i) { return i->id == id; });
    if (it != items.end()) {
      items.erase(it);
      return true;
    }
  }
  return false;
}

float AudioController::GetAudioItemMaxDistance(const std::string& id) const {
  const AudioItem* item = FindItem(id);
  return item ? item->maxDistance : 0.0f;
}

void AudioController::PauseCategory(const std::string& name, float fadeOut) {
  for (AudioObject* o : Live())
    if (o->category_ == name) o->Pause(fadeOut);
}

void AudioController::UnpauseCategory(const std::string& name, float fadeIn) {
  for (AudioObject* o : Live())
    if (o->category_ == name) o->Unpause(fadeIn);
}

void AudioController::SetCategoryVolume(const std::string& name, float volume) {
  AudioCategory* category = GetCategory(name);
  if (!category) {
    Log::Warning("audio: no category \"" + name + "\"");
    return;
  }
  category->SetVolume(volume);
  // Every live sound is offered the change; SendVolume drops those whose volume stays the same.
  for (AudioObject* o : Live()) SendVolume(*o);
}

float AudioController::GetCategoryVolume(const std::string& name) const {
  AudioCategory* category = GetCategory(name);
  if (!category) {
    Log::Warning("audio: no category \"" + name + "\"");
    return 0;
  }
  return category->volume();
}

void AudioController::SetGlobalVolume(float volume) {
  // Out-of-range values are clamped, so 1.5 is stored as 1.
  globalVolume_ = std::clamp(volume, 0.0f, 1.0f);
  for (AudioObject* o : Live()) SendVolume(*o);
}

// ---- playing ---------------------------------------------------------------------------

std::vector<AudioObject*> AudioController::Live() const {
  // The list is a copy, so callers can finish sounds or start new ones while walking it. Sounds
  // that are finished or whose object is gone are left out.
  std::vector<AudioObject*> out;
  for (auto& v : playing_)
    if (AudioObject* o = v.object.Get(); o && o->state_ != AudioObject::State::Finished) out.push_back(o);
  return out;
}

// Made on first use and again if it was destroyed. It holds the pooled objects and the sounds
// played without a parent, and is marked to outlive scene changes.
GameObject* AudioController::Root() {
  if (GameObject* root = root_.Get()) return root;
  GameObject* root = GameObject::Create("AudioController");
  root->DontDestroyOnLoad();
  root_ = root;
  return root;
}

GameObject* AudioController::TakePooled() {
  // The pool keeps handles, and an object can be destroyed while it rests there; dead entries are
  // dropped until a living one turns up.
  while (!pool_.empty()) {
    GameObject* go = pool_.back().Get();
    pool_.pop_back();
    if (go) return go;
  }
  return GameObject::Create("AudioObject", Root());
}

const std::filesystem::path* AudioController::KnownClip(const std::string& clip) const {
  for (auto& [name, path] : clipPaths_)
    if (name == clip) return &path;
  return nullptr;
}

const std::filesystem::path* AudioController::ClipPath(const AudioItem& item) {
  // Finding a clip scans its folder: each name is looked up once, and the first found in a
  // folder finds its neighbours with the same scan. A miss is not kept, so a clip that
  // appears later is still found.
  if (const std::filesystem::path* known = KnownClip(item.clip)) return known;
  auto found = BuiltinResources::Locate(item.clip);
  if (!found) return nullptr;
  // This call leaves out the clip itself, which the next line adds.
  FindNeighbourClips(item.clip, found->parent_path());
  return &clipPaths_.emplace_back(item.clip, std::move(*found)).second;
}

// For the clip "sfx/ui/click" the prefix is "sfx/ui/". A clip without a slash has an empty prefix,
// because npos + 1 wraps to 0.
void AudioController::FindNeighbourClips(const std::string& clip, const std::filesystem::path& folder) {
  // The same rule as the built-in resources' lookup.
  const std::string_view prefix(clip.data(), clip.rfind('/') + 1);
  struct Wanted {
    std::string clip;
    ResourceMatch match;
  };
  std::vector<Wanted> wanted;
  for (auto& category : categories_)
    for (auto& other : category->items_) {
      const std::string& name = other->clip;
      if (name.size() <= prefix.size() || !name.starts_with(prefix) || KnownClip(name)) continue;
      std::string_view file(name);
      file.remove_prefix(prefix.size());
      // With the prefix "sfx/ui/", "sfx/ui/open" is wanted, but "sfx/ui/menu/back" is not: its
      // remainder "menu/back" lies in a deeper folder, which this scan does not enter.
      if (name == clip || file.find('/') != std::string_view::npos || file == "." || file == "..") continue;
      wanted.push_back({name, ResourceMatch(std::string(file))});
    }
  if (wanted.empty()) return;
  // With an error code, a folder that cannot be opened gives an empty loop instead of an
  // exception.
  std::error_code ec;
  for (auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file()) continue;
    // Each file is offered to every wanted name, so one pass over the folder serves them all.
    for (Wanted& w : wanted) w.match.Offer(entry.path());
  }
  // Two items may share a clip and so be listed twice; the second KnownClip test keeps the path
  // from being stored again.
  for (Wanted& w : wanted)
    if (w.match.found() && !KnownClip(w.clip)) clipPaths_.emplace_back(w.clip, *w.match.found());
}

// The length in seconds is kept per path, and so is the 0 of an unreadable file, which is
// therefore opened and warned about once. Start refuses a clip of length 0.
float AudioController::ClipLength(const std::filesystem::path& clip) {
  for (auto& [path, length] : clipLengths_)
    if (path == clip.native()) return length;
  float length = 0;
  if (auto format = ReadAudioClipFormat(clip)) length = static_cast<float>(format->seconds());
  else Log::Warning("audio: clip " + clip.string() + " is unreadable");
  clipLengths_.emplace_back(clip.string(), length);
  return length;
}

float AudioController::EffectiveVolume(const AudioObject& o) const {
  AudioCategory* category = GetCategory(o.category_);
  // An item at 0.8 in a category at 0.5, halfway through a fade with the global volume at 1, gives
  // 0.8 * 0.5 * 1 * 0.5 = 0.2. A category that no longer exists counts as 1.
  float v = o.volume_ * (category ? category->volume() : 1.0f) * globalVolume_ * o.fade_;
  return std::clamp(v, 0.0f, 1.0f);
}

void AudioController::SendVolume(AudioObject& o) {
  if (!o.voice_) return;
  float v = EffectiveVolume(o);
  // The comparison is with the volume last sent, not last computed, so the tiny steps of a slow
  // fade add up until they are worth sending.
  if (std::fabs(v - o.sentVolume_) < 1e-4f) return;
  o.sentVolume_ = v;
  output_->SetVolume(o.voice_, v);
}

// Returns an empty handle, with a warning, when the item is unknown or its clip is missing or has
// no length. Otherwise the sound either begins at once or is left waiting for Step to begin it.
Handle<AudioObject> AudioController::Start(const Request& r) {
  AudioItem* item = FindItem(r.id);
  if (!item) {
    Log::Warning("audio: no audio item \"" + r.id + "\"");
    return {};
  }
  const std::filesystem::path* clip = ClipPath(*item);
  float length = clip ? ClipLength(*clip) : 0.0f;
  if (length <= 0) {
    Log::Warning("audio: the clip \"" + item->clip + "\" of \"" + r.id + "\" is missing or empty");
    return {};
  }
  GameObject* go = TakePooled();
  go->SetParent(r.parent ? r.parent : Root(), false);
  // A pooled object still has the place of its last sound. The world position is set after the
  // parent, because changing the parent afterwards could move it.
  go->transform()->SetLocalPosition({});
  if (r.hasPosition) go->transform()->SetPosition(r.position);
  // Finish switched the object off when it went into the pool.
  go->SetActive(true);
  // Each sound gets a new component even on a reused game object, so a handle to an earlier sound
  // does not come to mean this one.
  auto* o = go->AddComponent<AudioObject>();
  o->audioId_ = item->id;
  o->category_ = item->category ? item->category->name() : "";
  o->volume_ = item->volume * r.volume;
  // A looping entry would never end, and the playlist would never reach the next one.
  o->loop_ = item->loop && !r.playlist;
  o->music_ = r.music;
  o->playlist_ = r.playlist;
  o->length_ = length;
  o->startTime_ = std::clamp(r.startTime, 0.0f, length);
  o->delay_ = r.delay;
  // A randomPitch of 0.1 gives a pitch between 0.9 and 1.1.
  if (item->randomPitch > 0) o->pitch_ = 1 + Random::Range(-item->randomPitch, item->randomPitch);
  if (r.fadeIn > 0) {
    // FadeTo works out its rate from the present fade, so the fade has to be 0 first. Step moves
    // it only while the sound plays, so a delay does not use up the fade-in.
    o->fade_ = 0;
    o->FadeTo(1, r.fadeIn, AudioObject::AfterFade::Nothing);
  }
  o->after_ = r.after;
  o->waitingForAfter_ = static_cast<bool>(r.after);
  // The entry must be there before Begin, which writes the voice number into it; 0 stands for no
  // voice.
  playing_.push_back({o, 0});
  if (!o->waitingForAfter_ && o->delay_ <= 0) Begin(*o);
  return o;
}

// Runs once the wait is over, either from Start or from Step. If the output gives no voice, the
// sound still keeps its time and ends as usual.
void AudioController::Begin(AudioObject& o) {
  o.state_ = AudioObject::State::Playing;
  o.time_ = o.startTime_;
  AudioVoiceRequest request;
  request.audioId = o.audioId_;
  request.category = o.category_;
  // The item is looked up again because a waiting sound may begin many frames after Start, when
  // the item may have been removed.
  if (const AudioItem* item = FindItem(o.audioId_))
    if (const std::filesystem::path* clip = ClipPath(*item)) request.clip = *clip;
  request.volume = EffectiveVolume(o);
  request.pitch = o.pitch_;
  request.loop = o.loop_;
  request.startTime = o.startTime_;
  request.position = o.transform()->position();
  o.voice_ = output_->Start(request);
  // The request already carries this volume; noting it spares a repeat on the next step.
  o.sentVolume_ = request.volume;
  // The voice number is kept outside the object too, so OnPostUpdate can still stop the voice
  // after the object has been destroyed along with its parent.
  for (auto& v : playing_)
    if (v.object.Get() == &o) v.voice = o.voice_;
}

// The ended flag tells a sound that ran out from one that was stopped; a stopped sound does not
// move the playlist on.
void AudioController::Finish(AudioObject& o, bool ended) {
  if (o.state_ == AudioObject::State::Finished) return;
  // Marking the state first makes a second call return at once and takes the sound out of Live.
  o.state_ = AudioObject::State::Finished;
  if (o.voice_) output_->Stop(o.voice_);
  for (auto& v : playing_)
    if (v.object.Get() == &o) v.voice = 0;
  // Decided before the component is destroyed. A piece being faded out is no longer music_, so its
  // end does not skip an entry.
  const bool nextOnPlaylist = ended && o.playlist_ && playlistPlaying_ && music_.Get() == &o;
  GameObject* go = o.gameObject();
  engine::Destroy(&o);
  // The game object may itself be going away with its parent; only a living one can be pooled.
  if (go && !go->IsDestroyed()) {
    go->SetActive(false);
    // Under the root it no longer shares the fate of the object it followed.
    go->SetParent(Root(), false);
    pool_.push_back(go);
  }
  // Comes last because the next entry may take the very game object just pooled.
  if (nextOnPlaylist) PlayNextMusicOnPlaylist();
}

void AudioController::Step(AudioObject& o, float dt) {
  using State = AudioObject::State;
  if (o.state_ == State::Waiting) {
    // The delay starts to count once the sound waited for has finished or is gone, beginning with
    // that same frame.
    if (o.waitingForAfter_) {
      AudioObject* after = o.after_.Get();
      if (after && after->state_ != State::Finished) return;
      o.waitingForAfter_ = false;
    }
    o.delay_ -= dt;
    if (o.delay_ <= 0) Begin(o);
    return;
  }
  if (o.state_ != State::Playing) return;
  if (o.fadeRate_ > 0) {
    float step = o.fadeRate_ * dt;
    // The last step lands exactly on the target. A fade from 1 to 0 in 0.5 seconds has a rate of
    // 2, so a frame of 0.1 seconds moves it by 0.2.
    if (std::fabs(o.fadeTarget_ - o.fade_) <= step) {
      o.fade_ = o.fadeTarget_;
      o.fadeRate_ = 0;
      // The follow-up is taken out before it is acted on, so a sound resumed later does not stop
      // or pause again.
      auto then = o.afterFade_;
      o.afterFade_ = AudioObject::AfterFade::Nothing;
      if (then == AudioObject::AfterFade::Stop) return Finish(o);
      if (then == AudioObject::AfterFade::Pause) {
        o.resumeTo_ = State::Playing;
        o.state_ = State::Paused;
        if (o.voice_) output_->Pause(o.voice_);
        return;
      }
    } else {
      o.fade_ += o.fadeTarget_ > o.fade_ ? step : -step;
    }
  }
  // A pitch of 1.1 runs through the clip 1.1 times as fast, so the sound ends sooner.
  o.time_ += dt * o.pitch_;
  if (o.time_ >= o.length_) {
    if (!o.loop_) return Finish(o, true);
    // The overshoot carries into the next round: 3.2 seconds into a clip of 3 becomes 0.2. Start
    // admits no length of 0, so the division is defined.
    o.time_ = std::fmod(o.time_, o.length_);
  }
  SendVolume(o);
}

void AudioController::OnPostUpdate() {
  Engine& engine = Engine::Get();
  // The sounds' clocks, delays and fades run on unscaled time.
  float dt = engine.unscaledDeltaTime();
  // By index over the sounds of the frame's start, building no list: a sound that ends may
  // start the next one on the playlist (it steps from the next frame).
  for (std::size_t i = 0, n = playing_.size(); i < n; ++i)
    if (AudioObject* o = playing_[i].object.Get(); o && o->state_ != AudioObject::State::Finished) Step(*o, dt);
  // Sounds whose object died with the object they followed stop too.
  for (auto& v : playing_)
    if (!v.object && v.voice) {
      output_->Stop(v.voice);
      v.voice = 0;
    }
  // An entry goes once both its object and its voice are gone. This is the one place that removes
  // entries, so starting or finishing a sound does not shift the indexes of the loop above.
  std::erase_if(playing_, [](const Voice& v) { return !v.object && !v.voice; });
}

AudioController::Request AudioController::Placed(const std::string& id, GameObject* parent, const Vector3* position,
                                                 float volume, float delay, float startTime) {
  Request r;
  r.id = id;
  r.parent = parent;
  // A null position leaves the sound at its parent's origin.
  r.hasPosition = position != nullptr;
  if (position) r.position = *position;
  r.volume = volume;
  r.delay = delay;
  r.startTime = startTime;
  return r;
}

Handle<AudioObject> AudioController::Play(const std::string& id) { return Start(Placed(id, nullptr, nullptr)); }
Handle<AudioObject> AudioController::Play(const std::string& id, GameObject* parent) {
  return Start(Placed(id, parent, nullptr));
}
Handle<AudioObject> AudioController::Play(const std::string& id, Vector3 position, GameObject* parent) {
  return Start(Placed(id, parent, &position));
}
Handle<AudioObject> AudioController::Play(const std::string& id, float volume, float delay, float startTime) {
  return Start(Placed(id, nullptr, nullptr, volume, delay, startTime));
}
Handle<AudioObject> AudioController::Play(const std::string& id, GameObject* parent, float volume, float delay,
                                          float startTime) {
  return Start(Placed(id, parent, nullptr, volume, delay, startTime));
}
Handle<AudioObject> AudioController::Play(const std::string& id, Vector3 position, GameObject* parent, float volume,
                                          float delay, float startTime) {
  return Start(Placed(id, parent, &position, volume, delay, startTime));
}
Handle<AudioObject> AudioController::PlayAfter(const std::string& id, Handle<AudioObject> after, float delay,
                                               float startTime) {
  // An empty handle in after means there is nothing to wait for, and just the delay applies.
  return Start(MakeRequest([&](Request& r) {
    r.id = id;
    r.delay = delay;
    r.startTime = startTime;
    r.after = after;
  }));
}

bool AudioController::Stop(const std::string& id, float fadeOut) {
  bool stopped = false;
  for (AudioObject* o : Live())
    if (o->audioId_ == id) stopped |= o->Stop(fadeOut);
  return stopped;
}

void AudioController::StopAll(float fadeOut) {
  // Cleared first so that no sound ending from here on starts the next playlist entry.
  playlistPlaying_ = false;
  for (AudioObject* o : Live()) o->Stop(fadeOut);
}
void AudioController::PauseAll(float fadeOut) {
  for (AudioObject* o : Live()) o->Pause(fadeOut);
}
void AudioController::UnpauseAll(float fadeIn) {
  for (AudioObject* o : Live()) o->Unpause(fadeIn);
}

// ---- music -----------------------------------------------------------------------------

Handle<AudioObject> AudioController::StartMusic(Request r) {
  // Covers playlist entries too, since they start through here.
  if (!musicEnabled_) return {};
  r.music = true;
  AudioObject* old = music_.Get();
  const bool crossFade = old && old->state_ != AudioObject::State::Finished;
  // Cross-fade: the new music fades in while the old one fades out.
  if (crossFade) r.fadeIn = crossFade_;
  Handle<AudioObject> started = Start(r);
  // When the new piece cannot start, the old one plays on and remains the current music.
  if (!started) return {};
  if (crossFade) {
    // The old piece could reach its natural end while fading; it must no longer count as a
    // playlist entry then.
    old->playlist_ = false;
    old->Stop(crossFade_);
  }
  music_ = started;
  return started;
}

Handle<AudioObject> AudioController::PlayMusic(const std::string& id, float volume, float delay, float startTime) {
  // A piece chosen directly ends playlist mode, so nothing follows it when it runs out.
  playlistPlaying_ = false;
  return StartMusic(Placed(id, nullptr, nullptr, volume, delay, startTime));
}
Handle<AudioObject> AudioController::PlayMusic(const std::string& id, GameObject* parent, float volume, float delay,
                                               float startTime) {
  playlistPlaying_ = false;
  return StartMusic(Placed(id, parent, nullptr, volume, delay, startTime));
}
Handle<AudioObject> AudioController::PlayMusic(const std::string& id, Vector3 position, GameObject* parent,
                                               float volume, float delay, float startTime) {
  playlistPlaying_ = false;
  return StartMusic(Placed(id, parent, &position, volume, delay, startTime));
}

bool AudioController::StopMusic(float fadeOut) {
  playlistPlaying_ = false;
  AudioObject* o = music_.Get();
  return o && o->Stop(fadeOut);
}

bool AudioController::PauseMusic(float fadeOut) {
  AudioObject* o = music_.Get();
  if (!o || !o->IsPlaying()) return false;
  o->Pause(fadeOut);
  return true;
}

bool AudioController::UnpauseMusic(float fadeIn) {
  AudioObject* o = music_.Get();
  if (!o || !o->IsPaused()) return false;
  o->Unpause(fadeIn);
  return true;
}

bool AudioController::IsMusicPaused() const {
  AudioObject* o = music_.Get();
  return o && o->IsPaused();
}

// Switching music off stops the current piece and blocks later ones; switching it on does not
// bring the old piece back.
void AudioController::EnableMusic(bool enabled) {
  if (!enabled) StopMusic();
  musicEnabled_ = enabled;
}

// The index must lie within the playlist. It is stored before the start, so after a failed entry
// the next call moves past it, while playlistPlaying_ turns false and the playlist does not
// advance by itself.
Handle<AudioObject> AudioController::PlayPlaylistEntry(int index) {
  playlistIndex_ = index;
  Handle<AudioObject> h = StartMusic(MakeRequest([&](Request& r) {
    r.id = playlist_[static_cast<std::size_t>(index)];
    r.playlist = true;
  }));
  playlistPlaying_ = static_cast<bool>(h);
  return h;
}

Handle<AudioObject> AudioController::PlayMusicPlaylist() {
  if (playlist_.empty()) {
    Log::Warning("audio: the music playlist is empty");
    return {};
  }
  int size = static_cast<int>(playlist_.size());
  // Resumes at the entry last played; an index of -1 or one beyond the end begins at 0.
  return PlayPlaylistEntry(playlistIndex_ >= 0 && playlistIndex_ < size ? playlistIndex_ : 0);
}

Handle<AudioObject> AudioController::PlayNextMusicOnPlaylist() {
  if (playlist_.empty()) return {};
  int size = static_cast<int>(playlist_.size());
  // With 3 entries, index 2 leads to (2 + 1 + 3) % 3 = 0, and the initial -1 also leads to 0.
  return PlayPlaylistEntry((playlistIndex_ + 1 + size) % size);
}

Handle<AudioObject> AudioController::PlayPreviousMusicOnPlaylist() {
  if (playlist_.empty()) return {};
  int size = static_cast<int>(playlist_.size());
  // With 3 entries, index 0 leads to (0 - 1 + 3) % 3 = 2. An index of -1 is treated as 0 and so
  // leads to the last entry too.
  return PlayPlaylistEntry(((playlistIndex_ < 0 ? 0 : playlistIndex_) - 1 + size) % size);
}

// Only lengthens the list and returns its new size; nothing starts playing.
int AudioController::EnqueueMusic(const std::string& id) {
  playlist_.push_back(id);
  return static_cast<int>(playlist_.size());
}

void AudioController::ClearPlaylist() {
  // The current piece plays on, but nothing follows it.
  playlist_.clear();
  playlistIndex_ = -1;
  playlistPlaying_ = false;
}

// ---- queries ---------------------------------------------------------------------------

bool AudioController::IsPlaying(const std::string& id) const {
  for (AudioObject* o : Live())
    if (o->audioId_ == id && o->IsPlaying()) return true;
  return false;
}

std::vector<Handle<AudioObject>> AudioController::GetPlayingAudioObjects(bool includePaused) const {
  std::vector<Handle<AudioObject>> out;
  for (AudioObject* o : Live())
    if (o->IsPlaying() || (includePaused && o->IsPaused())) out.emplace_back(o);
  return out;
}

std::vector<Handle<AudioObject>> AudioController::GetPlayingAudioObjects(const std::string& id,
                                                                         bool includePaused) const {
  std::vector<Handle<AudioObject>> out;
  for (AudioObject* o : Live())
    if (o->audioId_ == id && (o->IsPlaying() || (includePaused && o->IsPaused()))) out.emplace_back(o);
  return out;
}

int AudioController::GetPlayingAudioObjectsCount(const std::string& id, bool includePaused) const {
  return static_cast<int>(GetPlayingAudioObjects(id, includePaused).size());
}

std::vector<Handle<AudioObject>> AudioController::GetPlayingAudioObjectsInCategory(const std::string& name,
                                                                                   bool includePaused) const {
  std::vector<Handle<AudioObject>> out;
  for (AudioObject* o : Live())
    if (o->category_ == name && (o->IsPlaying() || (includePaused && o->IsPaused()))) out.emplace_back(o);
  return out;
}

AudioListener* AudioController::GetCurrentAudioListener() const { return FindObjectOfType<AudioListener>(); }

// Moves the sounds below the object to the root, so they can outlast it.
void AudioController::DetachAllAudios(GameObject* object) {
  if (!object) return;
  for (AudioObject* o : Live())
    if (GameObject* go = o->gameObject(); go && go->IsChildOf(object)) go->SetParent(Root(), true);
}

}  // namespace engine
