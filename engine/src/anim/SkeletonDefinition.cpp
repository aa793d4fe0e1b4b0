/*
 * Reads the JSON text of a skeleton into a SkeletonDefinition of bones, slots, skins and clips.
 * Parse goes in that order because each step turns names into indexes of lists read before it:
 * slots need bones, skins need slots, and clips need both. Malformed data throws AssetError naming
 * the source and the place, so no half-read definition is returned, while a picture that cannot be
 * found is only logged. The Find functions then search the finished lists by name.
 */
#include "engine/anim/SkeletonDefinition.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/BoundedJson.h"
#include "engine/Log.h"
#include "engine/assets/Asset.h"

namespace engine {
namespace {

using nlohmann::json;

// Returns the first match, or -1. Bones and Slots refuse repeated names, so in their lists the
// first match is the only one.
template <class T>
int IndexByName(const std::vector<T>& list, const std::string& name) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].name == name) return static_cast<int>(i);
  return -1;
}

// Turns JSON values into skeleton types and checks them on the way. It keeps the source name by
// reference for error messages, so that string must outlive the reader. The where and at arguments
// carry the place in the data through to the message.
class Reader {
 public:
  explicit Reader(const std::string& source) : source_(source) {}

  // Callers count on this not returning: after a failed check they use the value with no further
  // test.
  [[noreturn]] void Fail(const std::string& what) const { throw AssetError(source_ + ": " + what); }

  // A missing key gives the fallback, but a key set to null is an error, unlike in Text.
  float Number(const json& obj, const char* key, float fallback, const std::string& where) const {
    if (!obj.contains(key)) return fallback;
    if (!obj[key].is_number()) Fail(where + ": \"" + key + "\" must be a number");
    return Float(obj[key], where + ": \"" + key + "\"");
  }
  // A number already known to be one, within a float's range.
  float Float(const json& v, const std::string& where) const {
    auto f = JsonNumberAs<float>(v);
    if (!f) Fail(where + ": a number is out of range");
    return *f;
  }
  // Null counts as missing here, so an optional name may be written as null.
  std::string Text(const json& obj, const char* key, const std::string& where, bool required) const {
    if (!obj.contains(key) || obj[key].is_null()) {
      if (required) Fail(where + ": \"" + key + "\" is missing");
      return {};
    }
    if (!obj[key].is_string()) Fail(where + ": \"" + key + "\" must be a string");
    return obj[key].get<std::string>();
  }
  // Alpha may be left out and is then 1: [1, 0.5, 0] reads as 1, 0.5, 0, 1. A missing key gives a
  // default Color, but a null is refused.
  Color ColorOf(const json& obj, const char* key, const std::string& where) const {
    if (!obj.contains(key)) return {};
    const json& c = obj[key];
    if (!c.is_array() || c.size() < 3 || c.size() > 4)
      Fail(where + ": \"" + key + "\" must be [r, g, b] or [r, g, b, a]");
    for (auto& v : c)
      if (!v.is_number()) Fail(where + ": \"" + key + "\" must hold numbers");
    const std::string at = where + ": \"" + key + "\"";
    return {Float(c[0], at), Float(c[1], at), Float(c[2], at), c.size() == 4 ? Float(c[3], at) : 1.0f};
  }
  // Returns a reference into parent, so parent must stay alive while it is used. The shared empty
  // object lets callers loop over a missing section without a test. where is put straight before
  // the key, so callers bring their own separator.
  const json& Object(const json& parent, const char* key, const std::string& where) const {
    static const json empty = json::object();
    if (!parent.contains(key)) return empty;
    if (!parent[key].is_object()) Fail(where + "\"" + key + "\" must be an object");
    return parent[key];
  }

  // [time, v1 .. vn, "curve"?] with n of `counts`.
  std::vector<SkeletonKey> Keys(const json& list, std::initializer_list<int> counts, const std::string& where,
                                int& width) const {
    // Refusing an empty list here is what lets callers use keys.back() without a check.
    if (!list.is_array() || list.empty()) Fail(where + ": must be a non-empty list of keys");
    std::vector<SkeletonKey> keys;
    width = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const json& k = list[i];
      std::string at = where + " key " + std::to_string(i);
      if (!k.is_array() || k.empty() || !k[0].is_number()) Fail(at + ": must be [time, values...]");
      std::size_t n = k.size() - 1;
      SkeletonKey key;
      key.time = Float(k[0], at);
      // A string in last place names the curve and is not a value: [0.5, 10, 20, "smooth"] has
      // time 0.5, values 10 and 20, and n drops from 3 to 2.
      if (n > 0 && k[n].is_string()) {
        std::string curve = k[n].get<std::string>();
        if (curve == "linear") key.curve = SkeletonCurve::Linear;
        else if (curve == "stepped") key.curve = SkeletonCurve::Stepped;
        else if (curve == "smooth") key.curve = SkeletonCurve::Smooth;
        else Fail(at + ": unknown curve \"" + curve + "\" (linear, stepped or smooth)");
        --n;
      }
      // This has to come before the copy below, which writes n entries into key.values: n can then
      // be no larger than the highest allowed count.
      if (std::find(counts.begin(), counts.end(), static_cast<int>(n)) == counts.end())
        Fail(at + ": wrong number of values");
      // The first key sets the width for the list, so scale keys with one value and with two
      // cannot be mixed. The caller gets the width back to fill in what was left out.
      if (width == 0) width = static_cast<int>(n);
      if (static_cast<int>(n) != width) Fail(at + ": every key needs the same number of values");
      for (std::size_t v = 0; v < n; ++v) {
        if (!k[v + 1].is_number()) Fail(at + ": values must be numbers");
        key.values[v] = Float(k[v + 1], at);
      }
      // Equal times pass; only a step back in time fails.
      if (!keys.empty() && key.time < keys.back().time) Fail(at + ": keys must be in time order");
      if (key.time < 0) Fail(at + ": times start at 0");
      keys.push_back(key);
    }
    return keys;
  }

  // The steps of a whole skeleton, in the order the file is read.
  json Root(const std::string& text) const {
    json root;
    try {
      root = ParseJson(text);
    } catch (const json::exception& e) {
      // Errors from the JSON library become an AssetError here, so they carry the source name like
      // the others.
      Fail(std::string("not valid JSON: ") + e.what());
    }
    if (!root.is_object()) Fail("must be a JSON object");
    return root;
  }

  // Parents must be listed before their children. Each parent index is therefore smaller than the
  // child's, loops cannot occur, and a single pass in list order meets a parent before the bones
  // that hang from it.
  std::vector<SkeletonBone> Bones(const json& root) const {
    if (!root.contains("bones") || !root["bones"].is_array() || root["bones"].empty())
      Fail("\"bones\" must be a non-empty list");
    std::vector<SkeletonBone> bones;
    for (const json& b : root["bones"]) {
      if (!b.is_object()) Fail("every bone must be an object");
      SkeletonBone bone;
      bone.name = Text(b, "name", "a bone", true);
      std::string where = "bone \"" + bone.name + "\"";
      if (IndexByName(bones, bone.name) >= 0) Fail(where + " is given twice");
      std::string parent = Text(b, "parent", where, false);
      if (!parent.empty()) {
        // bones holds only what has been read so far, so a bone that names itself or a later bone
        // as its parent fails here.
        bone.parent = IndexByName(bones, parent);
        if (bone.parent < 0) Fail(where + ": parent \"" + parent + "\" is not a bone listed before it");
      }
      bone.x = Number(b, "x", 0, where);
      bone.y = Number(b, "y", 0, where);
      bone.rotation = Number(b, "rotation", 0, where);
      bone.scaleX = Number(b, "scaleX", 1, where);
      bone.scaleY = Number(b, "scaleY", 1, where);
      bones.push_back(std::move(bone));
    }
    return bones;
  }

  // File order is kept, because a slot's index is its place in the draw order and is also how
  // skins and timelines refer to it.
  std::vector<SkeletonSlot> Slots(const json& root, const std::vector<SkeletonBone>& bones) const {
    if (root.contains("slots") && !root["slots"].is_array()) Fail("\"slots\" must be a list");
    std::vector<SkeletonSlot> slots;
    // value returns a copy of the list, or an empty one when the key is missing; the loop keeps
    // that copy alive until it ends.
    for (const json& s : root.value("slots", json::array())) {
      if (!s.is_object()) Fail("every slot must be an object");
      SkeletonSlot slot;
      slot.name = Text(s, "name", "a slot", true);
      std::string where = "slot \"" + slot.name + "\"";
      if (IndexByName(slots, slot.name) >= 0) Fail(where + " is given twice");
      std::string bone = Text(s, "bone", where, true);
      slot.bone = IndexByName(bones, bone);
      if (slot.bone < 0) Fail(where + ": no bone \"" + bone + "\"");
      // The attachment stays a plain name that is not checked against the skins, which are read
      // later. It is matched when the slot is drawn.
      slot.attachment = Text(s, "attachment", where, false);
      slot.color = ColorOf(s, "color", where);
      slots.push_back(std::move(slot));
    }
    return slots;
  }

  std::vector<SkeletonSkin> Skins(const json& root, const std::vector<SkeletonSlot>& slots,
                                  const SkeletonDefinition::SpriteLookup& lookup) const {
    std::vector<SkeletonSkin> skins;
    // nlohmann::json keeps object members sorted by name, so skins are stored in that order and
    // not in file order.
    for (auto& [skinName, skinSlots] : Object(root, "skins", "").items()) {
      std::string where = "skin \"" + skinName + "\"";
      if (!skinSlots.is_object()) Fail(where + " must be an object of slots");
      SkeletonSkin skin;
      skin.name = skinName;
      // Each slot gets a list, even if this skin has nothing for it, so that Find can use the slot
      // number as an index.
      skin.slots.resize(slots.size());
      for (auto& [slotName, attachments] : skinSlots.items()) {
        int slot = IndexByName(slots, slotName);
        if (slot < 0) Fail(where + ": no slot \"" + slotName + "\"");
        if (!attachments.is_object()) Fail(where + ", slot \"" + slotName + "\" must be an object of attachments");
        for (auto& [name, a] : attachments.items())
          skin.slots[static_cast<std::size_t>(slot)].push_back(
              Attachment(name, a, where + ", attachment \"" + name + "\"", lookup));
      }
      skins.push_back(std::move(skin));
    }
    return skins;
  }

  // Reads one picture placement. Only the image path is required; the other fields have defaults,
  // some of them taken from the picture itself.
  SkeletonAttachment Attachment(const std::string& name, const json& a, const std::string& at,
                                const SkeletonDefinition::SpriteLookup& lookup) const {
    if (!a.is_object()) Fail(at + " must be an object");
    SkeletonAttachment att;
    att.name = name;
    if (!a.contains("image") || !a["image"].is_object() || !a["image"].contains("asset") ||
        !a["image"]["asset"].is_string())
      Fail(at + ": \"image\" must be {\"asset\": \"Assets/...png\"}");
    att.imagePath = a["image"]["asset"].get<std::string>();
    // An attachment without a picture is still kept together with its path, so that Skeleton can
    // look for the picture again when it draws.
    att.sprite = lookup ? lookup(att.imagePath) : nullptr;
    if (!att.sprite) Log::Warning(source_ + ": " + at + ": picture \"" + att.imagePath + "\" is in no open bundle");
    att.x = Number(a, "x", 0, at);
    att.y = Number(a, "y", 0, at);
    att.rotation = Number(a, "rotation", 0, at);
    att.scaleX = Number(a, "scaleX", 1, at);
    att.scaleY = Number(a, "scaleY", 1, at);
    Sprite* sprite = att.sprite.Get();
    float ppu = sprite ? sprite->pixelsPerUnit() : Sprite::kDefaultPixelsPerUnit;
    // Converts pixels to the size they have at the default pixels per unit. A sprite with twice
    // the default density gets 0.5, so 200 pixels become 100. A density of 0 or less is treated as
    // the default, which avoids dividing by zero.
    float scale = Sprite::kDefaultPixelsPerUnit / (ppu > 0 ? ppu : Sprite::kDefaultPixelsPerUnit);
    // Without a picture the fallback size is 0, so a file that gives width and height does not
    // depend on the picture being found at this moment.
    att.width = Number(a, "width", sprite ? sprite->rect().width * scale : 0, at);
    att.height = Number(a, "height", sprite ? sprite->rect().height * scale : 0, at);
    if (a.contains("pivot")) {
      const json& p = a["pivot"];
      if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
        Fail(at + ": \"pivot\" must be [x, y]");
      // The pivot is a fraction of the width and height, so [0.5, 0.5] is the middle of the
      // picture.
      att.pivot = {Float(p[0], at), Float(p[1], at)};
    }
    att.color = ColorOf(a, "color", at);
    return att;
  }

  std::vector<SkeletonClip> Clips(const json& root, const std::vector<SkeletonBone>& bones,
                                  const std::vector<SkeletonSlot>& slots) const {
    std::vector<SkeletonClip> clips;
    for (auto& [clipName, c] : Object(root, "animations", "").items()) {
      std::string where = "animation \"" + clipName + "\"";
      if (!c.is_object()) Fail(where + " must be an object");
      SkeletonClip clip;
      clip.name = clipName;
      // Both timeline readers raise this, so it ends as the latest key time in the clip.
      float lastKey = 0;
      ReadBoneTimelines(c, where, bones, clip, lastKey);
      ReadSlotTimelines(c, where, slots, clip, lastKey);
      // With keys up to 1.5 and no "duration" the clip lasts 1.5. A given value wins, whether it
      // is longer or shorter than the keys. A clip with no keys and no duration lasts 0, which
      // Skeleton completes as soon as it starts.
      clip.duration = Number(c, "duration", lastKey, where);
      if (clip.duration < 0) Fail(where + ": \"duration\" must not be negative");
      clips.push_back(std::move(clip));
    }
    return clips;
  }

  // The clip's bone timelines; `lastKey` grows to the latest key time.
  void ReadBoneTimelines(const json& c, const std::string& where, const std::vector<SkeletonBone>& bones,
                         SkeletonClip& clip, float& lastKey) const {
    for (auto& [boneName, props] : Object(c, "bones", where + ": ").items()) {
      int bone = IndexByName(bones, boneName);
      if (bone < 0) Fail(where + ": no bone \"" + boneName + "\"");
      if (!props.is_object()) Fail(where + ", bone \"" + boneName + "\" must be an object of timelines");
      for (auto& [prop, keys] : props.items()) {
        std::string at = where + ", bone \"" + boneName + "\" " + prop;
        // Each property becomes a timeline of its own, so a bone that both moves and turns adds
        // two entries to clip.bones.
        SkeletonBoneTimeline tl;
        tl.bone = bone;
        int width = 0;
        if (prop == "translate") {
          tl.property = SkeletonBoneTimeline::Property::Translate;
          tl.keys = Keys(keys, {2}, at, width);
        } else if (prop == "rotate") {
          tl.property = SkeletonBoneTimeline::Property::Rotate;
          tl.keys = Keys(keys, {1}, at, width);
        } else if (prop == "scale") {
          tl.property = SkeletonBoneTimeline::Property::Scale;
          tl.keys = Keys(keys, {1, 2}, at, width);
          // A single scale value applies to both axes: [0, 2] is stored as 2 and 2.
          if (width == 1)
            for (auto& k : tl.keys) k.values[1] = k.values[0];
        } else {
          Fail(at + ": unknown timeline (translate, rotate or scale)");
        }
        // Keys are in time order, so the last one is the latest.
        lastKey = std::max(lastKey, tl.keys.back().time);
        clip.bones.push_back(std::move(tl));
      }
    }
  }

  // The clip's slot timelines; `lastKey` grows to the latest key time.
  void ReadSlotTimelines(const json& c, const std::string& where, const std::vector<SkeletonSlot>& slots,
                         SkeletonClip& clip, float& lastKey) const {
    for (auto& [slotName, props] : Object(c, "slots", where + ": ").items()) {
      int slot = IndexByName(slots, slotName);
      if (slot < 0) Fail(where + ": no slot \"" + slotName + "\"");
      if (!props.is_object()) Fail(where + ", slot \"" + slotName + "\" must be an object of timelines");
      // Unlike a bone, a slot has one timeline that holds both its attachment and its color keys.
      // Either list stays empty when the file does not give it.
      SkeletonSlotTimeline tl;
      tl.slot = slot;
      for (auto& [prop, keys] : props.items()) {
        std::string at = where + ", slot \"" + slotName + "\" " + prop;
        if (prop == "attachment") {
          tl.attachments = AttachmentKeys(keys, at, lastKey);
        } else if (prop == "color") {
          int width = 0;
          tl.colors = Keys(keys, {3, 4}, at, width);
          // Colors without alpha are made opaque, so that later code can read four values from
          // every key.
          if (width == 3)
            for (auto& k : tl.colors) k.values[3] = 1;
          lastKey = std::max(lastKey, tl.colors.back().time);
        } else {
          Fail(at + ": unknown timeline (attachment or color)");
        }
      }
      clip.slots.push_back(std::move(tl));
    }
  }

  // [time, name] keys; null hides the slot.
  std::vector<SkeletonSlotTimeline::AttachmentKey> AttachmentKeys(const json& keys, const std::string& at,
                                                                  float& lastKey) const {
    if (!keys.is_array() || keys.empty()) Fail(at + ": must be a non-empty list of [time, name]");
    std::vector<SkeletonSlotTimeline::AttachmentKey> out;
    for (const json& k : keys) {
      if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !(k[1].is_string() || k[1].is_null()))
        Fail(at + ": keys must be [time, name] (null hides the slot)");
      // The name is taken as written and not compared with the skins, since the match is made when
      // the slot is drawn, with whichever skin is set then.
      SkeletonSlotTimeline::AttachmentKey key{Float(k[0], at),
                                              k[1].is_null() ? std::string() : k[1].get<std::string>()};
      if (!out.empty() && key.time < out.back().time) Fail(at + ": keys must be in time order");
      lastKey = std::max(lastKey, key.time);
      out.push_back(std::move(key));
    }
    return out;
  }

 private:
  const std::string& source_;
};

}  // namespace

// A slot number outside the skin gives null, just like an unknown name. The pointer refers into
// the skin's own list, so it is good only while the definition lives.
const SkeletonAttachment* SkeletonSkin::Find(int slot, const std::string& name) const {
  if (slot < 0 || slot >= static_cast<int>(slots.size())) return nullptr;
  for (const auto& a : slots[static_cast<std::size_t>(slot)])
    if (a.name == name) return &a;
  return nullptr;
}

int SkeletonDefinition::FindBone(const std::string& name) const { return IndexByName(bones_, name); }

const SkeletonSkin* SkeletonDefinition::FindSkin(const std::string& name) const {
  for (const auto& s : skins_)
    if (s.name == name) return &s;
  return nullptr;
}

// The pointer refers into clips_, and the tracks of a Skeleton keep it. The definition must
// therefore outlive those tracks, which Skeleton ensures by holding a shared_ptr to it. The same
// holds for the skin returned by FindSkin.
const SkeletonClip* SkeletonDefinition::FindClip(const std::string& name) const {
  for (const auto& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

std::shared_ptr<const SkeletonDefinition> SkeletonDefinition::Parse(const std::string& text, const std::string& source,
                                                                    const SpriteLookup& lookup) {
  Reader r(source);
  const json root = r.Root(text);
  // The definition is handed out only after the last step. If one of them throws, the shared_ptr
  // frees what was read so far.
  auto def = std::make_shared<SkeletonDefinition>();
  def->source_ = source;
  // A negative mix is read as 0, which Skeleton takes to mean no blending between clips.
  def->mix_ = std::max(0.0f, r.Number(root, "mix", 0, "skeleton"));
  def->bones_ = r.Bones(root);
  def->slots_ = r.Slots(root, def->bones_);
  def->skins_ = r.Skins(root, def->slots_, lookup);
  def->clips_ = r.Clips(root, def->bones_, def->slots_);
  return def;
}

}  // namespace engine
