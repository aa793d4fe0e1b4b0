/*
 * Feeds literal strings to the text helpers and compares the parsed or rewritten result, often in
 * tables of input and expected output. Bad text gives a default instead of an exception, so
 * several cases also count or search the log records captured by the fixture, which tells a silent
 * fallback from a reported one. Some tests clear the log between steps so that an old record
 * cannot satisfy a later check.
 */
#include "framework/StringUtility.h"

#include <gtest/gtest.h>

#include <map>

#include "EngineTest.h"
#include "engine/Random.h"

using KorvoSDK::StringUtility;

namespace {

// The gap between 2 and 5 is needed below: the text 3 is a valid number but belongs to no member,
// so it must be refused.
enum class Kind { None = 0, Cat = 1, Shirt = 2, Desk = 5 };

}  // namespace

// Gives the enum parser and Join the names of Kind's members. A specialization must be declared
// before the first use that would instantiate the template, and in a namespace that encloses it,
// so it stands ahead of the tests and outside the unnamed namespace.
template <>
struct KorvoSDK::EnumNames<Kind> {
  static constexpr std::string_view typeName = "Kind";
  static constexpr std::pair<std::string_view, Kind> members[] = {
      {"None", Kind::None}, {"Cat", Kind::Cat}, {"Shirt", Kind::Shirt}, {"Desk", Kind::Desk}};
};

namespace {

class StringUtilityTest : public testing_support::EngineTest {};

TEST_F(StringUtilityTest, SingleValueParsersFollowTheDecimalParse) {
  struct Case {
    const char* text;
    int asInt;
    float asFloat;
    int asByte;
  };
  // The rows are chosen so that the three parsers disagree. 1.5 and 2e3 are floats but give 0 as
  // ints, 300 fits an int but not a byte, and 2147483648 is one past the largest int, so only the
  // float keeps it. Blanks around a number are accepted, while trailing letters spoil the whole
  // number instead of leaving its leading digits.
  const Case cases[] = {
      {"42", 42, 42.0f, 42},   {" -7 ", -7, -7.0f, 0},
      {"+3", 3, 3.0f, 3},      {"1.5", 0, 1.5f, 0},
      {"2e3", 0, 2000.0f, 0},  {"", 0, 0.0f, 0},
      {"x", 0, 0.0f, 0},       {"12abc", 0, 0.0f, 0},
      {"300", 300, 300.0f, 0}, {"2147483648", 0, 2147483648.0f, 0},
      {"inf", 0, 0.0f, 0},     {"255", 255, 255.0f, 255},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StringUtility::StringToInt(c.text), c.asInt);
    EXPECT_FLOAT_EQ(StringUtility::StringToFloat(c.text), c.asFloat);
    EXPECT_EQ(StringUtility::StringToByte(c.text), c.asByte);
  }
}

TEST_F(StringUtilityTest, BoolIsTrueOnlyForTheWordTrue) {
  // Blanks around the word and letter case do not matter, but the whole word has to match, and 1
  // is as false as any other text.
  const std::pair<const char*, bool> cases[] = {{"True", true}, {"true", true},   {"  TRUE ", true}, {"1", false},
                                                {"", false},    {"truee", false}, {"false", false},  {"yes", false}};
  for (auto [text, expected] : cases) EXPECT_EQ(StringUtility::StringToBool(text), expected) << text;
}

TEST_F(StringUtilityTest, EnumParsesNamesAndDefinedNumbers) {
  // Empty text gives the zero member silently; the error count after these three reads confirms
  // it.
  EXPECT_EQ(StringUtility::StringToEnum<Kind>(""), Kind::None);
  EXPECT_EQ(StringUtility::StringToEnum<Kind>("Shirt"), Kind::Shirt);
  // Digits are matched against member values, not positions: 5 gives Desk although it is the
  // fourth entry.
  EXPECT_EQ(StringUtility::StringToEnum<Kind>("5"), Kind::Desk);
  EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0);

  EXPECT_EQ(StringUtility::StringToEnum<Kind>("3"), Kind::None);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "解析枚举错误 Kind : 3"));
  log_.Clear();
  EXPECT_EQ(StringUtility::StringToEnum<Kind>("shirt"), Kind::None);  // letter case counts
  // Stops the test unless both records exist, since the next checks index them directly.
  ASSERT_EQ(log_.Count(engine::LogLevel::Error), 2);
  EXPECT_NE(log_.records()[0].text.find("shirt"), std::string::npos);  // the name parse's own error first
  EXPECT_EQ(log_.records()[1].text, "解析枚举错误 Kind : shirt");

  // The trailing separator leaves a third, empty part, which parses to None.
  auto kinds = StringUtility::StringToEnumArray<Kind>("Cat|2|");
  ASSERT_TRUE(kinds);
  EXPECT_EQ(*kinds, (std::vector<Kind>{Kind::Cat, Kind::Shirt, Kind::None}));
}

TEST_F(StringUtilityTest, OneDimensionalArrays) {
  // A bad element becomes 0 in its own place, so the later ones keep their index. Only empty text
  // gives no array at all, which callers must check before they dereference the result.
  auto ints = StringUtility::StringToIntArray("1|x|3");
  ASSERT_TRUE(ints);
  EXPECT_EQ(*ints, (std::vector<int>{1, 0, 3}));
  EXPECT_FALSE(StringUtility::StringToIntArray(""));
  EXPECT_EQ(*StringUtility::StringToStringArray("a||b"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(*StringUtility::StringToBoolArray("true|0|TRUE"), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(*StringUtility::StringToFloatArray("0.5;2", ';'), (std::vector<float>{0.5f, 2.0f}));
}

TEST_F(StringUtilityTest, TwoDimensionalArraysKeepEmptyInnerParts) {
  // The outer split is on & and the inner one on |, giving the parts 1|2, empty and 3. The empty
  // part keeps its place in the outer list, but its array is unset, just as StringToIntArray gives
  // nothing for empty text.
  auto ints = StringUtility::StringToIntArray2D("1|2&&3");
  ASSERT_TRUE(ints);
  ASSERT_EQ(ints->size(), 3u);
  EXPECT_EQ((*ints)[0].array, (std::vector<int>{1, 2}));
  EXPECT_FALSE((*ints)[1].array);
  EXPECT_EQ((*ints)[2].array, (std::vector<int>{3}));

  auto texts = StringUtility::StringToStringArray2D("a|b&&c");
  ASSERT_EQ(texts->size(), 3u);
  // Strings differ from ints here: the empty part becomes an array holding one empty string, not
  // an unset array.
  EXPECT_EQ((*texts)[1].array, (std::vector<std::string>{""}));
  EXPECT_FALSE(StringUtility::StringToVector2Array2D(""));
  auto vectors = StringUtility::StringToVector2Array2D("1,2|3,4&5,6");
  ASSERT_EQ(vectors->size(), 2u);
  EXPECT_EQ((*vectors)[0].array->at(1), (engine::Vector2{3, 4}));
}

TEST_F(StringUtilityTest, VectorsWarnAndGiveZeroWhenShort) {
  auto v = StringUtility::StringToVector2Array("1,2|3,4");
  ASSERT_TRUE(v);
  EXPECT_EQ(*v, (std::vector<engine::Vector2>{{1, 2}, {3, 4}}));
  EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 0);

  // With the comma as list separator the text falls into 1, 2|3 and 4. None of these has two
  // components, so each gives a zero vector and its own warning.
  auto split = StringUtility::StringToVector2Array("1,2|3,4", ',');
  ASSERT_EQ(split->size(), 3u);
  for (auto& e : *split) EXPECT_EQ(e, (engine::Vector2{0, 0}));
  EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 3);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "String to Vector2 error"));

  log_.Clear();
  // A component that is no number becomes 0 and the others survive, but too few components give up
  // the whole vector: 1,x,3 is (1, 0, 3), while 1,2 does not keep its 1 and 2.
  EXPECT_EQ(StringUtility::StringToVector3("1,x,3"), (engine::Vector3{1, 0, 3}));
  EXPECT_EQ(StringUtility::StringToVector3("1,2"), (engine::Vector3{}));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "String to Vector3 error"));
  EXPECT_EQ(StringUtility::StringToVector2Int(""), (engine::Vector2Int{}));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "String to Vector2Int error"));
  EXPECT_EQ(StringUtility::StringToVector3Int("4,5,6"), (engine::Vector3Int{4, 5, 6}));
}

TEST_F(StringUtilityTest, ColoursDefaultToWhiteWithoutWarning) {
  // Three components get full opacity; with fewer, the given ones are dropped and the result is
  // opaque white.
  EXPECT_EQ(StringUtility::StringToColor("1,0,0"), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(StringUtility::StringToColor("1,0"), (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(StringUtility::StringToColor("0.5,x,0,0.25"), (engine::Color{0.5f, 0, 0, 0.25f}));
  EXPECT_EQ(StringUtility::StringToColor32("255,128,0"), (engine::Color32{255, 128, 0, 255}));
  EXPECT_EQ(StringUtility::StringToColor32(""), (engine::Color32{255, 255, 255, 255}));
  // An alpha outside the byte range becomes 0, as in StringToByte; it is not clamped to 255, so
  // the colour turns fully transparent.
  EXPECT_EQ(StringUtility::StringToColor32("10,20,30,999"), (engine::Color32{10, 20, 30, 0}));
  EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 0);
}

TEST_F(StringUtilityTest, AddColorWritesEightHexDigits) {
  // Channels are scaled to 0..255 and written in the order red, green, blue, alpha. 0.5 gives
  // 127.5, which is rounded up to 128, hex 80.
  EXPECT_EQ(StringUtility::AddColor("hi", engine::Color{1, 0, 0.5f, 1}), "<color=#FF0080FF>hi</color>");
  EXPECT_EQ(StringUtility::AddColor("a", "b", "c", engine::Color{0, 0, 0, 0}), "<color=#00000000>abc</color>");
  // A value that is not text comes back unchanged and without tags, so 42 is still an int.
  EXPECT_EQ(StringUtility::AddColor(42, engine::Color{}), 42);
}

TEST_F(StringUtilityTest, AbbreviationCountsIdeographsTwice) {
  struct Case {
    const char* text;
    int width;
    const char* expected;
  };
  // An ideograph adds 2 to a running width and other UTF-16 units add 1; the text is cut before
  // the character that takes the sum past the limit. For 猫猫直播 and width 5 the sum runs 2, 4, 6, so
  // the third ideograph is the first to go. A width of 0 returns the text uncut.
  const Case cases[] = {
      {"猫猫直播", 5, "猫猫..."},  // four ideographs, width 5
      {"abc", 6, "abc"},           // width at least twice the length
      {"abcdef", 4, "abcd..."},
      {"abcdef", 0, "abcdef"},
      {"ab猫cd", 3, "ab..."},  // the ideograph itself crosses the limit
      {"ab😀cd", 4, "ab😀..."},  // an emoji outside the basic plane is two units of width 1
      {"😀😀", 4, "😀😀"},         // four units: twice the length is 8, the sum never exceeds 4
      {"😀😀a", 3, "😀..."},      // never cut between the two units of one emoji
      {"", 3, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StringUtility::AbbrevStringWithinLength(c.text, c.width, "..."), c.expected) << c.text;
}

TEST_F(StringUtilityTest, ToDbcTurnsFullWidthFormsHalfWidth) {
  // Full-width forms lie 0xFEE0 above their ASCII partners, so U+FF21 becomes U+0041, the letter
  // A. The wide space U+3000 is outside that block and needs its own mapping to a plain blank.
  EXPECT_EQ(StringUtility::ToDBC("ＡＢＣ\u3000１"), "ABC 1");
  EXPECT_EQ(StringUtility::ToDBC("猫～！"), "猫~!");
}

TEST_F(StringUtilityTest, AscAndChr) {
  EXPECT_EQ(StringUtility::Asc("A"), 65);
  // A single character outside ASCII gives 63, the code of the question mark, and is not an error.
  // The error and -1 are for text that is not exactly one UTF-16 unit.
  EXPECT_EQ(StringUtility::Asc("猫"), 63);
  EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(StringUtility::Asc("AB"), -1);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Character is not valid."));
  log_.Clear();
  EXPECT_EQ(StringUtility::Asc("😀"), -1) << "two units: not one character";
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Character is not valid."));
  EXPECT_EQ(StringUtility::Chr(97), "a");
  // Codes above ASCII but within a byte are accepted and come out as a question mark; 256 no
  // longer fits a byte, so it gives empty text and an error.
  EXPECT_EQ(StringUtility::Chr(200), "?");
  EXPECT_EQ(StringUtility::Chr(256), "");
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "ASCII Code is not valid."));
}

TEST_F(StringUtilityTest, FilterEmojiRemovesAstralPrivateUseUnassignedAndDingbats) {
  const std::pair<const char*, const char*> cases[] = {
      {"cat😀cat", "catcat"},             // outside the basic plane (a surrogate pair in UTF-16)
      {"a\u2705b\u2702c", "abc"},        // dingbats U+2702..U+27B0
      {"a\uE000b", "ab"},                // private use
      {"a\u0378b", "ab"},                // unassigned
      {"普通 text ～", "普通 text ～"},  // nothing to remove
      {"x\xED\xA0\x80y", "xy"},          // an encoded lone surrogate half
  };
  for (auto [text, expected] : cases) {
    EXPECT_EQ(StringUtility::FilterEmoji(text), expected) << text;
    // The check must be true exactly when filtering changes the text, so its expected answer is
    // derived from the two columns.
    EXPECT_EQ(StringUtility::IsFilterEmoji(text), std::string(text) != expected) << text;
  }
}

TEST_F(StringUtilityTest, RandomStringsDrawFromTheAlphabetButItsLastLetter) {
  // A fixed seed makes the draw repeatable. With 4000 draws from some sixty letters, one that
  // could be drawn would turn up dozens of times, so a missing N is not luck.
  engine::Random::InitState(7);
  std::string s = StringUtility::GetRandomString(4000);
  EXPECT_EQ(s.size(), 4000u);
  EXPECT_EQ(s.find('N'), std::string::npos);
  EXPECT_EQ(s.find_first_not_of("abcdefghijklmnopqrstuvwxyzo0123456789QWERTYUIOPASDFGHJKLZXCCVBM"), std::string::npos);
}

TEST_F(StringUtilityTest, JoinWritesTextForms) {
  EXPECT_EQ(StringUtility::Join(std::vector<int>{1, 2, 3}), "1,2,3");
  EXPECT_EQ(StringUtility::Join(std::vector<float>{0.5f, 2}, '|'), "0.5|2");
  // No elements, like an unset optional, gives no text at all rather than an empty one.
  EXPECT_FALSE(StringUtility::Join(std::vector<int>{}));
  EXPECT_FALSE(StringUtility::Join(std::optional<std::vector<int>>{}));
  EXPECT_EQ(StringUtility::Join(std::vector<Kind>{Kind::Cat, Kind::Desk, static_cast<Kind>(9)}), "Cat,Desk,9")
      << "members by name, an undefined value by its number";
  EXPECT_EQ(StringUtility::Join(std::vector<bool>{true, false}), "True,False");
}

TEST_F(StringUtilityTest, SegmentsAndPrefixedGroups) {
  // The parts are the given prefix, the middle and the trailing digits. The prefix is taken off
  // first, so the 1 in p1 is not counted again as a number when the prefix covers the whole text.
  EXPECT_EQ(StringUtility::Get3Segment("task_speed12", "task_"), (std::array<std::string, 3>{"task_", "speed", "12"}));
  EXPECT_EQ(StringUtility::Get3Segment("speed", std::nullopt), (std::array<std::string, 3>{"", "speed", ""}));
  EXPECT_EQ(StringUtility::Get3Segment("p1", "p1"), (std::array<std::string, 3>{"p1", "", ""}));

  std::map<std::string, int> values = {{"aHp1", 10}, {"aMp1", 5}, {"aHp2", 20}, {"bHp1", 99}};
  // Keys lose the prefix and are grouped by their trailing digits: aHp1 goes into group 1 as Hp,
  // and bHp1 is left out for lack of the prefix. The map is walked in key order, aHp1, aHp2, aMp1,
  // so group 1 comes first and holds Hp before Mp.
  auto groups = StringUtility::GetValuesWithoutPrefix(values, "a");
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].first, "1");
  EXPECT_EQ(groups[0].second, (std::vector<std::pair<std::string, int>>{{"Hp", 10}, {"Mp", 5}}));
  EXPECT_EQ(groups[1].first, "2");
  EXPECT_EQ(groups[1].second, (std::vector<std::pair<std::string, int>>{{"Hp", 20}}));
}

TEST_F(StringUtilityTest, FormatFillsEverySlotAndLeavesOtherBracesAlone) {
  EXPECT_EQ(StringUtility::Format("Assets/Quobel/UI/Icon/{0}.png", 2001), "Assets/Quobel/UI/Icon/2001.png");
  // One argument fills both uses of slot 0, while slot 1 has no argument and stays in the text as
  // written.
  EXPECT_EQ(StringUtility::Format("{0}+{0}={1}", "a"), "a+a={1}");
  EXPECT_EQ(StringUtility::Format("no slot", "x"), "no slot");
  EXPECT_EQ(StringUtility::Format("{0", "x"), "{0");
}

}  // namespace
