/*
 * Exercises the UI widgets against canvas trees built in code: toggles, input fields, text
 * measuring, layout groups and fitters, images, JSON layouts, screen-point helpers and tweens. A
 * test builds its widgets with the fixture's helpers, drives them by direct calls, simulated taps,
 * forced layout rebuilds or advancing time, and compares the result with numbers worked out by
 * hand. Those numbers rest on the fixed font metric and on the canvas mapping one world unit to
 * one screen unit, so a change to either shifts many expectations at once. The current font metric
 * is shared by the texts, so swapping it changes measurements of text that was not touched.
 */
#include <nlohmann/json.hpp>

#include "UiFixture.h"
#include "engine/Instantiate.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace ui_test {
namespace {

class WidgetTest : public UiTest {};

// Covers the three ways a toggle changes: from code with notice, from code without notice, and by
// a tap. In each case the group keeps exactly one toggle on, and the order of calls is checked
// because the toggle going off reports before the one coming on.
TEST_F(WidgetTest, ToggleFromCodeNotifiesAndGroupKeepsOneOn) {
  auto* canvas = MakeCanvas("C", 0);
  auto* group = canvas->AddComponent<ToggleGroup>();
  std::vector<std::string> changes;
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    auto* go = MakeImage(canvas, "t" + std::to_string(i), {static_cast<float>(i) * 200, 0}, {100, 100});
    auto* t = go->AddComponent<Toggle>();
    // Only the first toggle is on before it joins the group, so the group starts with one member
    // on and has nothing to resolve. The listener is added afterwards and so hears nothing of the
    // set-up.
    t->SetIsOnWithoutNotify(i == 0);
    t->SetGroup(group);
    // The index is captured by value, because the loop variable is gone by the time a listener
    // runs. The list is captured by reference, so all three toggles write to one log and their
    // relative order is visible.
    t->onValueChanged.AddLambda<Component>(
        nullptr, [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(t);
  }
  Frame();
  toggles[2]->SetIsOn(true);  // from code: listeners hear it
  EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
  // The log is emptied but not checked until after the tap, so a stray notice from either of the
  // next two calls would show up as an extra entry there.
  changes.clear();
  toggles[2]->SetIsOn(true);   // no change, no call
  toggles[2]->SetIsOn(false);  // the last one on stays on
  EXPECT_TRUE(toggles[2]->isOn());
  testing_support::TapObject(engine(), "C/t1");
  EXPECT_EQ(changes, (std::vector<std::string>{"2-", "1+"}));
  changes.clear();
  // Silent applies to the whole group: toggle 0 comes on, toggle 1 is switched off by the group,
  // and neither listener runs.
  toggles[0]->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(changes.empty());
  EXPECT_FALSE(toggles[1]->isOn());
}

// Follows one edit from focus to return key. The label, the change events and the end event must
// agree on the same text, and the limit must hold both for typing and for text set from code.
TEST_F(WidgetTest, InputFieldLimitsAndReportsEdits) {
  auto* canvas = MakeCanvas("C", 0);
  auto* field = MakeImage(canvas, "in", {0, 0}, {400, 80})->AddComponent<InputField>();
  auto* label = MakeRect(field->gameObject(), "Text", {0, 0}, {400, 80})->AddComponent<Text>();
  // The field draws nothing itself here; it writes its text into this label, which is where the
  // test reads what the player would see.
  field->textComponent = label;
  field->characterLimit = 5;
  std::vector<std::string> changed, ended;
  field->onValueChanged.AddLambda<Component>(nullptr, [&](const std::string& s) { changed.push_back(s); });
  field->onEndEdit.AddLambda<Component>(nullptr, [&](const std::string& s) { ended.push_back(s); });
  field->TypeText("ignored");  // not focused yet
  testing_support::TapObject(engine(), "C/in");
  ASSERT_TRUE(field->isFocused());
  // Chinese characters take three bytes each in UTF-8, so this checks that the limit counts
  // characters. After the next call the text is 2 + 3 = 5 characters but 9 bytes; a byte count
  // would have cut it short.
  field->TypeText("猫猫");
  field->TypeText("cat");
  field->TypeText("s");  // over the limit of 5 characters
  field->Backspace();
  // Four edits are made but three are reported: the rejected "s" leaves the text as it was and so
  // raises no change. Backspace then removes the "a" string's neighbour "t", a whole character.
  // The text typed before focus is missing too.
  EXPECT_EQ(changed, (std::vector<std::string>{"猫猫", "猫猫cat", "猫猫ca"}));
  EXPECT_EQ(label->text, "猫猫ca");
  field->TypeText("\n");  // a return ends a one-line edit
  EXPECT_EQ(ended, (std::vector<std::string>{"猫猫ca"}));
  EXPECT_FALSE(field->isFocused());
  // Text set from code is cut to the first five characters, not refused, and this works without
  // focus.
  field->SetText("abcdefgh");
  EXPECT_EQ(field->text(), "abcde");
}

// What is typed is shown as typed, as a phone keyboard's field does: tags are characters.
TEST_F(WidgetTest, InputFieldShowsTagsAsTyped) {
  auto* canvas = MakeCanvas("C", 0);
  auto* field = MakeImage(canvas, "in", {0, 0}, {400, 80})->AddComponent<InputField>();
  auto* label = MakeRect(field->gameObject(), "Text", {0, 0}, {400, 80})->AddComponent<Text>();
  field->textComponent = label;
  testing_support::TapObject(engine(), "C/in");
  field->TypeText("<color=red>Cat");
  // Were the tag read as markup, the plain text would be just "Cat". Both the plain text and the
  // wrapped lines are checked, since each could strip tags on its own.
  EXPECT_EQ(label->PlainText(), "<color=red>Cat");
  EXPECT_EQ(label->Lines(), std::vector<std::string>{"<color=red>Cat"});
}

TEST_F(WidgetTest, TextMeasuresFromTheFixedMetric) {
  auto* canvas = MakeCanvas("C", 0);
  auto* text = MakeRect(canvas, "t", {0, 0}, {100, 200})->AddComponent<Text>();
  text->fontSize = 20;  // 10 per Latin glyph, 20 per Chinese one, lines of 24
  text->text = "<color=#F264B1>abcd</color> efgh";
  EXPECT_EQ(text->PlainText(), "abcd efgh");
  // Tags take no width and the space counts as a glyph: 9 x 10 = 90.
  EXPECT_FLOAT_EQ(text->preferredWidth(), 90);
  EXPECT_FLOAT_EQ(text->preferredHeight(), 24);
  text->text = "abcd efgh ijkl";  // 140 wide: wraps into two lines at 100
  // The break falls at a space, and that space belongs to neither line.
  EXPECT_EQ(text->Lines(), (std::vector<std::string>{"abcd efgh", "ijkl"}));
  EXPECT_FLOAT_EQ(text->preferredHeight(), 48);
  text->text = "小猫直播吃东西";  // 7 x 20 = 140: five on the first line
  // Chinese text has no spaces to break at, so a line is filled until the next glyph would pass
  // 100.
  EXPECT_EQ(text->Lines(), (std::vector<std::string>{"小猫直播吃", "东西"}));
  text->richText = false;
  text->text = "<b>x</b>";
  // With rich text off the tags are ordinary glyphs: 8 x 10 = 80.
  EXPECT_FLOAT_EQ(text->preferredWidth(), 80);

  // Best fit: the largest size at which all of the text fits the rectangle.
  text->rectTransform()->SetSizeDelta({100, 30});
  text->text = "abcdefghij";  // 10 glyphs: fits one line up to size 20
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 8;
  text->resizeTextMaxSize = 40;
  // At 20 the ten glyphs are exactly 100 wide and one line of 24 fits the height of 30. At 21 they
  // need 105, and a second line would bring the height to about 50.
  EXPECT_EQ(text->ResolvedFontSize(), 20);
  EXPECT_EQ(text->VisibleCharacterCount(), 10);
  text->text = std::string(100, 'a');
  EXPECT_EQ(text->ResolvedFontSize(), 8);  // never fits: the minimum
  // At size 8 a glyph is 4 wide, so 25 fit on a line, and three lines of 9.6 fit in 30. That shows
  // about 75 of the 100 glyphs; the rest are cut off.
  EXPECT_LT(text->VisibleCharacterCount(), 100);
}

// Measures once, then changes one input at a time and measures again with no frame or rebuild
// between. A measure kept from before the change would fail the next line, so any new input to
// measuring belongs in this test.
TEST_F(WidgetTest, TextMeasuresFollowEveryChangeTheyDependOn) {
  auto* text = MakeRect(MakeCanvas("C", 0), "t", {0, 0}, {100, 200})->AddComponent<Text>();
  text->fontSize = 20;
  text->text = "abcd efgh ijkl";
  EXPECT_EQ(text->Lines().size(), 2u);
  text->rectTransform()->SetSizeDelta({200, 400});  // the width
  // The text is 140 wide, which now fits into 200.
  EXPECT_EQ(text->Lines().size(), 1u);
  text->fontSize = 60;  // the size
  // A glyph is now 30 wide, so one word takes 120 and two with their space take 270, more than the
  // 200 available. Each word gets its own line.
  EXPECT_EQ(text->Lines().size(), 3u);
  text->text = "<b>ab</b>";  // the content, and whether tags count
  // Two visible glyphs of 30 make 60. With the tags counted below, nine glyphs make 270.
  EXPECT_FLOAT_EQ(text->preferredWidth(), 60);
  text->richText = false;
  EXPECT_FLOAT_EQ(text->preferredWidth(), 270);
  auto metrics = FontMetrics::FromFontFiles(FontMetrics::DefaultFontFiles());
  ASSERT_TRUE(metrics);
  // This replaces the metric for all texts, not just this one, and the text gets no call of its
  // own. It must notice the swap by itself, and notice again when the fixed metric returns.
  FontMetrics::SetCurrent(metrics);  // the metrics
  EXPECT_NE(text->preferredWidth(), 270);
  FontMetrics::SetCurrent(FontMetrics::Fixed());
  EXPECT_FLOAT_EQ(text->preferredWidth(), 270);
}

// Compares a cheap path with a full one. One column is only appended to and closed up; its twin
// gets the same children and a full rebuild. Heights, positions and sizes must match, so a change
// to the layout rules has to reach both paths.
TEST_F(WidgetTest, ColumnAppendAndGapClosingMatchARebuild) {
  auto* canvas = MakeCanvas("C", 0);
  // The column stretches across its parent's width and hangs from its top edge. With the pivot at
  // the top, growing moves the bottom edge down and leaves the existing lines in place.
  auto make = [&](const std::string& name) {
    auto* column = MakeRect(canvas, name, {0, 0}, {0, 0});
    auto* rt = column->rectTransform();
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({1, 1});
    rt->SetPivot({0.5f, 1});
    auto* group = column->AddComponent<VerticalLayoutGroup>();
    group->padding = {6, 4, 10, 8};
    group->spacing = 3;
    group->childControlWidth = group->childControlHeight = true;
    group->childForceExpandHeight = false;
    column->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    return column;
  };
  // The text length depends only on the index, so both columns get identical lines. Every seventh
  // line, starting with the fourth, is inactive and must take neither height nor spacing.
  auto addLine = [&](GameObject* column, int i) {
    auto* line = GameObject::Create("l" + std::to_string(i), column, true);
    auto* text = line->AddComponent<Text>();
    text->fontSize = 20;
    text->text = std::string(static_cast<std::size_t>(10 + (i * 37) % 90), 'a') + " word";  // some wrap
    if (i % 7 == 3) line->SetActive(false);
    return line->rectTransform();
  };
  auto* grown = make("grown");
  auto* rebuilt = make("rebuilt");
  auto* group = grown->GetComponent<VerticalLayoutGroup>();
  // Only the twin is rebuilt here. Rebuilding the grown column as well would hide any error in the
  // incremental path. A failed ASSERT leaves just this lambda, not the test.
  auto expectSame = [&] {
    LayoutRebuilder::ForceRebuildLayoutImmediate(rebuilt->rectTransform());
    ASSERT_EQ(grown->ChildCount(), rebuilt->ChildCount());
    EXPECT_FLOAT_EQ(grown->rectTransform()->rect().height, rebuilt->rectTransform()->rect().height);
    for (int i = 0; i < grown->ChildCount(); ++i) {
      // Inactive lines are left out because the layout does not place them, so their positions
      // carry no meaning.
      if (!grown->GetChild(i)->activeInHierarchy()) continue;
      auto* a = grown->GetChild(i)->rectTransform();
      auto* b = rebuilt->GetChild(i)->rectTransform();
      // Positions get a tolerance, since adding heights one by one rounds differently from a
      // single pass.
      EXPECT_NEAR(a->anchoredPosition().y, b->anchoredPosition().y, 1e-2) << i;
      EXPECT_EQ(a->sizeDelta(), b->sizeDelta()) << i;
    }
  };
  // The empty column is laid out once first, which gives the appends a finished layout to build
  // on.
  LayoutRebuilder::ForceRebuildLayoutImmediate(grown->rectTransform());
  for (int i = 0; i < 30; ++i) {
    // The line is already a child of the column when the group is told about it; the call lays out
    // an existing child and does not add one.
    ASSERT_TRUE(group->AppendChildLayout(addLine(grown, i)));
    addLine(rebuilt, i);
  }
  expectSame();
  for (int i = 0; i < 4; ++i) {
    // The first child is fetched anew each time, so this relies on a destroyed object leaving its
    // parent at once. The fourth one removed is an inactive line, which left no gap of its own to
    // close.
    Destroy(grown->GetChild(0));
    Destroy(rebuilt->GetChild(0));
  }
  ASSERT_TRUE(group->CloseLeadingGap());
  expectSame();
  // Not a fitted column: the caller rebuilds.
  grown->GetComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::Unconstrained;
  // False means the shortcut did not apply and the caller has to run a full rebuild; the child has
  // been added all the same.
  EXPECT_FALSE(group->AppendChildLayout(addLine(grown, 99)));
  EXPECT_FALSE(group->CloseLeadingGap());
}

// Uses the real font files, so it checks relations between glyphs and not exact widths. It fails
// on a machine where the default fonts cannot be loaded.
TEST_F(WidgetTest, GlyphMetricsFromTheDebianFonts) {
  auto metrics = FontMetrics::FromFontFiles(FontMetrics::DefaultFontFiles());
  ASSERT_TRUE(metrics);
  EXPECT_GT(metrics->Advance(U'W', 20), metrics->Advance(U'i', 20));
  EXPECT_GT(metrics->Advance(U'猫', 20), metrics->Advance(U'i', 20));  // from the Chinese font
  // Advances scale linearly with the font size.
  EXPECT_NEAR(metrics->Advance(U'a', 40), 2 * metrics->Advance(U'a', 20), 1e-4);
  FontMetrics::SetCurrent(metrics);
  auto* text = MakeRect(MakeCanvas("C", 0), "t", {0, 0}, {100, 100})->AddComponent<Text>();
  text->text = "iiii";
  float narrow = text->preferredWidth();
  text->text = "WWWW";
  EXPECT_GT(text->preferredWidth(), narrow);
  // A font file that cannot be opened gives an empty result, not an exception.
  EXPECT_FALSE(FontMetrics::FromFontFiles({"/nonexistent.ttf"}));
}

TEST_F(WidgetTest, ImageFillIsClampedAndNativeSizeFollowsTheSprite) {
  auto* image = MakeImage(MakeCanvas("C", 0), "i", {0, 0}, {100, 100})->GetComponent<Image>();
  // Below zero becomes 0, above one becomes 1, and a value in range is kept.
  for (auto [in, out] : std::vector<std::pair<float, float>>{{-1, 0}, {0.25f, 0.25f}, {3, 1}}) {
    image->SetFillAmount(in);
    EXPECT_FLOAT_EQ(image->fillAmount(), out);
  }
  image->type = Image::Type::Filled;
  image->fillMethod = Image::FillMethod::Horizontal;
  image->SetFillAmount(0.25f);
  // The image spans x from -50 to 50, and a quarter filled from the left covers -50 to -25. So -40
  // is drawn and 20 is not.
  EXPECT_TRUE(image->DrawsAt(Screen({-40, 0})));
  EXPECT_FALSE(image->DrawsAt(Screen({20, 0})));
  // A fully transparent image counts as not drawn, even at a point inside the filled part.
  image->color.a = 0;
  EXPECT_FALSE(image->DrawsAt(Screen({-40, 0})));
  Sprite sprite("s", nullptr, {0, 0, 64, 32}, {0.5f, 0.5f}, 100);
  image->sprite = &sprite;
  // The size comes from the sprite's 64 x 32 rectangle and replaces the 100 x 100 set before.
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->rect().width, 64);
  EXPECT_EQ(image->rectTransform()->rect().height, 32);
}

// Works through a row, a grid and a text bubble, each sized by a fitter. Children that are
// inactive or marked to be ignored must add neither size nor spacing.
TEST_F(WidgetTest, LayoutGroupsSkipInactiveChildrenAndFittersSizeToContent) {
  auto* canvas = MakeCanvas("C", 0);
  auto* row = MakeRect(canvas, "row", {0, 0}, {0, 100});
  auto* group = row->AddComponent<HorizontalLayoutGroup>();
  group->padding = {10, 10, 5, 5};
  group->spacing = 20;
  group->childForceExpandWidth = false;
  group->childForceExpandHeight = false;
  row->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 4; ++i)
    cells.push_back(MakeRect(row, "c" + std::to_string(i), {0, 0}, {50, 40})->rectTransform());
  cells[1]->gameObject()->SetActive(false);
  cells[3]->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
  LayoutRebuilder::ForceRebuildLayoutImmediate(row->rectTransform());
  // Two of the four cells count, so there is one gap: left padding, cell, spacing, cell, right
  // padding, 140 in all.
  EXPECT_FLOAT_EQ(row->rectTransform()->rect().width, 10 + 50 + 20 + 50 + 10);
  // Left edges at 10 and 80 from the row's left edge, tops 5 below its top.
  auto left = [&](RectTransform* c) { return c->localPosition().x - 25 - row->rectTransform()->rect().x; };
  EXPECT_FLOAT_EQ(left(cells[0]), 10);
  EXPECT_FLOAT_EQ(left(cells[2]), 80);
  // The row is 100 high around its centre, so its top is at 50. Adding half the cell's height of
  // 40 gives the cell's top edge.
  EXPECT_FLOAT_EQ(cells[0]->localPosition().y + 20, 50 - 5);

  // A grid of 100 x 50 cells, three columns, under a vertical fitter.
  auto* gridGo = MakeRect(canvas, "grid", {0, 0}, {400, 0});
  auto* grid = gridGo->AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 50};
  grid->spacing = {10, 10};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  gridGo->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  // The children are made 1 x 1 on purpose: the grid must replace their size with its cell size.
  for (int i = 0; i < 5; ++i) MakeRect(gridGo, "g" + std::to_string(i), {0, 0}, {1, 1});
  gridGo->GetChild(4)->SetActive(false);
  LayoutRebuilder::ForceRebuildLayoutImmediate(gridGo->rectTransform());
  // Two rows of 50 with one gap of 10. Were the inactive fifth child counted, the rows would still
  // be two, so this checks rounding up from 4 / 3.
  EXPECT_FLOAT_EQ(gridGo->rectTransform()->rect().height, 110);  // 4 active: two rows
  auto* g3 = gridGo->GetChild(3)->rectTransform();
  EXPECT_FLOAT_EQ(g3->rect().width, 100);
  // The fourth cell opens the second row. From the top, which is the bottom edge plus 110, go down
  // one row and gap (60) and half a cell (25) to reach its centre.
  EXPECT_FLOAT_EQ(g3->localPosition().y, gridGo->rectTransform()->rect().y + 110 - 60 - 25);

  // A text bubble: the fitter takes the text's preferred size.
  auto* bubble = MakeRect(canvas, "bubble", {0, 0}, {10, 10});
  auto* text = bubble->AddComponent<Text>();
  text->fontSize = 20;
  text->text = "abc";
  auto* fit = bubble->AddComponent<ContentSizeFitter>();
  fit->horizontalFit = fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  LayoutRebuilder::ForceRebuildLayoutImmediate(bubble->rectTransform());
  EXPECT_FLOAT_EQ(bubble->rectTransform()->rect().width, 30);
  EXPECT_FLOAT_EQ(bubble->rectTransform()->rect().height, 24);
}

// Builds one tree from JSON, copies it, and runs the same checks on both. A field that the loader
// reads but the copy drops fails under the "copy" trace, so new widget fields belong in this
// layout.
TEST_F(WidgetTest, LayoutsNameWidgetsAndLiveCopiesKeepEveryField) {
  // References are paths from the root of the layout, with an empty path meaning the root itself.
  // Enums are given as numbers, and the fill amount of 7 is out of range on purpose.
  auto layout = nlohmann::json::parse(R"({"name": "Panel", "ui": true, "components": [
      {"type": "Canvas"}, {"type": "CanvasGroup", "alpha": 0.5, "interactable": false},
      {"type": "ToggleGroup", "allowSwitchOff": true},
      {"type": "VerticalLayoutGroup", "padding": [1, 2, 3, 4], "spacing": 6, "childControlHeight": true}],
    "children": [
      {"name": "bar", "ui": true, "components": [{"type": "Image", "fillAmount": 7, "imageType": 3, "fillMethod": 1,
         "color": [1, 0, 0, 0.5], "raycastTarget": false}, {"type": "Mask", "showMaskGraphic": false}]},
      {"name": "tog", "ui": true, "components": [{"type": "Toggle", "isOn": false, "group": {"ref": ""}, "graphic": {"ref": "tog/check"}}],
       "children": [{"name": "check", "ui": true}]},
      {"name": "in", "ui": true, "components": [{"type": "InputField", "text": "hi", "characterLimit": 240}]},
      {"name": "txt", "ui": true, "components": [{"type": "Text", "text": "<color=#F264B1>x</color>", "fontSize": 30,
         "alignment": 4, "resizeTextForBestFit": true}, {"type": "LayoutElement", "preferredWidth": 461},
         {"type": "ContentSizeFitter", "verticalFit": 2}]},
      {"name": "view", "ui": true, "components": [{"type": "ScrollRect", "content": {"ref": "view/c"}, "horizontal": false},
         {"type": "RectMask2D"}, {"type": "Button", "interactable": false}], "children": [{"name": "c", "ui": true}]},
      {"name": "grid", "ui": true, "components": [{"type": "GridLayoutGroup", "cellSize": [10, 20], "constraint": 1, "constraintCount": 4}]}
    ]})");
  GameObject* built = Scene::Instantiate(layout, nullptr, "test layout");
  GameObject* copy = Instantiate(*built);
  for (GameObject* root : {built, copy}) {
    SCOPED_TRACE(root == built ? "built" : "copy");
    EXPECT_FLOAT_EQ(root->GetComponent<CanvasGroup>()->alpha, 0.5f);
    EXPECT_FALSE(root->GetComponent<CanvasGroup>()->interactable);
    EXPECT_TRUE(root->GetComponent<ToggleGroup>()->allowSwitchOff);
    auto* v = root->GetComponent<VerticalLayoutGroup>();
    EXPECT_EQ(v->padding.bottom, 4);
    EXPECT_FLOAT_EQ(v->spacing, 6);
    EXPECT_TRUE(v->childControlHeight);
    auto* bar = root->Find("bar")->GetComponent<Image>();
    // The loaded value goes through the same clamp as one set from code: 7 becomes 1.
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
    EXPECT_EQ(bar->type, Image::Type::Filled);
    EXPECT_EQ(bar->fillMethod, Image::FillMethod::Vertical);
    EXPECT_FALSE(bar->raycastTarget);
    EXPECT_FLOAT_EQ(bar->color.a, 0.5f);
    EXPECT_FALSE(root->Find("bar")->GetComponent<Mask>()->showMaskGraphic);
    auto* tog = root->Find("tog")->GetComponent<Toggle>();
    EXPECT_FALSE(tog->isOn());
    // In the copy this must be the copy's own group. A reference still aimed at the first tree
    // would tie the two together.
    EXPECT_EQ(tog->group(), root->GetComponent<ToggleGroup>());
    // The layout does not make the check mark inactive; the toggle hides its graphic because it is
    // off.
    EXPECT_FALSE(root->Find("tog/check")->activeSelf());
    EXPECT_EQ(root->Find("in")->GetComponent<InputField>()->text(), "hi");
    EXPECT_EQ(root->Find("in")->GetComponent<InputField>()->characterLimit, 240);
    auto* txt = root->Find("txt")->GetComponent<Text>();
    EXPECT_EQ(txt->text, "<color=#F264B1>x</color>");
    EXPECT_EQ(txt->alignment, TextAnchor::MiddleCenter);
    EXPECT_TRUE(txt->resizeTextForBestFit);
    EXPECT_FLOAT_EQ(root->Find("txt")->GetComponent<LayoutElement>()->preferredWidth, 461);
    EXPECT_EQ(root->Find("txt")->GetComponent<ContentSizeFitter>()->verticalFit,
              ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = root->Find("view")->GetComponent<ScrollRect>();
    // Like the toggle's group, this reference has to land inside the tree being checked.
    EXPECT_EQ(scroll->content.Get(), root->Find("view/c")->rectTransform());
    EXPECT_FALSE(scroll->horizontal);
    EXPECT_FALSE(root->Find("view")->GetComponent<Button>()->interactable);
    auto* grid = root->Find("grid")->GetComponent<GridLayoutGroup>();
    EXPECT_EQ(grid->cellSize, (Vector2{10, 20}));
    EXPECT_EQ(grid->constraintCount, 4);
  }
  // A misspelt field name is an error and not ignored, so a typing mistake in a layout shows up
  // when it is loaded.
  EXPECT_THROW(Scene::Instantiate(
                   nlohmann::json::parse(R"({"name": "x", "ui": true, "components": [{"type": "Image", "fill": 1}]})"),
                   nullptr, "bad"),
               LayoutError);
}

// The box is scaled by 2, so its 200 x 100 rectangle covers x from -100 to 300 and y from 100 to
// 300 in the world. The helpers must apply that scale as well as the position.
TEST_F(WidgetTest, ScreenPointHelpersFollowTheCanvasPlacement) {
  auto* canvas = MakeCanvas("C", 0);
  auto* box = MakeRect(canvas, "box", {100, 200}, {200, 100});
  box->rectTransform()->SetLocalScale({2, 2, 1});
  Vector2 local;
  ASSERT_TRUE(
      RectTransformUtility::ScreenPointToLocalPointInRectangle(box->rectTransform(), Screen({120, 210}), local));
  // The point lies (20, 10) from the box's centre, and dividing by the scale of 2 gives (10, 5).
  EXPECT_FLOAT_EQ(local.x, 10);
  EXPECT_FLOAT_EQ(local.y, 5);
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box->rectTransform(), Screen({299, 299})));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box->rectTransform(), Screen({301, 200})));
  Vector3 world = box->transform()->position();
  EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(world), Screen({100, 200}));
  box->rectTransform()->SetLocalScale({0, 0, 1});
  // A scale of zero cannot be inverted, so there is no local point to return and the helper
  // reports failure.
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box->rectTransform(), Screen({0, 0}), local));
}

}  // namespace
}  // namespace ui_test

#include "engine/tween/WidgetTweens.h"

namespace ui_test {
namespace {

TEST_F(WidgetTest, WidgetTweensDriveTheWidgets) {
  auto* canvas = MakeCanvas("C", 0);
  auto* image = MakeImage(canvas, "i", {0, 0}, {100, 100})->GetComponent<Image>();
  auto* group = canvas->AddComponent<CanvasGroup>();
  image->SetFillAmount(0);
  DOFillAmount(image, 1.5f, 0.5f);  // past the end: the image keeps it at 1
  DOFade(group, 0, 0.5f);
  // Runs a little past the half second the tweens take, so both have reached their end.
  RunFor(0.6);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  // The image is full and its own colour was not touched; it is hidden by the faded group on its
  // parent canvas.
  EXPECT_FALSE(image->DrawsAt(Screen({0, 0})));
}

}  // namespace
}  // namespace ui_test
