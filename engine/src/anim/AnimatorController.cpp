/*
 * Reads an animator controller from JSON text and samples its curves. Parse goes down through
 * layers and states to curves and events, checks the data on the way and reports each rejection as
 * an AnimatorDataError naming the source. What it builds keeps keys and events sorted by time and
 * state names unique within a layer, and playback relies on that.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/BoundedJson.h"
#include "engine/anim/AnimatedProperties.h"

namespace engine {
namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::string& source, const std::string& what) {
  throw AnimatorDataError("animator data " + source + ": " + what);
}

// A number of the data, within a float's range (`fallback` when the key is absent).
float ReadFloat(const json& v, const std::string& source, const std::string& where) {
  auto f = JsonNumberAs<float>(v);
  if (!f) Fail(source, where + " must be a number (of a float's range)");
  return *f;
}
float ReadFloat(const json& j, const char* key, float fallback, const std::string& source, const std::string& where) {
  auto it = j.find(key);
  // Only an absent key takes the fallback; a present value of the wrong kind is an error.
  return it == j.end() ? fallback : ReadFloat(*it, source, where + ": \"" + std::string(key) + "\"");
}

AnimationCurve ReadCurve(const json& j, const std::string& where, const std::string& source) {
  AnimationCurve curve;
  curve.path = j.value("path", "");
  curve.property = j.value("property", "");
  // The registered property fixes how many values a key holds, so a custom property must be
  // registered before data that uses it is parsed.
  const AnimatedProperties::Property* property = AnimatedProperties::Instance().Find(curve.property);
  if (!property) Fail(source, where + " animates the unknown property \"" + curve.property + "\"");
  curve.components = property->components;
  if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty()) Fail(source, where + " has no keys");
  for (const json& k : j["keys"]) {
    // A key is its time followed by the values: for "position", with 3 components, [0.5, 1, 2, 0]
    // means (1, 2, 0) at 0.5 seconds.
    if (!k.is_array() || static_cast<int>(k.size()) != curve.components + 1)
      Fail(source,
           where + ": a key of \"" + curve.property + "\" is [time, " + std::to_string(curve.components) + " values]");
    AnimationCurve::Key key;
    key.time = ReadFloat(k[0], source, where + ": a key time of \"" + curve.property + "\"");
    for (int i = 0; i < curve.components; ++i)
      key.values[i] =
          ReadFloat(k[static_cast<std::size_t>(i) + 1], source, where + ": a key value of \"" + curve.property + "\"");
    curve.keys.push_back(key);
  }
  // Sample does a binary search and needs this order. The stable sort keeps keys of equal time as
  // written, so two of them make a jump from the first value to the second.
  std::stable_sort(curve.keys.begin(), curve.keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  return curve;
}

AnimationEvent ReadEvent(const json& j, const std::string& where, const std::string& source) {
  AnimationEvent e;
  e.time = ReadFloat(j, "time", 0.0f, source, where);
  e.functionName = j.value("function", "");
  if (e.functionName.empty()) Fail(source, where + " has an event without a function");
  if (j.contains("argument")) {
    const json& a = j["argument"];
    // A whole number fills both numeric parameters: 3 gives 3 and 3.0. A number such as 2.5, or a
    // whole one too large for an int, sets only the float.
    if (a.is_string()) e.stringParameter = a.get<std::string>();
    else if (auto whole = a.is_number_integer() ? JsonNumberAs<int>(a) : std::nullopt)
      e.intParameter = *whole, e.floatParameter = static_cast<float>(e.intParameter);
    else if (a.is_number()) e.floatParameter = ReadFloat(a, source, where + ": an event argument");
    else Fail(source, where + ": an event argument is a number or a text");
  }
  return e;
}

AnimatorLayer ReadLayer(const json& j, const std::string& source) {
  AnimatorLayer layer;
  layer.name = j.value("name", "Base Layer");
  layer.defaultState = j.value("default", "");
  // The list must be there but may be empty.
  if (!j.contains("states") || !j["states"].is_array()) Fail(source, "layer \"" + layer.name + "\" has no states");
  for (const json& s : j["states"]) {
    AnimatorState state;
    state.name = s.value("name", "");
    if (state.name.empty()) Fail(source, "a state of layer \"" + layer.name + "\" has no name");
    // Find returns the first match, so a second state of the same name could never be reached.
    if (layer.Find(state.name)) Fail(source, "state \"" + state.name + "\" appears twice");
    state.length = ReadFloat(s, "length", 0.0f, source, "state \"" + state.name + "\"");
    if (state.length < 0) Fail(source, "state \"" + state.name + "\" has a negative length");
    state.loop = s.value("loop", false);
    std::string where = "state \"" + state.name + "\"";
    for (const json& c : s.value("curves", json::array())) state.curves.push_back(ReadCurve(c, where, source));
    for (const json& e : s.value("events", json::array())) state.events.push_back(ReadEvent(e, where, source));
    // Animator fires events in list order, so this makes them go off in time order within a cycle;
    // events of equal time keep their written order.
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    layer.states.push_back(std::move(state));
  }
  // An empty default is allowed and means that the layer starts in no state.
  if (!layer.defaultState.empty() && !layer.Find(layer.defaultState))
    Fail(source, "layer \"" + layer.name + "\" starts in the unknown state \"" + layer.defaultState + "\"");
  return layer;
}

}  // namespace

void AnimationCurve::Sample(float time, float* out) const {
  // Without keys the output keeps what the caller put there.
  if (keys.empty()) return;
  // Finds the first key later than the time. With keys at 0, 1 and 3, time 2 lies between the keys
  // at 1 and 3, so f is 0.5 and values 10 and 20 give 15.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  // Outside the keys the nearest end value holds, which also makes a curve with a single key
  // constant.
  if (next == keys.begin() || next == keys.end()) {
    const Key& k = next == keys.begin() ? keys.front() : keys.back();
    std::copy(k.values, k.values + components, out);
    return;
  }
  const Key& b = *next;
  const Key& a = *(next - 1);
  float span = b.time - a.time;
  float f = span > 0 ? (time - a.time) / span : 1;
  for (int i = 0; i < components; ++i) out[i] = a.values[i] + (b.values[i] - a.values[i]) * f;
}

// The pointer leads into the states list, so it is good only while the layer lives and the list is
// unchanged.
const AnimatorState* AnimatorLayer::Find(const std::string& state) const {
  for (const AnimatorState& s : states)
    if (s.name == state) return &s;
  return nullptr;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const std::string& text,
                                                                    const std::string& source) {
  // Malformed text comes back as a discarded value instead of an exception, and the next check
  // turns it into the usual error.
  json j = ParseJsonOrDiscarded(text);
  if (j.is_discarded() || !j.is_object()) Fail(source, "is not a JSON object");
  auto controller = std::make_shared<AnimatorController>();
  // The json calls below throw when a key has the wrong type, such as a number for "name"; the
  // catch turns that into an AnimatorDataError as well.
  try {
    controller->name_ = j.value("name", source);
    if (j.contains("layers")) {
      for (const json& l : j["layers"]) controller->layers_.push_back(ReadLayer(l, source));
    } else {
      // Without "layers" the whole object is read as one layer, so simple data can put "states"
      // and "default" at the top level.
      controller->layers_.push_back(ReadLayer(j, source));
    }
  } catch (const json::exception& e) {
    Fail(source, e.what());
  }
  // Reached when "layers" is present but empty.
  if (controller->layers_.empty()) Fail(source, "has no layers");
  return controller;
}

}  // namespace engine
