/*
 * Walks the active root canvases once per Build and turns what they show into quads and polygons
 * in the caller's draw list. Visit hands its State down by value, so the alpha and clipping a
 * parent sets reach its children but not its siblings. DrawGraphic settles clip, placement and
 * disabled tint, then passes on to the drawer for that kind of graphic; particles take their own
 * way from Visit. A Placement maps local units through world units to window pixels, whose y runs
 * downward. Drawing works only inside Build, which sets list_, the target size and the frame
 * number first.
 */
#include "UiDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Texture2D.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SpriteShapeController.h"
#include "ui/UiRegistry.h"

namespace engine::render {

namespace {

// Turns sprite border pixels into local units: with 200 pixels per unit in the sprite, a border of
// 20 pixels becomes 10 units.
constexpr float kReferencePixelsPerUnit = 100;

SDL_Color ToSdl(Color c, float alpha) {
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha)};
}

// The shader is recognised by "Gray" in its name, and an amount of zero or less switches the
// effect off. A graphic without a material keeps its colours.
bool IsGray(const Graphic& graphic) {
  const Material* m = graphic.material.Get();
  return m && m->shader.find("Gray") != std::string::npos && m->GetFloat("_GrayAmount", 1) > 0;
}

// A colour as a disabled widget shows it: its luminance, times the widget's tint.
Color Disabled(Color c, const Color* tint) {
  // No tint means the widget is not disabled and the colour passes unchanged. With one, (1, 0.5,
  // 0) has luminance 0.5925, so a tint of 0.5 in each channel gives about 0.296 in all three. This
  // handles only the colour; the texture is grayed through the gray flag in its key.
  if (!tint) return c;
  const float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  return {l * tint->r, l * tint->g, l * tint->b, c.a * tint->a};
}

// The slot fills the upper 32 bits and the generation the lower ones, so a new object in a reused
// slot does not find the old one's cached text. Slot 2, generation 3 gives 0x200000003.
std::uint64_t Key(ObjectId id) { return (static_cast<std::uint64_t>(id.slot) << 32) | id.generation; }

// A point of a picture: local position and texture coordinate.
struct Corner {
  float x, y, u, v;
};

// Texture coordinates of a drawable sprite's rectangle (sprite rects count rows from the
// bottom).
struct SpriteUv {
  // v counts from the top of the texture, so vTop is the smaller value. The defaults span the
  // whole texture.
  float u0 = 0, u1 = 1, vTop = 0, vBottom = 1;
};

// Divides by the texture's size, so Drawable must have accepted the sprite first. A rect at y 0,
// 64 high, in a texture 256 high gives vTop 0.75 and vBottom 1.
SpriteUv UvOf(const Sprite& sprite) {
  const Texture2D* texture = sprite.texture();
  auto sr = sprite.rect();
  float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
  return {sr.x / tw, (sr.x + sr.width) / tw, 1 - (sr.y + sr.height) / th, 1 - sr.y / th};
}

// The pieces of one picture, in one texture and colour, placed in the window.
class PictureMesh {
 public:
  // Placement and clip are kept by reference and must outlive the mesh.
  PictureMesh(DrawList& list, const UiDrawer::Placement& at, const Clip& clip, TextureKey key, SDL_Color colour)
      : list_(list), at_(at), clip_(clip), key_(key), colour_(colour) {}
  // `a` lower left, `b` upper right.
  void Quad(Corner a, Corner b) const {
    // The corners go round from lower left over upper left and upper right to lower right. The box
    // is upright only in local units; each corner is mapped by itself, so a turned transform turns
    // the quad.
    SDL_Vertex v[4] = {Vertex(a), Vertex({a.x, b.y, a.u, b.v}), Vertex(b), Vertex({b.x, a.y, b.u, a.v})};
    list_.AddQuad(key_, v, clip_);
  }
  void Triangle(const Corner& a, const Corner& b, const Corner& c) const {
    SDL_Vertex v[3] = {Vertex(a), Vertex(b), Vertex(c)};
    list_.AddPolygon(key_, v, 3, clip_);
  }

 private:
  SDL_Vertex Vertex(const Corner& c) const { return SDL_Vertex{at_.Map(c.x, c.y), colour_, {c.u, c.v}}; }

  DrawList& list_;
  const UiDrawer::Placement& at_;
  const Clip& clip_;
  TextureKey key_;
  SDL_Color colour_;
};

// Position and texture coordinate move by the same share, so a partial fill cuts the picture
// instead of squeezing it. The two axes have their own shares: tu 0.25 with tv 1 is a quarter
// across and all the way up.
Corner Lerp(const Corner& a, const Corner& b, float tu, float tv) {
  return Corner{a.x + (b.x - a.x) * tu, a.y + (b.y - a.y) * tv, a.u + (b.u - a.u) * tu, a.v + (b.v - a.v) * tv};
}

// Nine parts: the border keeps its size (in units at the reference pixels per unit),
// shrunk evenly when the rectangle `r` is smaller than both borders.
void DrawSliced(const PictureMesh& mesh, const Sprite& sprite, const RectTransform::Rect& r, const Corner& lo,
                const Corner& hi) {
  const Sprite::Border border = sprite.border();
  const Texture2D* texture = sprite.texture();
  float k = kReferencePixelsPerUnit / sprite.pixelsPerUnit();
  float bl = border.left * k, br = border.right * k, bb = border.bottom * k, bt = border.top * k;
  // Borders of 30 and 10 in a width of 20 are halved to 15 and 5. Their proportion stays, and the
  // middle column is left without width.
  if (bl + br > r.width) {
    float s = r.width / (bl + br);
    bl *= s;
    br *= s;
  }
  if (bb + bt > r.height) {
    float s = r.height / (bb + bt);
    bb *= s;
    bt *= s;
  }
  float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
  float xs[4] = {lo.x, lo.x + bl, hi.x - br, hi.x};
  float ys[4] = {lo.y, lo.y + bb, hi.y - bt, hi.y};
  // The texture is cut at the unshrunk border, so a shrunk corner still shows its whole picture,
  // only smaller. Since v runs downward, the bottom border is subtracted from lo.v and the top one
  // added to hi.v.
  float us[4] = {lo.u, lo.u + border.left / tw, hi.u - border.right / tw, hi.u};
  float vs[4] = {lo.v, lo.v - border.bottom / th, hi.v + border.top / th, hi.v};
  // Columns and rows without extent, such as those of a missing border, are left out.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      if (xs[col + 1] > xs[col] && ys[row + 1] > ys[row])
        mesh.Quad({xs[col], ys[row], us[col], vs[row]}, {xs[col + 1], ys[row + 1], us[col + 1], vs[row + 1]});
}

// The sector the hit test uses: about the centre, from the bottom, through the right
// (mirrored unless clockwise), a fan over the rectangle's edge.
void DrawRadial(const PictureMesh& mesh, const Image& image, float amount, const Corner& lo, const Corner& hi) {
  float full = image.fillMethod == Image::FillMethod::Radial90    ? 90.0f
               : image.fillMethod == Image::FillMethod::Radial180 ? 180.0f
                                                                  : 360.0f;
  float end = full * amount;
  float mirror = image.fillClockwise ? 1.0f : -1.0f;
  // Sends a ray from the centre to the edge of the unit square by scaling its longer component to
  // one half. Clockwise, 0 degrees gives (0.5, 0), the middle of the bottom; 45 gives the lower
  // right corner (1, 0); 90 gives (1, 0.5). Lerp then stretches the square onto the rectangle, so
  // the angles follow the square and not the rectangle's proportions.
  auto edgePoint = [&](float degrees) {
    float a = degrees * std::numbers::pi_v<float> / 180.0f;
    float du = mirror * std::sin(a), dv = -std::cos(a);
    float t = 0.5f / std::max(std::fabs(du), std::fabs(dv));
    return Lerp(lo, hi, 0.5f + du * t, 0.5f + dv * t);
  };
  Corner centre = Lerp(lo, hi, 0.5f, 0.5f);
  float from = 0;
  // For half of a full circle, end is 180 and the pieces run 0 to 45, 45 to 135 and 135 to 180. A
  // piece that spanned a corner would cut it off with a straight line.
  while (from < end) {
    // Up to the next corner of the square (45, 135, ...) so each piece is a triangle.
    float next = std::min(end, std::floor((from + 45) / 90) * 90 + 45);
    // The loop ends only if every step moves forward, so a next that rounding left at or before
    // from is replaced by a step of up to 90 degrees.
    if (next <= from) next = std::min(end, from + 90);
    mesh.Triangle(centre, edgePoint(from), edgePoint(next));
    from = next;
  }
}

}  // namespace

SDL_FPoint UiDrawer::Placement::Map(float x, float y) const {
  Vector3 w = toWorld.Apply({x, y, 0});
  return MapWorld(w.x, w.y);
}

// World y runs up and window rows run down, hence the subtraction from height. With scale 2,
// offsetY 300 and height 600, world y 0 lands on row 300 and y 10 on row 280.
SDL_FPoint UiDrawer::Placement::MapWorld(float x, float y) const {
  return {x * scale + offsetX, height - (y * scale + offsetY)};
}

UiDrawer::Placement UiDrawer::PlacementOf(const Transform& transform) const {
  const Camera& camera = Camera::main();
  float unitsPerPixel = camera.UnitsPerPixel();
  Placement p;
  p.toWorld = transform.LocalToWorld();
  p.scale = 1 / unitsPerPixel;
  p.offsetX = static_cast<float>(width_) / 2 - camera.position.x * p.scale;
  p.offsetY = static_cast<float>(height_) / 2 - camera.position.y * p.scale;
  p.height = static_cast<float>(height_);
  return p;
}

// All four corners are mapped because a rotated rectangle may have any of them outermost. The
// result is the upright box round them: a square with sides of 10 pixels turned by 45 degrees
// gives one about 14.1 wide.
PixelRect UiDrawer::WindowBounds(const RectTransform& rect) const {
  Placement p = PlacementOf(rect);
  auto r = rect.rect();
  SDL_FPoint c[4] = {p.Map(r.x, r.y), p.Map(r.x, r.y + r.height), p.Map(r.x + r.width, r.y + r.height),
                     p.Map(r.x + r.width, r.y)};
  // Starting from a real corner keeps the window's origin from being drawn into the box.
  PixelRect out{c[0].x, c[0].y, c[0].x, c[0].y};
  for (auto& q : c) {
    out.x0 = std::min(out.x0, q.x);
    out.y0 = std::min(out.y0, q.y);
    out.x1 = std::max(out.x1, q.x);
    out.y1 = std::max(out.y1, q.y);
  }
  return out;
}

void UiDrawer::Build(DrawList& list, int width, int height) {
  list.Clear();
  // The list is borrowed for this call and let go at the end.
  list_ = &list;
  disabled_.clear();
  width_ = width;
  height_ = height;
  // Raised before the walk, because DrawText stamps its cache entries with this number and the
  // clean-up below compares against it.
  ++frame_;
  glyphs_.BeginFrame();
  // Canvases are updated before the walk reads rectangles and scale factors.
  Canvas::ForceUpdateCanvases();
  State root;
  // The walk starts with the whole window; masks further down intersect with it and can only
  // narrow it.
  root.clip.inside = {0, 0, static_cast<float>(width), static_cast<float>(height)};
  root.rectMasks = root.clip.inside;
  roots_.clear();
  if (UiRegistry* registry = UiRegistry::Current()) registry->RootCanvasesInDrawOrder(roots_);
  for (Canvas* canvas : roots_) Visit(canvas->gameObject(), root);
  // Drops the layout of each text that DrawText did not stamp this frame, be it destroyed, hidden
  // or fully transparent. Such a text is laid out again when it returns.
  std::erase_if(texts_, [this](const auto& entry) { return entry.second.frame != frame_; });
  list_ = nullptr;
}

// An inactive object ends the walk for its whole branch. The order of the steps matters: group
// alpha and disabled tint come before the object's own graphic, its masks after it, and the
// children last.
void UiDrawer::Visit(const GameObject* object, State state) {
  if (!object->activeInHierarchy()) return;
  // Groups multiply: 0.5 inside 0.5 gives 0.25. A group that ignores its parents starts afresh
  // with its own alpha.
  if (auto* group = object->GetComponent<CanvasGroup>(); group && group->isActiveAndEnabled())
    state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
  auto* rect = object->rectTransform();
  if (auto* widget = object->GetComponent<Selectable>();
      widget && widget->isActiveAndEnabled() && widget->ShowsDisabled())
    if (const Graphic* target = widget->TintedGraphic()) {
      // Noted before the graphic is drawn, since the target may be this object's own. When several
      // disabled widgets tint one graphic, the last one visited decides.
      auto found =
          std::find_if(disabled_.begin(), disabled_.end(), [&](const auto& entry) { return entry.first == target; });
      if (found != disabled_.end()) found->second = widget->disabledColor;
      else disabled_.emplace_back(target, widget->disabledColor);
    }
  if (auto* graphic = object->GetComponent<Graphic>(); graphic && rect) DrawGraphic(*graphic, state);
  if (auto* particles = object->GetComponent<ParticleSystem>(); particles && particles->isActiveAndEnabled())
    DrawParticles(*particles, state);
  if (rect) {
    // What the masks here do to the children.
    if (auto* m = object->GetComponent<RectMask2D>(); m && m->isActiveAndEnabled()) {
      PixelRect bounds = WindowBounds(*rect);
      state.clip.inside = state.clip.inside.Intersect(bounds);
      // Kept apart from clip.inside, which Mask components narrow too, because a draw-outside
      // graphic obeys the rectangle masks alone.
      state.rectMasks = state.rectMasks.Intersect(bounds);
    }
    if (auto* m = object->GetComponent<Mask>(); m && m->isActiveAndEnabled()) {
      auto* shape = object->GetComponent<Graphic>();
      // Without a graphic a mask shows nothing at all.
      PixelRect bounds = shape && shape->isActiveAndEnabled() ? WindowBounds(*rect) : PixelRect{};
      // An empty bounds leaves the children nothing to be drawn in. The same rectangle becomes a
      // hole for draw-outside graphics, up to kMaxHoles; masks beyond that number still narrow the
      // clip.
      state.clip.inside = state.clip.inside.Intersect(bounds);
      if (state.clip.holeCount < Clip::kMaxHoles)
        state.clip.holes[static_cast<std::size_t>(state.clip.holeCount++)] = bounds;
      // An image with an outline clips to that shape (holes stay rectangles).
      if (auto* image = dynamic_cast<const Image*>(shape); image && image->isActiveAndEnabled() && image->HasOutline())
        state.clip.shape = AddOutlineShape(*image);
    }
  }
  for (auto& child : object->children()) Visit(child.get(), state);
}

// Needs an image with an active sprite and an outline, which Visit checks. The shape is started
// first, the pieces follow, and the returned index goes into Clip::shape. Each piece must fit the
// buffer of kMaxOutlinePoints points.
int UiDrawer::AddOutlineShape(const Image& image) {
  Placement at = PlacementOf(*image.rectTransform());
  int shape = list_->StartClipShape();
  std::array<SDL_FPoint, Sprite::kMaxOutlinePoints> points;
  for (const auto& piece : image.activeSprite()->outline()) {
    int n = 0;
    for (Vector2 p : piece) {
      Vector2 local = image.OutlineToLocal(p);
      points[static_cast<std::size_t>(n++)] = at.Map(local.x, local.y);
    }
    list_->AddClipPiece(points.data(), n);
  }
  return shape;
}

// The pointer leads into disabled_ and holds until the list next changes. DrawGraphic uses it up
// before Visit goes on to another object.
const Color* UiDrawer::DisabledTint(const Graphic& graphic) const {
  auto found =
      std::find_if(disabled_.begin(), disabled_.end(), [&](const auto& entry) { return entry.first == &graphic; });
  return found == disabled_.end() ? nullptr : &found->second;
}

void UiDrawer::DrawGraphic(Graphic& graphic, const State& state) {
  if (!graphic.isActiveAndEnabled()) return;
  // The mask hides only its own picture here; Visit still clips the children to it.
  if (auto* m = graphic.GetComponent<Mask>(); m && m->isActiveAndEnabled() && !m->showMaskGraphic) return;
  float alpha = state.alpha;
  if (graphic.color.a * alpha <= 0) return;
  // Holes are the masks' own areas: a normal graphic keeps inside them, a draw-outside one
  // keeps out of them (and inside the rectangle masks only).
  Clip clip;
  if (graphic.drawOutsideMask) {
    clip = state.clip;
    clip.inside = state.rectMasks;
    clip.shape = -1;
  } else {
    // The holes are deliberately not copied, as they would cut out the very area this graphic
    // belongs in.
    clip.inside = state.clip.inside;
    clip.shape = state.clip.shape;
  }
  Placement at = PlacementOf(*graphic.rectTransform());
  const Color* tint = DisabledTint(graphic);
  if (auto* image = dynamic_cast<Image*>(&graphic)) {
    DrawImage(*image, at, clip, ToSdl(Disabled(graphic.color, tint), alpha), tint || IsGray(*image));
  } else if (auto* text = dynamic_cast<Text*>(&graphic)) {
    DrawText(*text, at, clip, alpha, tint);
  } else if (auto* skeleton = dynamic_cast<Skeleton*>(&graphic)) {
    DrawSkeleton(*skeleton, at, clip, alpha, tint);
  } else if (auto* shape = dynamic_cast<SpriteShapeController*>(&graphic)) {
    DrawShape(*shape, at, clip, alpha);
  } else {
    // Any other graphic paints its rectangle in its colour.
    auto r = graphic.rectTransform()->rect();
    SDL_Color c = ToSdl(Disabled(graphic.color, tint), alpha);
    SDL_FPoint p[4] = {at.Map(r.x, r.y), at.Map(r.x, r.y + r.height), at.Map(r.x + r.width, r.y + r.height),
                       at.Map(r.x + r.width, r.y)};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {p[i], c, {0, 0}};
    // A default key names no picture, so the texture coordinates can stay zero.
    list_->AddQuad({}, v, clip);
  }
}

// The size test protects the divisions in UvOf. The sprite itself must not be null.
bool UiDrawer::Drawable(const Sprite* sprite) {
  const Texture2D* texture = sprite->texture();
  if (texture && texture->width() > 0 && texture->height() > 0) return true;
  // The insertion succeeds only the first time, so a name is logged once and not every frame.
  // Sprites that share a name share the warning.
  if (undrawable_.insert(sprite->name()).second)
    Log::Warning("renderer: the picture \"" + sprite->name() +
                 "\" cannot be drawn (it did not decode or was unloaded)");
  return false;
}

void UiDrawer::DrawImage(Image& image, const Placement& at, const Clip& clip, SDL_Color colour, bool gray) {
  auto r = image.rectTransform()->rect();
  if (r.width <= 0 || r.height <= 0) return;
  Sprite* sprite = image.activeSprite();
  TextureKey key;
  SpriteUv uv;  // no sprite: the whole (blank) picture
  Sprite::Border border;
  if (sprite) {
    if (!Drawable(sprite)) return;
    uv = UvOf(*sprite);
    key = {TextureKey::Kind::Picture, sprite->texture()->Id(), gray, 0};
    border = sprite->border();
    r = image.DrawnRect();
  }
  const PictureMesh mesh(*list_, at, clip, key, colour);
  // The lower corner takes vBottom and the upper one vTop, which keeps the picture upright
  // although v runs downward.
  const Corner lo{r.x, r.y, uv.u0, uv.vBottom}, hi{r.x + r.width, r.y + r.height, uv.u1, uv.vTop};

  // A tiled image with a border is drawn in nine parts like a sliced one. Without a border, both
  // end as one plain quad below.
  bool sliced = (image.type == Image::Type::Sliced || image.type == Image::Type::Tiled) && sprite && !border.empty();
  if (sliced) {
    DrawSliced(mesh, *sprite, r, lo, hi);
    return;
  }
  float amount = image.fillAmount();
  // A full fill looks the same for every method, so it needs just one quad.
  if (image.type != Image::Type::Filled || amount >= 1) {
    mesh.Quad(lo, hi);
    return;
  }
  if (amount <= 0) return;
  switch (image.fillMethod) {
    case Image::FillMethod::Horizontal:
      // Origin 0 keeps the left part, any other the right: an amount of 0.25 on a width of 200
      // leaves 50 units at that side.
      if (image.fillOrigin == 0) mesh.Quad(lo, Lerp(lo, hi, amount, 1));
      else mesh.Quad(Lerp(lo, hi, 1 - amount, 0), hi);
      return;
    case Image::FillMethod::Vertical:
      // Origin 0 fills from the bottom, any other from the top.
      if (image.fillOrigin == 0) mesh.Quad(lo, Lerp(lo, hi, 1, amount));
      else mesh.Quad(Lerp(lo, hi, 0, 1 - amount), hi);
      return;
    default: DrawRadial(mesh, image, amount, lo, hi); return;
  }
}

void UiDrawer::DrawSkeleton(const Skeleton& skeleton, const Placement& at, const Clip& clip, float alpha,
                            const Color* tint) {
  skeleton.CollectDrawItems(skeletonItems_);
  bool gray = tint || IsGray(skeleton);
  for (const SkeletonDrawItem& item : skeletonItems_) {
    if (!Drawable(item.sprite)) continue;
    const Texture2D* texture = item.sprite->texture();
    const auto [u0, u1, vTop, vBottom] = UvOf(*item.sprite);
    SDL_Color c = ToSdl(Disabled(item.color, tint), alpha);
    // Each item is a unit square that its matrix places in the skeleton's local space; Map then
    // takes it to the window.
    auto corner = [&](float x, float y, float u, float v) {
      Vector3 local = item.matrix.Apply({x, y, 0});
      return SDL_Vertex{at.Map(local.x, local.y), c, {u, v}};
    };
    SDL_Vertex v[4] = {corner(0, 0, u0, vBottom), corner(0, 1, u0, vTop), corner(1, 1, u1, vTop),
                       corner(1, 0, u1, vBottom)};
    list_->AddQuad({TextureKey::Kind::Picture, texture->Id(), gray, 0}, v, clip);
  }
}

void UiDrawer::DrawShape(const SpriteShapeController& shape, const Placement& at, const Clip& clip, float alpha) {
  shape.FillTriangles(shapeTriangles_);
  SDL_Color c = ToSdl(shape.color, alpha);
  // Three points in a row make a triangle. Testing i + 2 leaves out an incomplete rest and, unlike
  // size() - 2, cannot wrap round on an empty list.
  for (std::size_t i = 0; i + 2 < shapeTriangles_.size(); i += 3) {
    SDL_Vertex v[3];
    for (std::size_t k = 0; k < 3; ++k) v[k] = {at.Map(shapeTriangles_[i + k].x, shapeTriangles_[i + k].y), c, {0, 0}};
    list_->AddPolygon({}, v, 3, clip);
  }
}

void UiDrawer::DrawParticles(const ParticleSystem& system, const State& state) {
  if (system.particles().empty() || system.sprites.empty()) return;
  Placement at = PlacementOf(*system.transform());
  Clip clip;
  clip.inside = state.clip.inside;
  for (const ParticleSystem::Particle& p : system.particles()) {
    // p.sprite must be a valid index into the system's sprites; an empty reference there is
    // skipped below.
    const Sprite* sprite = system.sprites[static_cast<std::size_t>(p.sprite)].Get();
    float alpha = system.FadeAt(p) * state.alpha;
    if (!sprite || alpha * system.color.a <= 0 || !Drawable(sprite)) continue;
    const Texture2D* texture = sprite->texture();
    const auto [u0, u1, vTop, vBottom] = UvOf(*sprite);
    // A square of the particle's size about its centre, turned by its rotation.
    float half = system.SizeAt(p) / 2;
    float a = p.rotation * std::numbers::pi_v<float> / 180;
    // The half size is already in c and s, so the corners are just plus or minus 1. With size 2
    // and rotation 90, corner (1, 1) lands at (-1, 1) from the centre.
    float c = std::cos(a) * half, s = std::sin(a) * half;
    SDL_Color colour = ToSdl(system.color, alpha);
    // Particle positions are world units, so MapWorld is used and the system's own transform is
    // not applied.
    auto corner = [&](float x, float y, float u, float v) {
      return SDL_Vertex{at.MapWorld(p.position.x + x * c - y * s, p.position.y + x * s + y * c), colour, {u, v}};
    };
    SDL_Vertex v[4] = {corner(-1, -1, u0, vBottom), corner(-1, 1, u0, vTop), corner(1, 1, u1, vTop),
                       corner(1, -1, u1, vBottom)};
    list_->AddQuad({TextureKey::Kind::Picture, texture->Id(), false, 0}, v, clip);
  }
}

void UiDrawer::DrawText(Text& text, const Placement& at, const Clip& clip, float alpha, const Color* tint) {
  if (!glyphs_.hasFont()) return;
  Canvas* canvas = text.canvas();
  float ppu = canvas ? canvas->scaleFactor() : 1;
  auto r = text.rectTransform()->rect();
  // A text seen for the first time gets an empty entry whose metrics pointer is null, so the
  // comparison below fails and the mesh is built.
  CachedText& cached = texts_[Key(text.Id())];
  cached.frame = frame_;
  const void* metrics = &FontMetrics::Current();
  // Whatever changes the layout must be both compared here and stored below, or the old mesh stays
  // on screen. Alpha and tint are absent because they are applied to each glyph on drawing, so a
  // fade costs no new layout.
  bool same = cached.metrics == metrics && cached.text == text.text && cached.fontSize == text.fontSize &&
              cached.bestFit == text.resizeTextForBestFit && cached.minSize == text.resizeTextMinSize &&
              cached.maxSize == text.resizeTextMaxSize && cached.richText == text.richText &&
              cached.alignment == static_cast<int>(text.alignment) &&
              cached.horizontal == static_cast<int>(text.horizontalOverflow) &&
              cached.vertical == static_cast<int>(text.verticalOverflow) && cached.lineSpacing == text.lineSpacing &&
              cached.width == r.width && cached.height == r.height && cached.pixelsPerUnit == ppu &&
              cached.color == text.color;
  if (!same) {
    cached.metrics = metrics;
    cached.text = text.text;
    cached.fontSize = text.fontSize;
    cached.bestFit = text.resizeTextForBestFit;
    cached.minSize = text.resizeTextMinSize;
    cached.maxSize = text.resizeTextMaxSize;
    cached.richText = text.richText;
    cached.alignment = static_cast<int>(text.alignment);
    cached.horizontal = static_cast<int>(text.horizontalOverflow);
    cached.vertical = static_cast<int>(text.verticalOverflow);
    cached.lineSpacing = text.lineSpacing;
    cached.width = r.width;
    cached.height = r.height;
    cached.pixelsPerUnit = ppu;
    cached.color = text.color;
    text.PopulateMesh(ppu, cached.mesh);
  }
  const Text::Mesh& mesh = cached.mesh;
  if (mesh.glyphs.empty() || mesh.pixelSize <= 0) return;
  int pixelSize = std::max(1, static_cast<int>(std::lround(mesh.pixelSize)));
  // Glyphs are fetched at a whole pixel size and scaled back to the measured one. A size of 20.4
  // uses glyphs of 20; with ppu 2, k is 20.4 / 20 / 2 = 0.51 units per glyph pixel.
  float k = mesh.pixelSize / static_cast<float>(pixelSize) / ppu;  // glyph pixels to units
  constexpr float page = GlyphAtlas::kPageSize;
  for (const Text::Glyph& g : mesh.glyphs) {
    const GlyphAtlas::Entry& e = glyphs_.Get(g.character, pixelSize);
    if (e.page < 0) continue;
    // left and top are measured from the glyph's origin, top upward. With k 0.5, top 15 and height
    // 18, the quad reaches from 1.5 below the origin to 7.5 above it.
    float x0 = g.origin.x + static_cast<float>(e.left) * k, x1 = x0 + static_cast<float>(e.width) * k;
    float y1 = g.origin.y + static_cast<float>(e.top) * k, y0 = y1 - static_cast<float>(e.height) * k;
    float u0 = static_cast<float>(e.x) / page, u1 = static_cast<float>(e.x + e.width) / page;
    float v0 = static_cast<float>(e.y) / page, v1 = static_cast<float>(e.y + e.height) / page;
    SDL_Color c = ToSdl(Disabled(g.color, tint), alpha);
    // Page rows count downward, so the lower edge y0 takes v1 and the upper edge y1 takes v0.
    SDL_Vertex v[4] = {{at.Map(x0, y0), c, {u0, v1}},
                       {at.Map(x0, y1), c, {u0, v0}},
                       {at.Map(x1, y1), c, {u1, v0}},
                       {at.Map(x1, y0), c, {u1, v1}}};
    list_->AddQuad({TextureKey::Kind::Glyphs, {}, false, e.page}, v, clip);
  }
}

}  // namespace engine::render
