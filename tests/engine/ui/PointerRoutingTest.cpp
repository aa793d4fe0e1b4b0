/*
 * Drives taps, drags and direct raycasts through small canvases and checks which UI object
 * receives them. Recorders on the images write "name:event" strings into one list on the fixture,
 * so a test compares both who was called and in what order. Positions are given in UI units from
 * the centre and pass through Screen() before they reach the input or the EventSystem. The list
 * keeps growing until a test clears it, so a second tap in the same test needs log.clear() first.
 */
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;
using testing_support::DragBetween;
using testing_support::TapAt;
using testing_support::TapObject;

namespace ui_test {
namespace {

class PointerRoutingTest : public UiTest {
 protected:
  // All recorders of a test share the fixture's list, so events that reach two objects show up in
  // their true order. The recorder holds only a pointer to it.
  Recorder* Record(GameObject* go) {
    auto* r = go->AddComponent<Recorder>();
    r->log = &log;
    return r;
  }
  std::vector<std::string> log;
};

TEST_F(PointerRoutingTest, TopmostInDrawOrderTakesThePointer) {
  // The canvas created first draws last: its sortingOrder is higher.
  auto* top = MakeCanvas("Top", 10);
  auto* low = MakeCanvas("Low", 0);
  Record(MakeImage(low, "a", {0, 0}, {200, 200}));
  Record(MakeImage(low, "b", {0, 0}, {200, 200}));  // later sibling: over "a"
  // "t" spans x from 250 to 350, clear of "a" and "b", which end at 100. It therefore shows
  // whether its canvas can still be hit once that canvas sorts lowest.
  Record(MakeImage(top, "t", {300, 0}, {100, 100}));
  Frame();

  TapAt(engine(), Screen({0, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"b:down", "b:up", "b:click"}));
  log.clear();
  // Now -1 against 0 puts the whole canvas under "Low", so the new "cover" loses to "b" at the
  // centre although it was created last. Its right edge is at 200, so the tap at 300 still finds
  // "t".
  top->GetComponent<Canvas>()->sortingOrder = -1;
  MakeImage(top, "cover", {0, 0}, {400, 400});  // drawn under "Low" now
  TapAt(engine(), Screen({0, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"b:down", "b:up", "b:click"}));
  log.clear();
  TapAt(engine(), Screen({300, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"t:down", "t:up", "t:click"}));
}

TEST_F(PointerRoutingTest, SkippedTargetsLetThePointerThrough) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*hide)(GameObject* cover);
  };
  const Case cases[] = {
      {"not a raycast target", [](GameObject* c) { c->GetComponent<Image>()->raycastTarget = false; }},
      {"inactive", [](GameObject* c) { c->SetActive(false); }},
      {"image disabled", [](GameObject* c) { c->GetComponent<Image>()->SetEnabled(false); }},
      {"group does not block", [](GameObject* c) { c->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
      {"parent group does not block",
       [](GameObject* c) { c->parent()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* canvas = MakeCanvas("C", 0);
    Record(MakeImage(canvas, "under", {0, 0}, {300, 300}));
    // The holder gives the last case a parent to put its group on. "under" is a sibling of the
    // holder, not a child, so that group leaves it able to take the tap.
    auto* holder = MakeRect(canvas, "holder", {0, 0}, {300, 300});
    auto* cover = MakeImage(holder, "cover", {0, 0}, {300, 300});
    Record(cover);
    c.hide(cover);
    log.clear();
    TapAt(engine(), Screen({0, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"under:down", "under:up", "under:click"}));
    // Some cases change the cover's parent as well, so the whole canvas goes, and the frame lets
    // the destroyed objects be freed before the next case builds another "C".
    Destroy(canvas);
    Frame();
  }
}

// The two group flags differ: blocksRaycasts = false lets the pointer through to what lies below,
// while interactable = false only stops the button from reacting. An empty log shows that "under"
// got nothing.
TEST_F(PointerRoutingTest, CanvasGroupThatIsNotInteractableStillBlocks) {
  auto* canvas = MakeCanvas("C", 0);
  Record(MakeImage(canvas, "under", {0, 0}, {300, 300}));
  auto* panel = MakeImage(canvas, "panel", {0, 0}, {300, 300});
  auto* button = panel->AddComponent<Button>();
  int clicks = 0;
  // A null owner means the listener is tied to no object's lifetime. The type has to be spelled
  // out because it can't be deduced from nullptr.
  button->onClick.AddLambda<Component>(nullptr, [&] { ++clicks; });
  panel->AddComponent<CanvasGroup>()->interactable = false;
  TapAt(engine(), Screen({0, 0}));
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(log.empty());  // the panel still takes the pointer
  panel->GetComponent<CanvasGroup>()->interactable = true;
  TapAt(engine(), Screen({0, 0}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, ClickNeedsReleaseOverTheSameHandlerAndEventsBubbleUp) {
  auto* canvas = MakeCanvas("C", 0);
  auto* parent = MakeImage(canvas, "parent", {0, 0}, {400, 400});
  Record(parent);
  MakeImage(parent, "icon", {0, 0}, {100, 100});  // no handler of its own
  Record(MakeImage(canvas, "other", {400, 0}, {100, 100}));
  // The icon is what the pointer hits, but the events climb to the nearest ancestor that handles
  // them.
  TapObject(engine(), "C/parent/icon");
  EXPECT_EQ(log, (std::vector<std::string>{"parent:down", "parent:up", "parent:click"}));
  log.clear();
  // Pressed on one, released over another (a short move, no drag handler): no click.
  engine().input().InjectPointerDown(0, Screen({0, 0}));
  Frame();
  // x = 400 lies on "other" (350 to 450) and outside "parent" (-200 to 200). The release still
  // goes to the object that was pressed, and "other" hears nothing.
  engine().input().InjectPointerUp(0, Screen({400, 0}));
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"parent:down", "parent:up"}));
}

// Keeps a list of its own and doesn't handle down or up, so the expected sequences hold just drags
// and clicks.
class DragProbe : public Component,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler,
                  public IPointerClickHandler {
 public:
  std::vector<std::string> events;
  void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
  void OnDrag(PointerEventData&) override { events.push_back("drag"); }
  void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
  void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
};

TEST_F(PointerRoutingTest, DragCancelsTheClick) {
  auto* canvas = MakeCanvas("C", 0);
  auto* probe = MakeImage(canvas, "item", {0, 0}, {400, 400})->AddComponent<DragProbe>();
  // Below the threshold: a click, no drag.
  DragBetween(engine(), Screen({0, 0}), Screen({5, 0}), 2);
  EXPECT_EQ(probe->events, (std::vector<std::string>{"click"}));
  probe->events.clear();
  DragBetween(engine(), Screen({0, 0}), Screen({100, 0}), 4);
  // The drag is made in 4 moves and gives 4 "drag" events: the move that crosses the threshold
  // sends "begin" and its own "drag" too. The release sends "end" in place of a click.
  EXPECT_EQ(probe->events, (std::vector<std::string>{"begin", "drag", "drag", "drag", "drag", "end"}));
}

TEST_F(PointerRoutingTest, PressOnlyChildLetsTheDragReachTheScrollView) {
  auto* canvas = MakeCanvas("C", 0);
  auto* view = MakeImage(canvas, "view", {0, 0}, {400, 400});
  auto* scroll = view->AddComponent<ScrollRect>();
  view->AddComponent<RectMask2D>();
  auto* content = MakeRect(view, "content", {0, 0}, {400, 1200});
  scroll->content = content->rectTransform();
  scroll->horizontal = false;
  // With pivot and anchors at the top edge, the content's anchored y is the distance scrolled: 0
  // at the top, 1200 - 400 = 800 at the bottom.
  content->rectTransform()->SetPivot({0.5f, 1});
  content->rectTransform()->SetAnchorMin({0.5f, 1});
  content->rectTransform()->SetAnchorMax({0.5f, 1});
  content->rectTransform()->SetAnchoredPosition({0, 0});  // top edges together: at the top
  auto* item = MakeImage(content, "item", {0, -100}, {300, 150});
  item->rectTransform()->SetAnchorMin({0.5f, 1});
  item->rectTransform()->SetAnchorMax({0.5f, 1});
  // Handling the press doesn't claim the drag. Neither this component nor the button takes drags,
  // so the drag climbs from the item to the ScrollRect on "view".
  auto* down = item->AddComponent<DownOnly>();
  auto* button = item->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddLambda<Component>(nullptr, [&] { ++clicks; });
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);

  // Dragging up by 400 moves the content up by 400 of its 800 range.
  DragBetween(engine(), Screen({0, 100}), Screen({0, 500}), 8);
  EXPECT_EQ(down->downs, 1);
  EXPECT_EQ(clicks, 0);
  // The normalized position runs from 1 at the top to 0 at the bottom: 1 - 400 / 800 = 0.5.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5, 1e-3);
  // Dragging far beyond the end stops at the bottom.
  DragBetween(engine(), Screen({0, -100}), Screen({0, 900}), 8);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3);
  scroll->SetVerticalNormalizedPosition(1);
  EXPECT_NEAR(content->rectTransform()->anchoredPosition().y, 0, 1e-3);
  // A tap inside the view still clicks the item; clipped content outside the view is not hit.
  TapAt(engine(), Screen({0, 100}));
  EXPECT_EQ(clicks, 1);
  item->rectTransform()->SetAnchoredPosition({0, -900});
  EXPECT_EQ(EventSystem::current().Raycast(Screen({0, -510})), nullptr);
}

TEST_F(PointerRoutingTest, ImageDrawnOnlyOutsideItsMask) {
  auto* canvas = MakeCanvas("C", 0);
  Record(MakeImage(canvas, "below", {0, 0}, {100, 100}));
  auto* hole = MakeImage(canvas, "hole", {0, 0}, {200, 200});
  hole->AddComponent<Mask>()->showMaskGraphic = false;
  auto* cover = MakeImage(hole, "cover", {0, 0}, {1080, 1920});
  // Reverses the mask for this image alone: it draws where the 200 x 200 hole is not, while
  // "inside" keeps the usual clipping.
  cover->GetComponent<Image>()->drawOutsideMask = true;
  auto* inside = MakeImage(hole, "inside", {0, 0}, {1080, 1920});
  Frame();
  auto* coverImage = cover->GetComponent<Image>();
  auto* insideImage = inside->GetComponent<Image>();
  EXPECT_FALSE(coverImage->DrawsAt(Screen({0, 0})));
  EXPECT_TRUE(coverImage->DrawsAt(Screen({300, 300})));
  EXPECT_TRUE(insideImage->DrawsAt(Screen({0, 0})));
  EXPECT_FALSE(insideImage->DrawsAt(Screen({300, 300})));
  EXPECT_FALSE(hole->GetComponent<Image>()->DrawsAt(Screen({0, 0})));  // the mask graphic is hidden
  // "inside" is the later sibling and would win here by order, but it is clipped away at (300,
  // 300).
  EXPECT_EQ(EventSystem::current().Raycast(Screen({300, 300})), cover);
  // While it exists, "inside" covers the hole at the centre and would be hit before the mask's
  // graphic.
  Destroy(inside);
  EXPECT_EQ(EventSystem::current().Raycast(Screen({0, 0})), hole);  // the mask's own graphic still takes it
  hole->GetComponent<Image>()->raycastTarget = false;
  TapAt(engine(), Screen({0, 0}));  // through the hole
  EXPECT_EQ(log, (std::vector<std::string>{"below:down", "below:up", "below:click"}));
}

TEST_F(PointerRoutingTest, TheTopmostFollowsOrderPlacementAndLifetimeChanges) {
  auto* canvas = MakeCanvas("C", 0);
  auto* a = MakeImage(canvas, "a", {0, 0}, {200, 200});
  auto* b = MakeImage(canvas, "b", {0, 0}, {200, 200});
  auto* child = MakeImage(a, "child", {0, 0}, {100, 100});
  auto* events = &EventSystem::current();
  EXPECT_EQ(events->Raycast(Screen({0, 0})), b);
  b->SetAsFirstSibling();  // "a" and its child now draw over "b"
  EXPECT_EQ(events->Raycast(Screen({0, 0})), child);
  // The list runs from topmost to lowest, so its first entry agrees with Raycast.
  auto hits = events->RaycastAll(Screen({0, 0}));
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0]->gameObject(), child);
  EXPECT_EQ(hits[1]->gameObject(), a);
  EXPECT_EQ(hits[2]->gameObject(), b);
  // Moving the parent moves the child it carries.
  a->rectTransform()->SetAnchoredPosition({300, 0});
  EXPECT_EQ(events->Raycast(Screen({0, 0})), b);
  EXPECT_EQ(events->Raycast(Screen({300, 0})), child);
  // Destroyed at once, although freed only at the end of the frame.
  Destroy(child);
  EXPECT_EQ(events->Raycast(Screen({300, 0})), a);
  // A graphic moved under another canvas draws with that canvas.
  auto* top = MakeCanvas("Top", 5);
  b->SetParent(top, true);
  // "late" is the newest image but sits on the canvas with order 0, so "b" still wins through its
  // new canvas with order 5.
  MakeImage(canvas, "late", {0, 0}, {200, 200});
  EXPECT_EQ(events->Raycast(Screen({0, 0})), b);
  top->GetComponent<Canvas>()->SetEnabled(false);
  // With the Canvas component off, "b" can't be hit. "a" was moved to x = 300 and starts at 200,
  // which leaves "late" at the centre.
  EXPECT_EQ(events->Raycast(Screen({0, 0}))->name(), "late");
}

TEST_F(PointerRoutingTest, ButtonListenersDieWithTheirOwner) {
  auto* canvas = MakeCanvas("C", 0);
  auto* button = MakeImage(canvas, "b", {0, 0}, {100, 100})->AddComponent<Button>();
  auto* owner = GameObject::Create("owner");
  int owned = 0, free = 0;
  button->onClick.AddLambda(owner, [&] { ++owned; });
  button->onClick.AddLambda<Component>(nullptr, [&] { ++free; });
  TapObject(engine(), "C/b");
  Destroy(owner);
  TapObject(engine(), "C/b");
  button->interactable = false;
  TapObject(engine(), "C/b");
  // The first tap runs both listeners, the second only the free one because the owner is
  // destroyed, and the third none because the button is not interactable. The dead owner's
  // listener no longer counts either.
  EXPECT_EQ(owned, 1);
  EXPECT_EQ(free, 2);
  EXPECT_EQ(button->onClick.GetListenerCount(), 1);
}

}  // namespace
}  // namespace ui_test
