
/*
 * Checks the lookup of translated text, from parsing a sheet to the label that shows the result.
 * Most tests load a small sheet, pick a language and compare what GetTranslation answers. They
 * work on the shared manager behind Instance(), so a sheet or language set in one step holds for
 * the steps after it. Failed lookups are counted as warnings in the fixture's log.
 */
#include "EngineTest.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/Localize.h"
#include "engine/NativeDevice.h"
#include "engine/ui/Text.h"

using engine::LocalizationManager;
using engine::LogLevel;

namespace {

class LocalizationTest : public testing_support::EngineTest {
 protected:
  LocalizationManager& loc() { return LocalizationManager::Instance(); }
};

TEST_F(LocalizationTest, ShippedSheetHasTheLanguagesOfTheLanguageTable) {
  // The default_language table's jsonName values.
  for (const char* name : {"en", "zh-Hans"}) EXPECT_TRUE(loc().HasLanguage(name)) << name;
  EXPECT_FALSE(loc().HasLanguage("fr"));
  for (const std::string& language : loc().languages()) {
    ASSERT_TRUE(loc().SetCurrentLanguage(language));
    // The placeholder has to survive translation in each language, or a value formatted into the
    // text would have no place to go.
    EXPECT_NE(loc().GetTranslation(723).find("{0}"), std::string::npos) << language;
    EXPECT_FALSE(loc().GetTranslation("721").empty()) << language;
  }
  // A missing term is logged as a warning, so a count of zero also says that both lookups found
  // their row.
  EXPECT_EQ(log_.Count(LogLevel::Warning), 0);
}

TEST_F(LocalizationTest, QuotedFieldsAndLanguageSwitch) {
  // The text starts with a UTF-8 byte order mark and mixes CRLF with LF. A doubled quote inside
  // quotes stands for one quote, the blank line is accepted, and the newline inside quotes belongs
  // to the value of key 2.
  loc().LoadSheet("\xEF\xBB\xBFkey,en,zh-Hans\r\n1,\"Hello, \"\"you\"\"\",你好\r\n\r\n2,\"two\nlines\",\n", "test");
  ASSERT_TRUE(loc().SetCurrentLanguage("en"));
  EXPECT_EQ(loc().GetTranslation(1), "Hello, \"you\"");
  EXPECT_EQ(loc().GetTranslation("2"), "two\nlines");
  EXPECT_TRUE(loc().SetCurrentLanguage("zh-Hans"));
  EXPECT_EQ(loc().CurrentLanguage(), "zh-Hans");
  EXPECT_EQ(loc().GetTranslation(1), "你好");
  // An unknown language keeps the current one.
  EXPECT_FALSE(loc().SetCurrentLanguage("de"));
  EXPECT_EQ(loc().CurrentLanguage(), "zh-Hans");
}

TEST_F(LocalizationTest, LabelsFollowTheLanguageFromTheirFirstFrame) {
  loc().LoadSheet("key,en,zh-Hans\n9,Start,开始\n", "test");
  loc().SetCurrentLanguage("en");
  auto* label = engine::GameObject::Create("label", nullptr, true);
  auto* text = label->AddComponent<engine::Text>();
  auto* localize = label->AddComponent<engine::Localize>();
  localize->term = "9";
  localize->OnLocalize();
  EXPECT_EQ(text->text, "Start");
  loc().SetCurrentLanguage("zh-Hans");
  EXPECT_EQ(text->text, "Start") << "until the next frame";
  engine().Step(1.0 / 60);
  EXPECT_EQ(text->text, "开始");
  text->SetText("changed by code");
  engine().Step(1.0 / 60);
  EXPECT_EQ(text->text, "changed by code") << "no change of language, nothing rewritten";
}

TEST_F(LocalizationTest, MissingTermIsEmptyAndLoggedOncePerLanguage) {
  loc().LoadSheet("key,en,zh-Hans\n1,one,\n", "test");
  loc().SetCurrentLanguage("en");
  EXPECT_EQ(loc().GetTranslation(99), "");
  EXPECT_EQ(loc().GetTranslation(99), "");
  EXPECT_EQ(log_.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "\"99\""));
  // A term with no text in this language counts as missing there.
  loc().SetCurrentLanguage("zh-Hans");
  EXPECT_EQ(loc().GetTranslation(1), "");
  EXPECT_EQ(loc().GetTranslation(99), "");
  // One warning for 99 in English, then one each for 1 and 99 in zh-Hans, which makes three.
  EXPECT_EQ(log_.Count(LogLevel::Warning), 3);
}

TEST_F(LocalizationTest, RightToLeftFlagIsAccepted) {
  loc().LoadSheet("key,en,ar\n5,five,خمسة\n", "test");
  loc().SetCurrentLanguage("en");
  EXPECT_FALSE(loc().IsRight2Left());
  EXPECT_EQ(loc().GetTranslation(5, true), loc().GetTranslation(5, false));
  loc().SetCurrentLanguage("ar");
  EXPECT_TRUE(loc().IsRight2Left());
}

TEST_F(LocalizationTest, StartsInTheDeviceLanguageWhenTheSheetHasIt) {
  struct Case {
    const char* deviceTag;
    const char* expected;
  };
  for (Case c : {Case{"zh-CN", "zh-Hans"}, Case{"en-GB", "en"}, Case{"ja-JP", "en"}, Case{"", "en"}}) {
    engine::NativeDevice::Facts().language = c.deviceTag;
    // A manager of its own has no language chosen yet, so the result comes from the device tag and
    // the sheet alone.
    LocalizationManager fresh;
    fresh.LoadSheet("key,en,zh-Hans\n1,a,b\n", "test");
    EXPECT_EQ(fresh.CurrentLanguage(), c.expected) << c.deviceTag;
  }
}

TEST_F(LocalizationTest, MalformedSheetsAreRejectedWhole) {
  loc().LoadSheet("key,en\n1,kept\n", "good");
  loc().SetCurrentLanguage("en");
  // In order: no text, no language column, a language twice, an unclosed quote, text after a
  // closing quote, a field too many and a key twice.
  for (const char* bad : {"", "key\n1\n", "key,en,en\n", "key,en\n1,\"open\n", "key,en\n1,\"a\"b\n", "key,en\n1,a,b\n",
                          "key,en\n1,a\n1,b\n"}) {
    EXPECT_THROW(loc().LoadSheet(bad, "bad"), std::runtime_error) << bad;
  }
  // A load that throws leaves the earlier sheet in use.
  EXPECT_EQ(loc().GetTranslation(1), "kept");
}

}  // namespace
