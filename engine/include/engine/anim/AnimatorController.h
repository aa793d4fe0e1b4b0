#pragma once
// Animator controller data, authored beside the layouts as JSON:
//
//   {"name": "CommonWindow",
//    "layers": [{"name": "Base", "default": "CommonWindowOpen", "states": [
//      {"name": "CommonWindowClose", "length": 0.4, "loop": false,
//       "curves": [{"path": "bg", "property": "scale", "keys": [[0, 1, 1, 1], [0.4, 0, 0, 1]]}],
//       "events": [{"time": 0.4, "function": "OnClosed", "argument": 2}]}]}]}
//
// A file with one layer may put "default" and "states" at the top level. Keys are
// [time, value...] with as many values as the property has (AnimatedProperties), sampled
// linearly and held before the first and after the last key. An event's argument is a
// number or a text.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class AnimatorDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct AnimationEvent {
  float time = 0;
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
};

struct AnimationCurve {
  std::string path;      // object below the animator's, "" for its own
  std::string property;  // a name known to AnimatedProperties
  int components = 1;
  struct Key {
    float time = 0;
    float values[4]{};
  };
  std::vector<Key> keys;  // by time

  // The curve's value at `time`, into `out` (components floats).
  void Sample(float time, float* out) const;
};

struct AnimatorState {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<AnimationCurve> curves;
  std::vector<AnimationEvent> events;  // by time
};

struct AnimatorLayer {
  std::string name;
  std::string defaultState;  // "" when the layer starts idle
  std::vector<AnimatorState> states;
  const AnimatorState* Find(const std::string& state) const;
};

class AnimatorController {
 public:
  // Reads controller data; `source` names it in errors. Throws AnimatorDataError.
  static std::shared_ptr<const AnimatorController> Parse(const std::string& text, const std::string& source);

  const std::string& name() const { return name_; }
  const std::vector<AnimatorLayer>& layers() const { return layers_; }

 private:
  std::string name_;
  std::vector<AnimatorLayer> layers_;
};

}  // namespace engine
