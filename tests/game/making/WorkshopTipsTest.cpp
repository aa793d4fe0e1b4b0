// The prompt over every workshop: each step shows its own tip saying what to do now (the
// burger kept one text for all seven layers, the pizza's cheese, topping and seasoning
// showed none), and every tip stands inside its bubble, clear of its outline, in English and
// in Chinese as the game draws them.
#include <gtest/gtest.h>

#include <algorithm>

#include "FoodWorkshopFixture.h"
#include "engine/LocalizationManager.h"
#include "engine/assets/Texture2D.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace testing_support;

namespace {

// Runs two checks on the prompt over each of four workshops, given as test parameters. One plays a
// workshop by taps and drags, records the prompt once each step has settled, and then compares
// every record with the one before it. The other only opens the workshop, puts each listed term
// into the prompt's text in both languages, and tests the measured block of words against the
// pixels of the bubble's picture. That second check switches the global language and font metrics,
// and sets them back at its end for the tests that follow.
enum class Kind { Tea, Hamburger, Pizza, Skewer };

struct Workshop {
  Kind kind;
  const char* name;
  std::vector<int> tips;  // every prompt it shows
};

// The term lists feed only the bubble check, and each is as long as the number of moments
// PlayNoting records for that workshop: nine for the tea, seven for the burger, eight for the
// pizza, five for the skewer. A new prompt has to be added here to be measured.
const Workshop kTea{Kind::Tea, "Tea", {655, 656, 657, 658, 659, 660, 661, 662, 663}};
const Workshop kHamburger{Kind::Hamburger, "Hamburger", {731, 732, 733, 734, 735, 736, 737}};
const Workshop kPizza{Kind::Pizza, "Pizza", {741, 742, 743, 744, 745, 746, 747, 748}};
const Workshop kSkewer{Kind::Skewer, "Skewer", {761, 762, 763, 764, 765}};

class WorkshopTipsTest : public FoodWorkshopTest, public testing::WithParamInterface<Workshop> {
 protected:
  WorkshopTipsTest() { StartStream(3); }
  MakingPanel* Open() {
    switch (GetParam().kind) {
      case Kind::Tea: return OpenTea();
      case Kind::Hamburger: return OpenHamburger();
      case Kind::Pizza: return OpenPizza();
      default: return OpenSkewer();
    }
  }
  engine::Text* Tips() const { return Node("bg/tips")->GetComponent<engine::Text>(); }
  // The prompt as the player sees it now: its text, or "" while it is not up.
  std::string Shown() const {
    engine::Text* tips = Tips();
    // A prompt still fading or growing in counts as not up: at alpha 0.5 the text is reported as
    // "", which the test then fails as a missing prompt. Hence the waits before each note.
    const bool up =
        tips->gameObject()->activeInHierarchy() && tips->color.a > 0.9f && tips->transform()->localScale().x > 0.9f;
    return up ? tips->text : "";
  }
  void Note(const std::string& moment) { seen_.push_back({moment, Shown()}); }
  void NextAndWait(double seconds = 1.6) {
    TapNext();
    RunFor(seconds);
  }
  // Every step of the open workshop, noting the prompt once each has settled.
  void PlayNoting(MakingPanel* panel) {
    RunFor(0.8);
    switch (GetParam().kind) {
      case Kind::Tea: {
        Note("cup");
        NextAndWait();
        Note("pearls");
        DragEntryIntoCup(FreeEntry());
        RunFor(0.6);
        NextAndWait(0.8);
        Note("fruit");
        DragEntryIntoCup(FreeEntry());
        RunFor(0.6);
        NextAndWait(0.8);
        Note("tea");
        TapEntry(FreeEntry());
        FinishPour();
        NextAndWait(0.8);
        Note("second tea");
        // Skips one free entry, so the second tea differs from the first whenever the list offers
        // two free ones.
        TapEntry(FreeEntry(1));
        FinishPour();
        NextAndWait();
        Note("lid");
        TapEntry(FreeEntry());
        NextAndWait();
        Note("label");
        // The label step is passed without choosing anything.
        NextAndWait();
        Note("shake");
        Cup* cup = CupOf(dynamic_cast<CreateQuobelPanel*>(panel));
        // The shake is a drag of 300 to the right, starting on the cup's front.
        engine::Vector2 at = CentreOf(cup->gameObject()->Find("front"));
        DragBetween(engine(), at, at + engine::Vector2{300, 0}, 6);
        RunFor(2.2);
        NextAndWait();
        Note("straw");
        break;
      }
      case Kind::Hamburger: {
        const char* layers[] = {"bottom bun", "patty", "cheese", "veggies", "sauce", "top bun", "flag"};
        for (int i = 0; i < 7; ++i) {
          // The bottom bun's list is there when the panel opens, so next is tapped only from the
          // second layer on. Each note is taken before the entry is tapped, so it records what the
          // step asks for and not what stands there after the choice.
          if (i > 0) NextAndWait();
          Note(layers[i]);
          TapEntry(FreeEntry());
          RunFor(1.6);
        }
        break;
      }
      case Kind::Pizza: {
        Note("dough");
        TapObject(engine(), panel_ + "/bg/capNode/CreatePizzaItem/miantuan");
        RunFor(2.1);
        NextAndWait();
        Note("sauce");
        TapEntry(FreeEntry());
        RunFor(1);
        NextAndWait(2.6);
        const char* lists[] = {"cheese", "topping", "seasoning"};
        for (int i = 0; i < 3; ++i) {
          Note(lists[i]);
          TapEntry(FreeEntry());
          RunFor(1.7);
          NextAndWait(i == 2 ? 2.2 : 1.6);
        }
        Note("oven");
        TapObject(engine(), panel_ + "/bg/kaoNode/kaoxiangBtn");
        RunFor(3.8);
        Note("baked");
        NextAndWait(0.8);
        Note("cut");
        break;
      }
      case Kind::Skewer: {
        // No next is tapped in this workshop: filling the stick and then each tap at the pot lead
        // on to the following prompt.
        auto* skewer = dynamic_cast<CreateTangHuLuPanel*>(panel);
        Note("fruits");
        FillSkewer(skewer);
        RunFor(3.5);
        Note("sugar");
        TapPot("guo/sugarBtn");
        RunFor(3.8);
        Note("water");
        TapPot("guo/waterBtn");
        RunFor(2.6);
        Note("fire");
        TapPot("zaotai/startEd");
        RunFor(5.6);
        Note("stir");
        break;
      }
    }
  }

  // The name of each moment with the prompt seen then, in the order played.
  // EveryStepShowsItsOwnPrompt relies on that order to compare neighbours.
  std::vector<std::pair<std::string, std::string>> seen_;
};

TEST_P(WorkshopTipsTest, EveryStepShowsItsOwnPrompt) {
  MakingPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  PlayNoting(panel);
  ASSERT_FALSE(seen_.empty());
  for (std::size_t i = 0; i < seen_.size(); ++i) {
    const auto& [moment, tip] = seen_[i];
    EXPECT_FALSE(tip.empty()) << "no prompt up at the " << moment;
    if (i > 0) {
      EXPECT_NE(tip, seen_[i - 1].second) << "the " << moment << " says what the " << seen_[i - 1].first << " said";
    }
  }
}

std::u32string Wide(const std::string& utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte tells how many bytes follow, and the shifted mask below keeps only its payload
    // bits. For E4 B8 AD, extra is 2 and the mask 0x0F, so c goes 0x4, 0x138, 0x4E2D. Text cut off
    // inside a character ends the loop early instead of reading past the end.
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < utf8.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    out.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

// Where the bubble's picture is its light body (not its outline, not outside it), at a point
// of the bubble's rectangle (local units), through the picture's nine slices.
bool InBody(const engine::Image& bubble, engine::Vector2 local) {
  engine::Sprite* picture = bubble.activeSprite();
  engine::Texture2D* texture = picture->texture();
  const auto r = bubble.rectTransform()->rect();
  const auto border = picture->border();
  // Maps a position along one axis of the stretched bubble back to the picture: the borders keep
  // their size and only the middle is scaled. With length 400, borders of 30 and a picture 100
  // long, 10 stays 10, 390 becomes 90, and 200 becomes 30 + 170 * 40 / 340 = 50.
  auto slice = [](float at, float length, float lead, float trail, float pictureLength) {
    if (at < lead) return at;
    if (length - at < trail) return pictureLength - (length - at);
    return lead + (at - lead) * (pictureLength - lead - trail) / (length - lead - trail);
  };
  const auto cut = picture->rect();
  const float x = slice(local.x - r.x, r.width, border.left, border.right, cut.width);
  const float y = slice(local.y - r.y, r.height, border.bottom, border.top, cut.height);
  // Points off the bubble come out of the mapping below 0 or at least at the picture's length, so
  // they are turned away here before a pixel is read.
  if (x < 0 || y < 0 || x >= cut.width || y >= cut.height) return false;
  // The picture's rectangle is offset within its texture and measured from the bottom, while the
  // pixel row is counted from the top: in a texture 64 high, y = 0 reads row 63.
  const engine::Color c =
      texture->GetPixel(static_cast<int>(cut.x + x), texture->height() - 1 - static_cast<int>(cut.y + y));
  return c.a > 0.9f && c.r > 0.9f && c.g > 0.9f && c.b > 0.85f;
}

TEST_P(WorkshopTipsTest, EveryPromptStandsInsideItsBubbleInBothLanguages) {
  ASSERT_NE(Open(), nullptr);
  RunFor(0.8);
  auto metrics = engine::FontMetrics::FromFontFiles(engine::FontMetrics::DefaultFontFiles());
  ASSERT_TRUE(metrics);
  engine::FontMetrics::SetCurrent(metrics);  // measured as drawn
  engine::Text* tips = Tips();
  auto* bubble = Node("bg/tipsBg")->GetComponent<engine::Image>();
  // InBody uses the sprite and its texture without checking them, so both have to be there before
  // the loop.
  ASSERT_TRUE(bubble && bubble->activeSprite() && bubble->activeSprite()->texture());
  auto& terms = engine::LocalizationManager::Instance();
  constexpr float kClear = 8;  // light body between the words and the outline
  for (const char* language : {"en", "zh-Hans"}) {
    // Has to come before the terms are fetched, as the translation follows the current language.
    terms.SetCurrentLanguage(language);
    for (int term : GetParam().tips) {
      tips->SetText(terms.GetTranslation(term));
      const std::string where = std::string(language) + " " + std::to_string(term) + " \"" + tips->text + "\"";
      int characters = 0;
      // Counts characters, not bytes, by skipping UTF-8 continuation bytes: "中a" is four bytes but
      // two characters. If fewer are visible than counted, part of the prompt was cut off.
      for (unsigned char c : tips->PlainText()) characters += (c & 0xC0) != 0x80;
      ASSERT_GT(characters, 0) << where;
      EXPECT_EQ(tips->VisibleCharacterCount(), characters) << where;
      // The size the text really settled on in its rectangle. Width and height below must be
      // measured at this same size to match what is drawn.
      const float size = static_cast<float>(tips->GeneratedFontSize());
      EXPECT_GE(size, 32) << where << ": too small to read";
      // The words' block, centred in the text's rectangle, in the bubble's units.
      float width = 0;
      for (const std::string& line : tips->Lines()) width = std::max(width, engine::Text::Width(Wide(line), size));
      const float height = static_cast<float>(tips->Lines().size()) * metrics->LineHeight(size);
      const auto tr = tips->rectTransform()->rect();
      // The rectangle's centre goes through world space because the text and the bubble each have
      // their own local coordinates, and InBody expects the bubble's.
      const engine::Vector3 middle = bubble->transform()->InverseTransformPoint(
          tips->transform()->TransformPoint({tr.x + tr.width / 2, tr.y + tr.height / 2, 0}));
      const float halfW = width / 2 + kClear, halfH = height / 2 + kClear;
      // Six points stand for the block, its four corners and the middles of its top and bottom
      // edges, and each of them must fall on the light body.
      for (engine::Vector2 corner :
           {engine::Vector2{-halfW, -halfH}, engine::Vector2{halfW, -halfH}, engine::Vector2{-halfW, halfH},
            engine::Vector2{halfW, halfH}, engine::Vector2{0, halfH}, engine::Vector2{0, -halfH}})
        EXPECT_TRUE(InBody(*bubble, {middle.x + corner.x, middle.y + corner.y}))
            << where << " reaches the outline near " << corner.x << "," << corner.y;
    }
  }
  terms.SetCurrentLanguage("en");
  engine::FontMetrics::SetCurrent(engine::FontMetrics::Fixed());
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Workshops, WorkshopTipsTest, testing::Values(kTea, kHamburger, kPizza, kSkewer),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
