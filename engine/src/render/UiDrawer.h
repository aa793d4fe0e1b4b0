#pragma once
// Turns the UI as it stands into a draw list: every active root canvas in sorting order,
// each tree in hierarchy order (parents under their children, later siblings on top);
// images with their sprite, colour, canvas-group alpha, image type and fill; texts as glyph
// quads on the measured lines; masks as clipping; transforms as they place each rectangle.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "DrawList.h"
#include "GlyphAtlas.h"
#include "engine/Transform.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
class Graphic;
class Image;
class ParticleSystem;
class Skeleton;
class SpriteShapeController;
class Sprite;
}  // namespace engine

namespace engine::render {

class UiDrawer {
 public:
  explicit UiDrawer(GlyphAtlas& glyphs) : glyphs_(glyphs) {}

  // The frame for a target of width x height pixels.
  void Build(DrawList& list, int width, int height);

  // Local rectangle units to window pixels.
  struct Placement {
    Affine2D toWorld;
    float scale = 1, offsetX = 0, offsetY = 0, height = 0;  // world to window
    SDL_FPoint Map(float x, float y) const;
    SDL_FPoint MapWorld(float x, float y) const;
  };

 private:
  struct State {
    Clip clip;            // for graphics drawn inside their masks
    PixelRect rectMasks;  // the RectMask2D part only, for draw-outside graphics
    float alpha = 1;      // canvas groups above
  };

  void Visit(const GameObject* object, State state);
  void DrawGraphic(Graphic& graphic, const State& state);
  // The disabled look of the widget whose graphic this is, or null.
  const Color* DisabledTint(const Graphic& graphic) const;
  // The image's outline as a clip shape of the draw list, in window pixels.
  int AddOutlineShape(const Image& image);
  void DrawImage(Image& image, const Placement& at, const Clip& clip, SDL_Color colour, bool gray);
  void DrawText(Text& text, const Placement& at, const Clip& clip, float alpha, const Color* tint);
  void DrawSkeleton(const Skeleton& skeleton, const Placement& at, const Clip& clip, float alpha, const Color* tint);
  void DrawShape(const SpriteShapeController& shape, const Placement& at, const Clip& clip, float alpha);
  void DrawParticles(const ParticleSystem& particles, const State& state);
  Placement PlacementOf(const Transform& transform) const;
  PixelRect WindowBounds(const RectTransform& rect) const;
  bool Drawable(const Sprite* sprite);

  GlyphAtlas& glyphs_;
  DrawList* list_ = nullptr;
  int width_ = 0, height_ = 0;
  std::uint64_t frame_ = 0;
  struct CachedText {
    std::string text;
    int fontSize = 0, minSize = 0, maxSize = 0;
    bool bestFit = false, richText = true;
    int alignment = 0, horizontal = 0, vertical = 0;
    float lineSpacing = 0, width = 0, height = 0, pixelsPerUnit = 0;
    Color color;
    const void* metrics = nullptr;
    std::uint64_t frame = 0;  // entries of texts not drawn this frame are dropped
    Text::Mesh mesh;
  };
  std::unordered_map<std::uint64_t, CachedText> texts_;
  std::unordered_set<std::string> undrawable_;
  std::vector<SkeletonDrawItem> skeletonItems_;
  std::vector<Canvas*> roots_;           // this frame's root canvases, kept so drawing allocates nothing
  std::vector<Vector2> shapeTriangles_;  // sprites already logged as undrawable
  // The graphics of widgets that take no taps this frame, with their widget's tint: a few,
  // in a list that keeps its room from frame to frame (a map allocates each entry anew).
  std::vector<std::pair<const Graphic*, Color>> disabled_;
};

}  // namespace engine::render
