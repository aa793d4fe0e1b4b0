/*
 * Measures and places UI children in rows, columns and grids, one axis at a time (0 is horizontal,
 * 1 is vertical). LayoutUtility gives the minimum, preferred and flexible size of an object from
 * its LayoutElement, its group or its graphics, and groups ask it in turn about their children, so
 * measuring recurses down the tree. The groups' SetLayout then writes anchors, sizes and positions
 * through SetChildAlongAxis. ForceRebuildLayoutImmediate runs the whole tree for widths and then
 * for heights; AppendChildLayout and CloseLeadingGap update a fitted column without a full
 * rebuild.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {
// A disabled element counts as none, so callers need only test for null.
LayoutElement* ElementOf(const GameObject* go) {
  auto* e = go->GetComponent<LayoutElement>();
  return e && e->isActiveAndEnabled() ? e : nullptr;
}
LayoutGroup* GroupOf(const GameObject* go) {
  auto* g = go->GetComponent<LayoutGroup>();
  return g && g->isActiveAndEnabled() ? g : nullptr;
}
float Get(const LayoutElement* e, int axis, float LayoutElement::*w, float LayoutElement::*h) {
  // A negative value means "not set" and sends the callers on to the measured content or to zero.
  return e ? (axis == 0 ? e->*w : e->*h) : -1;
}
// What the content measures: the group's measure, else the graphic's preferred size.
float ContentSize(const RectTransform* rect, int axis, bool preferred) {
  const GameObject* go = rect->gameObject();
  // An active group decides alone; the object's graphics are not asked, even when the group
  // measures 0.
  if (auto* g = GroupOf(go)) return preferred ? g->PreferredSize(axis) : g->MinSize(axis);
  if (!preferred) return 0;
  for (auto* graphic : go->GetComponents<Graphic>())
    if (graphic->isActiveAndEnabled()) {
      Vector2 s = graphic->PreferredSize();
      float v = axis == 0 ? s.x : s.y;
      // A negative preferred size means this graphic has no opinion, so the next one is asked.
      // Zero is a real answer and ends the search.
      if (v >= 0) return v;
    }
  return 0;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
  float own = Get(ElementOf(rect->gameObject()), axis, &LayoutElement::minWidth, &LayoutElement::minHeight);
  return own >= 0 ? own : ContentSize(rect, axis, false);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  const LayoutElement* e = ElementOf(rect->gameObject());
  float own = Get(e, axis, &LayoutElement::preferredWidth, &LayoutElement::preferredHeight);
  float v = own >= 0 ? own : ContentSize(rect, axis, true);
  // Preferred is never below minimum: with a preferred width of 30 and a minimum of 50 the result
  // is 50. SetLayout relies on this order when it interpolates between the two.
  return std::max(v, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  float own = Get(ElementOf(rect->gameObject()), axis, &LayoutElement::flexibleWidth, &LayoutElement::flexibleHeight);
  return own >= 0 ? own : 0;
}

// ---- LayoutGroup --------------------------------------------------------------------------

RectTransform* LayoutGroup::Rect() const { return gameObject()->rectTransform(); }

bool LayoutGroup::TakesPart(const GameObject* child) {
  if (!child->activeInHierarchy() || child->IsDestroyed() || !child->rectTransform()) return false;
  auto* e = ElementOf(child);
  return !(e && e->ignoreLayout);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (auto& child : gameObject()->children())
    if (TakesPart(child.get())) out.push_back(child->rectTransform());
  return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  int a = static_cast<int>(childAlignment);
  // The alignment counts row by row through a 3x3 table. The value 5 gives 5 % 3 = 2, so 1
  // (right), and 5 / 3 = 1, so 0.5 (middle); the integer division is intended.
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;  // 0 left/top, 0.5 centre, 1 right/bottom
}

// pos is the distance from the group's left or top edge to the child's near edge. Only the given
// axis is changed, so the other axis keeps what an earlier pass wrote.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, bool setSize) {
  Vector2 amin = child->anchorMin(), amax = child->anchorMax();
  // Top-left anchors: positions count from the group's left and top edges.
  if (axis == 0) {
    amin.x = amax.x = 0;
  } else {
    amin.y = amax.y = 1;
  }
  child->SetAnchorMin(amin);
  child->SetAnchorMax(amax);
  Vector2 sd = child->sizeDelta();
  if (setSize) (axis == 0 ? sd.x : sd.y) = size;
  child->SetSizeDelta(sd);
  // Read after the optional write above, so the position below is based on the size the child ends
  // up with.
  float s = axis == 0 ? sd.x : sd.y;
  Vector2 p = child->anchoredPosition();
  Vector3 scale = child->localScale();
  float sc = axis == 0 ? scale.x : scale.y;
  // The anchored position is that of the pivot, so the scaled part of the child before the pivot
  // is added. At pos 10, size 100, pivot 0.5 and scale 1, x is 60. Vertically y grows upwards, so
  // a height of 40 at pos 10 gives y = -30.
  if (axis == 0) p.x = pos + s * child->pivot().x * sc;
  else p.y = -pos - s * (1 - child->pivot().y) * sc;
  child->SetAnchoredPosition(p);
}

// ---- horizontal and vertical --------------------------------------------------------------

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  if (control) {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  } else {
    Vector2 s = child->sizeDelta();
    // A child whose size is not controlled keeps its own, which serves as both minimum and
    // preferred, so no interpolation can change it.
    min = preferred = axis == 0 ? s.x : s.y;
    flexible = 0;
  }
  // Forced expansion gives each child a share of at least 1, but keeps a larger share it already
  // has.
  if (expand) flexible = std::max(flexible, 1.0f);
}

// Along the layout axis sizes add up with spacing; across it the largest child wins.
float HorizontalOrVerticalLayoutGroup::TotalSize(int axis, bool preferred) const {
  auto children = LayoutChildren();
  // True when the axis is the one the children are lined up on: vertical for a column, horizontal
  // for a row.
  bool along = (axis == 1) == vertical_;
  float pad =
      axis == 0 ? static_cast<float>(padding.left + padding.right) : static_cast<float>(padding.top + padding.bottom);
  float total = 0;
  for (auto* c : children) {
    float mn, pr, fl;
    ChildSizes(c, axis, mn, pr, fl);
    float size = preferred ? pr : mn;
    total = along ? total + size : std::max(total, size);
  }
  // Three children of 50 with spacing 10 and padding 5 on both sides measure 180 along the axis
  // and 60 across it.
  if (along && !children.empty()) total += spacing * static_cast<float>(children.size() - 1);
  return total + pad;
}

float HorizontalOrVerticalLayoutGroup::MinSize(int axis) const { return TotalSize(axis, false); }
float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const { return TotalSize(axis, true); }

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
  auto children = LayoutChildren();
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  bool along = (axis == 1) == vertical_;
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  auto r = Rect()->rect();
  float size = axis == 0 ? r.width : r.height;
  float padStart = axis == 0 ? static_cast<float>(padding.left) : static_cast<float>(padding.top);
  float padTotal =
      axis == 0 ? static_cast<float>(padding.left + padding.right) : static_cast<float>(padding.top + padding.bottom);
  float inner = size - padTotal;
  float align = AlignmentOnAxis(axis);
  if (!along) {
    for (auto* c : children) PlaceAcross(c, axis, inner, padStart);
    return;
  }
  float minTotal = MinSize(axis), prefTotal = PreferredSize(axis);
  float flexTotal = 0;
  for (auto* c : children) {
    float mn, pr, fl;
    ChildSizes(c, axis, mn, pr, fl);
    flexTotal += fl;
  }
  // Between min and preferred: interpolate; above preferred: share the rest by flexibility.
  float lerp = prefTotal > minTotal ? std::clamp((size - minTotal) / (prefTotal - minTotal), 0.0f, 1.0f) : 1;
  // The room left over for one unit of flexibility: size 300, preferred 200 and a flexible total
  // of 2 give 50, so a child with a share of 1 grows by 50.
  float extra = size > prefTotal && flexTotal > 0 && control ? (size - prefTotal) / flexTotal : 0;
  float pos = padStart;
  // When the spare room is shared out the children fill the group and start at the padding.
  // Otherwise the sizes they will take are added up first, and the difference to inner is split by
  // the alignment.
  if (!(control && flexTotal > 0 && size > prefTotal)) {
    float used = 0;
    for (auto* c : children) {
      float mn, pr, fl;
      ChildSizes(c, axis, mn, pr, fl);
      Vector3 scale = c->localScale();
      used += (control ? mn + (pr - mn) * lerp : pr) * (axis == 0 ? scale.x : scale.y);
    }
    if (!children.empty()) used += spacing * static_cast<float>(children.size() - 1);
    pos += (inner - used) * align;
  }
  for (auto* c : children) {
    float mn, pr, fl;
    ChildSizes(c, axis, mn, pr, fl);
    float s = control ? mn + (pr - mn) * lerp + fl * extra : pr;
    SetChildAlongAxis(c, axis, pos, s, control);
    Vector3 scale = c->localScale();
    // The step uses the scaled size, since that is the room the child covers, while the size
    // written above is unscaled.
    pos += s * (axis == 0 ? scale.x : scale.y) + spacing;
  }
}

void HorizontalOrVerticalLayoutGroup::PlaceAcross(RectTransform* c, int axis, float inner, float padStart) const {
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  float mn, pr, fl;
  ChildSizes(c, axis, mn, pr, fl);
  // A controlled child fills the room when flexible, else takes up to its preferred size.
  float s = control ? std::clamp(inner, mn, std::max(mn, fl > 0 ? inner : pr)) : pr;
  Vector3 scale = c->localScale();
  float sc = axis == 0 ? scale.x : scale.y;
  SetChildAlongAxis(c, axis, padStart + (inner - s * sc) * AlignmentOnAxis(axis), s, control);
}

// At its preferred height the column has no room to share out: every child gets its
// preferred height, one under the other from the top padding, whatever the alignment.
bool HorizontalOrVerticalLayoutGroup::IsFittedColumn() const {
  if (!vertical_ || reverseArrangement || !isActiveAndEnabled()) return false;
  auto* fitter = GetComponent<ContentSizeFitter>();
  return fitter && fitter->isActiveAndEnabled() && fitter->verticalFit == ContentSizeFitter::FitMode::PreferredSize;
}

namespace {
// Where a child placed by SetChildAlongAxis on the vertical axis starts, from the top edge.
float TopOf(const RectTransform* c) {
  // Solves the vertical formula of SetChildAlongAxis for pos: y = -30, height 40, pivot 0.5 and
  // scale 1 give 10. It holds only for children with top anchors, and must follow any change to
  // that formula.
  return -c->anchoredPosition().y - c->sizeDelta().y * (1 - c->pivot().y) * c->localScale().y;
}
}  // namespace

// Places one child and resizes the column without measuring the other children again. False means
// nothing was touched and the short way does not apply; earlier siblings must already be laid out,
// as their positions are taken as they are.
bool HorizontalOrVerticalLayoutGroup::AppendChildLayout(RectTransform* child) {
  GameObject* go = gameObject();
  if (!child || !IsFittedColumn() || child->gameObject()->parent() != go) return false;
  // A child that takes no part leaves the column as it is, so the work counts as done.
  if (!TakesPart(child->gameObject())) return true;
  auto r = Rect()->rect();
  PlaceAcross(child, 0, r.width - static_cast<float>(padding.left + padding.right), static_cast<float>(padding.left));
  // Below the nearest earlier child that takes part.
  float pos = static_cast<float>(padding.top);
  for (int i = child->gameObject()->GetSiblingIndex() - 1; i >= 0; --i) {
    GameObject* before = go->GetChild(i);
    if (!TakesPart(before)) continue;
    const RectTransform* b = before->rectTransform();
    // A sibling starting at 10 with height 40, and spacing 5, puts the new child at 55.
    pos = TopOf(b) + b->sizeDelta().y * b->localScale().y + spacing;
    break;
  }
  float mn, pr, fl;
  ChildSizes(child, 1, mn, pr, fl);
  SetChildAlongAxis(child, 1, pos, pr, childControlHeight);
  // The new child is taken as the last one, so its lower edge and the bottom padding give the
  // column's height.
  float height = pos + child->sizeDelta().y * child->localScale().y + static_cast<float>(padding.bottom);
  Rect()->SetSizeWithCurrentAnchors(false, height);
  return true;
}

// Closes the space left when children at the top are gone. Children are not measured, so a child
// whose content has changed keeps its old height until a rebuild.
bool HorizontalOrVerticalLayoutGroup::CloseLeadingGap() {
  if (!IsFittedColumn()) return false;
  // Placed again from the top with the heights they have, as a rebuild would place them
  // (shifting by the gap instead would let rounding creep in over a long session).
  float pos = static_cast<float>(padding.top), end = pos;
  for (auto* c : LayoutChildren()) {
    SetChildAlongAxis(c, 1, pos, c->sizeDelta().y, false);
    end = pos + c->sizeDelta().y * c->localScale().y;
    pos = end + spacing;
  }
  Rect()->SetSizeWithCurrentAnchors(false, end + static_cast<float>(padding.bottom));
  return true;
}

// ---- grid ---------------------------------------------------------------------------------

void GridLayoutGroup::CellCounts(int& columns, int& rows) const {
  int n = static_cast<int>(LayoutChildren().size());
  int count = std::max(1, constraintCount);
  if (constraint == Constraint::FixedColumnCount) {
    columns = count;
    // Division rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    rows = (n + columns - 1) / columns;
  } else if (constraint == Constraint::FixedRowCount) {
    rows = count;
    columns = (n + rows - 1) / rows;
  } else {
    float width = Rect()->rect().width - static_cast<float>(padding.left + padding.right);
    // A row of c cells has c - 1 gaps, so one spacing is added to the width before dividing. Width
    // 320, cells of 100 and spacing 10 give 330 / 110 = 3. The small addition keeps an exact fit
    // from being rounded down to one column fewer.
    columns = cellSize.x + spacing.x > 0
                  ? static_cast<int>(std::floor((width + spacing.x + 1e-3f) / (cellSize.x + spacing.x)))
                  : 1;
    // At least one column even when no cell fits, because the rows and the placing divide by this
    // number.
    columns = std::max(1, columns);
    rows = (n + columns - 1) / columns;
  }
  if (n == 0) rows = 0;
}

float GridLayoutGroup::MinSize(int axis) const { return PreferredSize(axis); }

float GridLayoutGroup::PreferredSize(int axis) const {
  int columns, rows;
  int n = static_cast<int>(LayoutChildren().size());
  if (axis == 0 && constraint == Constraint::Flexible) {
    // The preferred width cannot come from the current width, which it may itself determine, so a
    // nearly square grid is assumed: 10 children give 4 columns.
    columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
  } else {
    CellCounts(columns, rows);
  }
  if (axis == 0) {
    if (constraint == Constraint::FixedRowCount) CellCounts(columns, rows);
    int c = std::min(columns, std::max(n, 1));
    return static_cast<float>(padding.left + padding.right) + cellSize.x * static_cast<float>(c) +
           spacing.x * static_cast<float>(std::max(c - 1, 0));
  }
  // With the flexible constraint the rows depend on the current width, so the height is right only
  // after the horizontal pass has set that width.
  CellCounts(columns, rows);
  return static_cast<float>(padding.top + padding.bottom) + cellSize.y * static_cast<float>(rows) +
         spacing.y * static_cast<float>(std::max(rows - 1, 0));
}

void GridLayoutGroup::SetLayout(int axis) {
  auto children = LayoutChildren();
  int columns, rows;
  CellCounts(columns, rows);
  auto r = Rect()->rect();
  // A row that is not full is aligned by the columns in use: 2 children in a grid of 5 columns are
  // centred as a block of 2.
  int usedColumns = std::min(columns, static_cast<int>(children.size()));
  float blockW =
      cellSize.x * static_cast<float>(usedColumns) + spacing.x * static_cast<float>(std::max(usedColumns - 1, 0));
  float blockH = cellSize.y * static_cast<float>(rows) + spacing.y * static_cast<float>(std::max(rows - 1, 0));
  float startX = static_cast<float>(padding.left) +
                 (r.width - static_cast<float>(padding.left + padding.right) - blockW) * AlignmentOnAxis(0);
  float startY = static_cast<float>(padding.top) +
                 (r.height - static_cast<float>(padding.top + padding.bottom) - blockH) * AlignmentOnAxis(1);
  for (std::size_t i = 0; i < children.size(); ++i) {
    // Cells fill row by row: with 3 columns, child 7 lands in column 1 of row 2, both counted from
    // 0. The loop does not run without children.
    int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    if (axis == 0)
      SetChildAlongAxis(children[i], 0, startX + (cellSize.x + spacing.x) * static_cast<float>(col), cellSize.x, true);
    else
      SetChildAlongAxis(children[i], 1, startY + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.y, true);
  }
}

// ---- rebuilding ---------------------------------------------------------------------------

namespace {
// Works from the top down. The object takes its own fitted size first, then its group places the
// children within that size, and only then do the children lay out their own content.
void RebuildAxis(RectTransform* rect, int axis) {
  GameObject* go = rect->gameObject();
  if (!go->activeInHierarchy()) return;
  if (auto* fitter = go->GetComponent<ContentSizeFitter>(); fitter && fitter->isActiveAndEnabled()) {
    auto mode = axis == 0 ? fitter->horizontalFit : fitter->verticalFit;
    if (mode != ContentSizeFitter::FitMode::Unconstrained) {
      float size = mode == ContentSizeFitter::FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                                               : LayoutUtility::GetPreferredSize(rect, axis);
      rect->SetSizeWithCurrentAnchors(axis == 0, size);
    }
  }
  if (auto* group = GroupOf(go)) group->SetLayout(axis);
  for (auto& child : go->children())
    if (auto* rt = child->rectTransform()) RebuildAxis(rt, axis);
}

// Fitters inside the tree size their content first, so groups above see the sizes.
void FitBottomUp(RectTransform* rect, int axis) {
  GameObject* go = rect->gameObject();
  if (!go->activeInHierarchy()) return;
  for (auto& child : go->children())
    if (auto* rt = child->rectTransform()) FitBottomUp(rt, axis);
  // Children come before this step because a group reads the size delta of children it does not
  // control. An object with an active group is left to RebuildAxis, which fits it just before
  // laying out its children.
  if (auto* fitter = go->GetComponent<ContentSizeFitter>(); fitter && fitter->isActiveAndEnabled() && !GroupOf(go)) {
    auto mode = axis == 0 ? fitter->horizontalFit : fitter->verticalFit;
    if (mode != ContentSizeFitter::FitMode::Unconstrained)
      rect->SetSizeWithCurrentAnchors(axis == 0, mode == ContentSizeFitter::FitMode::MinSize
                                                     ? LayoutUtility::GetMinSize(rect, axis)
                                                     : LayoutUtility::GetPreferredSize(rect, axis));
  }
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
  if (!root) return;
  // Widths are finished for the whole tree before any height, since heights can depend on them, as
  // the rows of a flexible grid do.
  for (int axis = 0; axis < 2; ++axis) {
    FitBottomUp(root, axis);
    RebuildAxis(root, axis);
  }
}

}  // namespace engine
