#pragma once
// A sprite drawn in a rectangle: colour and alpha, fill amount (clamped to [0, 1]) with its
// fill method and origin, native size, material, override sprite, raycast target.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/assets/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  Image() { LeaveOutOfFrameWalks(typeid(Image)); }
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom/bottom-left, ...
  int fillOrigin = 0;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  bool fillClockwise = true;
  bool preserveAspect = false;

  Handle<Sprite> sprite;
  // Shown instead of `sprite` while set.
  Handle<Sprite> overrideSprite;
  Sprite* activeSprite() const { return overrideSprite ? overrideSprite.Get() : sprite.Get(); }

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

  // The sprite's pixel size (at the reference 100 pixels per unit); nothing without a sprite.
  void SetNativeSize();
  Vector2 PreferredSize() const override;

  // A filled image paints only its filled part.
  bool DrawsAt(Vector2 screen) const override;

  // The part of the rectangle the picture is drawn over: all of it, or the part that
  // preserveAspect fits (simple and filled images).
  RectTransform::Rect DrawnRect() const;
  // A simple image of a sprite with an outline: its shape is that outline, not its rectangle.
  bool HasOutline() const;
  // Outline point (sprite pixels) to local units.
  Vector2 OutlineToLocal(Vector2 spritePoint) const;
  // Only inside the outline, for images that have one.
  bool IsRaycastLocationValid(Vector2 screen) const override;

  static void Register(class ComponentRegistry& registry);
  // Registers an image type that differs from Image only in how it draws (a game's hole
  // image), under `name` with every Image field.
  template <class T>
  static void RegisterKind(class ComponentRegistry& registry, const std::string& name) {
    static_assert(std::is_base_of_v<Image, T>, "image kinds derive from Image");
    RegisterKind(registry, name, typeid(T), [] { return std::unique_ptr<Component>(new T()); });
  }
  static void RegisterKind(class ComponentRegistry& registry, const std::string& name, std::type_index type,
                           std::function<std::unique_ptr<Component>()> factory);

 private:
  bool InFilledPart(Vector2 local) const;
  float fillAmount_ = 1;
};

}  // namespace engine
