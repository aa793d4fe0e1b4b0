#pragma once
// Automatic layout: layout groups place their active children (inactive ones and those whose
// LayoutElement ignores layout are skipped), a content size fitter sizes its rectangle to
// its content, a layout element overrides a child's measures. Nothing lays out by itself:
// LayoutRebuilder::ForceRebuildLayoutImmediate does the whole subtree at once, the
// horizontal axis first (so wrapped texts know their widths), then the vertical one.
// Groups place their children from the upper-left corner (children get top-left anchors).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"

namespace engine {

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutElement : public Component {
 public:
  LayoutElement() { LeaveOutOfFrameWalks(typeid(LayoutElement)); }
  bool ignoreLayout = false;
  // -1: not set (the content decides).
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
};

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // The group's measures along an axis (0 horizontal, 1 vertical).
  virtual float MinSize(int axis) const = 0;
  virtual float PreferredSize(int axis) const = 0;
  // Places (and, where it controls them, sizes) the children along an axis.
  virtual void SetLayout(int axis) = 0;

  // The children that take part: active, not ignoring layout, in sibling order.
  std::vector<RectTransform*> LayoutChildren() const;

 protected:
  static bool TakesPart(const GameObject* child);
  RectTransform* Rect() const;
  // Sets a child's placement along an axis: `pos` from the group's left (or top) edge.
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, bool setSize);
  float AlignmentOnAxis(int axis) const;
};

// Children in a row (horizontal) or a column (vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false, childControlHeight = false;
  bool childForceExpandWidth = true, childForceExpandHeight = true;
  bool reverseArrangement = false;

  float MinSize(int axis) const override;
  float PreferredSize(int axis) const override;
  void SetLayout(int axis) override;

  // For a column that a content size fitter keeps at its preferred height (a log, a chat),
  // what a rebuild would do, at the cost of the change alone. Each answers false and does
  // nothing when the group is not such a column (rebuild it then).
  // Places `child`, added after the children already laid out, below the nearest earlier
  // one (only it is measured); the column then ends at its bottom. Children added together
  // are appended in sibling order.
  bool AppendChildLayout(RectTransform* child);
  // After children were removed from the start, moves the rest up to close the gap and
  // shrinks the column by as much (nothing is measured: each keeps its height).
  bool CloseLeadingGap();

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  float TotalSize(int axis, bool preferred) const;

 private:
  void ChildSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;
  // Places a child across the layout axis (every child alike: no measure of the others).
  void PlaceAcross(RectTransform* child, int axis, float inner, float padStart) const;
  bool IsFittedColumn() const;
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {
    LeaveOutOfFrameWalks(typeid(HorizontalLayoutGroup));
  }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) { LeaveOutOfFrameWalks(typeid(VerticalLayoutGroup)); }
};

// Children in cells of one size, row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
 public:
  GridLayoutGroup() { LeaveOutOfFrameWalks(typeid(GridLayoutGroup)); }
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
  Vector2 cellSize{100, 100};
  Vector2 spacing{};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  float MinSize(int axis) const override;
  float PreferredSize(int axis) const override;
  void SetLayout(int axis) override;

 private:
  void CellCounts(int& columns, int& rows) const;
};

// Sizes its own rectangle to the content's minimum or preferred size along each axis.
class ContentSizeFitter : public Component {
 public:
  ContentSizeFitter() { LeaveOutOfFrameWalks(typeid(ContentSizeFitter)); }
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
};

class LayoutUtility {
 public:
  // A rectangle's measures as its parent group sees them: a layout element's overrides,
  // else its own group's, else its graphic's (texts and images), else 0 (flexible: 0).
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);
};

class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform* root);
};

}  // namespace engine
