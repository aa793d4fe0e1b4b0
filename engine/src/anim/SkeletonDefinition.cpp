#include "engine/anim/SkeletonDefinition.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/BoundedJson.h"
#include "engine/Log.h"
#include "engine/assets/Asset.h"

namespace engine {
namespace {

using nlohmann::json;

class Reader {
 public:
  explicit Reader(const std::string& source) : source_(source) {}

  [[noreturn]] void Fail(const std::string& what) const { throw AssetError(source_ + ": " + what); }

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
  std::string Text(const json& obj, const char* key, const std::string& where, bool required) const {
    if (!obj.contains(key) || obj[key].is_null()) {
      if (required) Fail(where + ": \"" + key + "\" is missing");
      return {};
    }
    if (!obj[key].is_string()) Fail(where + ": \"" + key + "\" must be a string");
    return obj[key].get<std::string>();
  }
  Color ColorOf(const json& obj, const char* key, const std::string& where) const {
    if (!obj.contains(key)) return {};
    const json& c = obj[key];
    if (!c.is_array() || c.size() < 3 || c.size() > 4) Fail(where + ": \"" + key + "\" must be [r, g, b] or [r, g, b, a]");
    for (auto& v : c)
      if (!v.is_number()) Fail(where + ": \"" + key + "\" must hold numbers");
    const std::string at = where + ": \"" + key + "\"";
    return {Float(c[0], at), Float(c[1], at), Float(c[2], at), c.size() == 4 ? Float(c[3], at) : 1.0f};
  }
  const json& Object(const json& parent, const char* key, const std::string& where) const {
    static const json empty = json::object();
    if (!parent.contains(key)) return empty;
    if (!parent[key].is_object()) Fail(where + "\"" + key + "\" must be an object");
    return parent[key];
  }

  // [time, v1 .. vn, "curve"?] with n of `counts`.
  std::vector<SkeletonKey> Keys(const json& list, std::initializer_list<int> counts, const std::string& where, int& width) const {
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
      if (n > 0 && k[n].is_string()) {
        std::string curve = k[n].get<std::string>();
        if (curve == "linear") key.curve = SkeletonCurve::Linear;
        else if (curve == "stepped") key.curve = SkeletonCurve::Stepped;
        else if (curve == "smooth") key.curve = SkeletonCurve::Smooth;
        else Fail(at + ": unknown curve \"" + curve + "\" (linear, stepped or smooth)");
        --n;
      }
      if (std::find(counts.begin(), counts.end(), static_cast<int>(n)) == counts.end()) Fail(at + ": wrong number of values");
      if (width == 0) width = static_cast<int>(n);
      if (static_cast<int>(n) != width) Fail(at + ": every key needs the same number of values");
      for (std::size_t v = 0; v < n; ++v) {
        if (!k[v + 1].is_number()) Fail(at + ": values must be numbers");
        key.values[v] = Float(k[v + 1], at);
      }
      if (!keys.empty() && key.time < keys.back().time) Fail(at + ": keys must be in time order");
      if (key.time < 0) Fail(at + ": times start at 0");
      keys.push_back(key);
    }
    return keys;
  }

 private:
  const std::string& source_;
};

}  // namespace

const SkeletonAttachment* SkeletonSkin::Find(int slot, const std::string& name) const {
  if (slot < 0 || slot >= static_cast<int>(slots.size())) return nullptr;
  for (const auto& a : slots[static_cast<std::size_t>(slot)])
    if (a.name == name) return &a;
  return nullptr;
}

int SkeletonDefinition::FindBone(const std::string& name) const {
  for (std::size_t i = 0; i < bones_.size(); ++i)
    if (bones_[i].name == name) return static_cast<int>(i);
  return -1;
}

int SkeletonDefinition::FindSlot(const std::string& name) const {
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].name == name) return static_cast<int>(i);
  return -1;
}

const SkeletonSkin* SkeletonDefinition::FindSkin(const std::string& name) const {
  for (const auto& s : skins_)
    if (s.name == name) return &s;
  return nullptr;
}

const SkeletonClip* SkeletonDefinition::FindClip(const std::string& name) const {
  for (const auto& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

std::shared_ptr<const SkeletonDefinition> SkeletonDefinition::Parse(const std::string& text, const std::string& source,
                                                                    const SpriteLookup& lookup) {
  Reader r(source);
  json root;
  try {
    root = ParseJson(text);
  } catch (const json::exception& e) {
    r.Fail(std::string("not valid JSON: ") + e.what());
  }
  if (!root.is_object()) r.Fail("must be a JSON object");
  auto def = std::make_shared<SkeletonDefinition>();
  def->source_ = source;
  def->mix_ = std::max(0.0f, r.Number(root, "mix", 0, "skeleton"));

  if (!root.contains("bones") || !root["bones"].is_array() || root["bones"].empty()) r.Fail("\"bones\" must be a non-empty list");
  for (const json& b : root["bones"]) {
    if (!b.is_object()) r.Fail("every bone must be an object");
    SkeletonBone bone;
    bone.name = r.Text(b, "name", "a bone", true);
    std::string where = "bone \"" + bone.name + "\"";
    if (def->FindBone(bone.name) >= 0) r.Fail(where + " is given twice");
    std::string parent = r.Text(b, "parent", where, false);
    if (!parent.empty()) {
      bone.parent = def->FindBone(parent);
      if (bone.parent < 0) r.Fail(where + ": parent \"" + parent + "\" is not a bone listed before it");
    }
    bone.x = r.Number(b, "x", 0, where);
    bone.y = r.Number(b, "y", 0, where);
    bone.rotation = r.Number(b, "rotation", 0, where);
    bone.scaleX = r.Number(b, "scaleX", 1, where);
    bone.scaleY = r.Number(b, "scaleY", 1, where);
    def->bones_.push_back(std::move(bone));
  }

  if (root.contains("slots") && !root["slots"].is_array()) r.Fail("\"slots\" must be a list");
  for (const json& s : root.value("slots", json::array())) {
    if (!s.is_object()) r.Fail("every slot must be an object");
    SkeletonSlot slot;
    slot.name = r.Text(s, "name", "a slot", true);
    std::string where = "slot \"" + slot.name + "\"";
    if (def->FindSlot(slot.name) >= 0) r.Fail(where + " is given twice");
    std::string bone = r.Text(s, "bone", where, true);
    slot.bone = def->FindBone(bone);
    if (slot.bone < 0) r.Fail(where + ": no bone \"" + bone + "\"");
    slot.attachment = r.Text(s, "attachment", where, false);
    slot.color = r.ColorOf(s, "color", where);
    def->slots_.push_back(std::move(slot));
  }

  for (auto& [skinName, slots] : r.Object(root, "skins", "").items()) {
    std::string where = "skin \"" + skinName + "\"";
    if (!slots.is_object()) r.Fail(where + " must be an object of slots");
    SkeletonSkin skin;
    skin.name = skinName;
    skin.slots.resize(def->slots_.size());
    for (auto& [slotName, attachments] : slots.items()) {
      int slot = def->FindSlot(slotName);
      if (slot < 0) r.Fail(where + ": no slot \"" + slotName + "\"");
      if (!attachments.is_object()) r.Fail(where + ", slot \"" + slotName + "\" must be an object of attachments");
      for (auto& [name, a] : attachments.items()) {
        std::string at = where + ", attachment \"" + name + "\"";
        if (!a.is_object()) r.Fail(at + " must be an object");
        SkeletonAttachment att;
        att.name = name;
        if (!a.contains("image") || !a["image"].is_object() || !a["image"].contains("asset") || !a["image"]["asset"].is_string())
          r.Fail(at + ": \"image\" must be {\"asset\": \"Assets/...png\"}");
        att.imagePath = a["image"]["asset"].get<std::string>();
        att.sprite = lookup ? lookup(att.imagePath) : nullptr;
        if (!att.sprite) Log::Warning(source + ": " + at + ": picture \"" + att.imagePath + "\" is in no open bundle");
        att.x = r.Number(a, "x", 0, at);
        att.y = r.Number(a, "y", 0, at);
        att.rotation = r.Number(a, "rotation", 0, at);
        att.scaleX = r.Number(a, "scaleX", 1, at);
        att.scaleY = r.Number(a, "scaleY", 1, at);
        Sprite* sprite = att.sprite.Get();
        float ppu = sprite ? sprite->pixelsPerUnit() : Sprite::kDefaultPixelsPerUnit;
        float scale = Sprite::kDefaultPixelsPerUnit / (ppu > 0 ? ppu : Sprite::kDefaultPixelsPerUnit);
        att.width = r.Number(a, "width", sprite ? sprite->rect().width * scale : 0, at);
        att.height = r.Number(a, "height", sprite ? sprite->rect().height * scale : 0, at);
        if (a.contains("pivot")) {
          const json& p = a["pivot"];
          if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) r.Fail(at + ": \"pivot\" must be [x, y]");
          att.pivot = {r.Float(p[0], at), r.Float(p[1], at)};
        }
        att.color = r.ColorOf(a, "color", at);
        skin.slots[static_cast<std::size_t>(slot)].push_back(std::move(att));
      }
    }
    def->skins_.push_back(std::move(skin));
  }

  for (auto& [clipName, c] : r.Object(root, "animations", "").items()) {
    std::string where = "animation \"" + clipName + "\"";
    if (!c.is_object()) r.Fail(where + " must be an object");
    SkeletonClip clip;
    clip.name = clipName;
    float lastKey = 0;
    for (auto& [boneName, props] : r.Object(c, "bones", where + ": ").items()) {
      int bone = def->FindBone(boneName);
      if (bone < 0) r.Fail(where + ": no bone \"" + boneName + "\"");
      if (!props.is_object()) r.Fail(where + ", bone \"" + boneName + "\" must be an object of timelines");
      for (auto& [prop, keys] : props.items()) {
        std::string at = where + ", bone \"" + boneName + "\" " + prop;
        SkeletonBoneTimeline tl;
        tl.bone = bone;
        int width = 0;
        if (prop == "translate") {
          tl.property = SkeletonBoneTimeline::Property::Translate;
          tl.keys = r.Keys(keys, {2}, at, width);
        } else if (prop == "rotate") {
          tl.property = SkeletonBoneTimeline::Property::Rotate;
          tl.keys = r.Keys(keys, {1}, at, width);
        } else if (prop == "scale") {
          tl.property = SkeletonBoneTimeline::Property::Scale;
          tl.keys = r.Keys(keys, {1, 2}, at, width);
          if (width == 1)
            for (auto& k : tl.keys) k.values[1] = k.values[0];
        } else {
          r.Fail(at + ": unknown timeline (translate, rotate or scale)");
        }
        lastKey = std::max(lastKey, tl.keys.back().time);
        clip.bones.push_back(std::move(tl));
      }
    }
    for (auto& [slotName, props] : r.Object(c, "slots", where + ": ").items()) {
      int slot = def->FindSlot(slotName);
      if (slot < 0) r.Fail(where + ": no slot \"" + slotName + "\"");
      if (!props.is_object()) r.Fail(where + ", slot \"" + slotName + "\" must be an object of timelines");
      SkeletonSlotTimeline tl;
      tl.slot = slot;
      for (auto& [prop, keys] : props.items()) {
        std::string at = where + ", slot \"" + slotName + "\" " + prop;
        if (prop == "attachment") {
          if (!keys.is_array() || keys.empty()) r.Fail(at + ": must be a non-empty list of [time, name]");
          for (const json& k : keys) {
            if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !(k[1].is_string() || k[1].is_null()))
              r.Fail(at + ": keys must be [time, name] (null hides the slot)");
            SkeletonSlotTimeline::AttachmentKey key{r.Float(k[0], at), k[1].is_null() ? std::string() : k[1].get<std::string>()};
            if (!tl.attachments.empty() && key.time < tl.attachments.back().time) r.Fail(at + ": keys must be in time order");
            lastKey = std::max(lastKey, key.time);
            tl.attachments.push_back(std::move(key));
          }
        } else if (prop == "color") {
          int width = 0;
          tl.colors = r.Keys(keys, {3, 4}, at, width);
          if (width == 3)
            for (auto& k : tl.colors) k.values[3] = 1;
          lastKey = std::max(lastKey, tl.colors.back().time);
        } else {
          r.Fail(at + ": unknown timeline (attachment or color)");
        }
      }
      clip.slots.push_back(std::move(tl));
    }
    clip.duration = r.Number(c, "duration", lastKey, where);
    if (clip.duration < 0) r.Fail(where + ": \"duration\" must not be negative");
    def->clips_.push_back(std::move(clip));
  }
  return def;
}

}  // namespace engine
