// What comes from outside the program (files in the data folder, content, replies) is read
// bounded: only regular files, never waiting, up to a cap; JSON nested at most a few
// hundred levels; numbers converted only when the type holds them.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "EngineTest.h"
#include "engine/BoundedJson.h"
#include "engine/NativeDevice.h"
#include "engine/OutsideFile.h"
#include "engine/SaveFile.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonDefinition.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/ObjectTemplate.h"

namespace {

using engine::OutsideFile;
using engine::OutsideFileRead;
using testing_support::TempDir;

// Builds arrays nested depth levels deep, the innermost empty: Nested(3) is "[[[]]]".
std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// A test that would wait for ever on a pipe ends instead.
struct Watchdog {
  // When the time is up SIGALRM arrives, and its default action ends the whole test process, even
  // one blocked in a system call.
  explicit Watchdog(unsigned seconds) { alarm(seconds); }
  // Cancels the pending alarm, so that it can't strike a later test.
  ~Watchdog() { alarm(0); }
};

TEST(OutsideFileTest, OnlyRegularFilesAreReadAndNeverPastTheCap) {
  Watchdog watchdog(20);
  TempDir dir;
  const auto p = dir.path();
  // The text is 8 bytes long, which the first two cases below use: a cap of 8 still reads it, a
  // cap of 7 refuses it.
  std::ofstream(p / "small.json") << R"({"a": 1})";
  std::filesystem::create_directory(p / "folder.json");
  // Nobody writes to this pipe, so a plain blocking open for reading would wait for a writer that
  // never comes.
  ASSERT_EQ(mkfifo((p / "pipe.json").c_str(), 0644), 0);
  // The link leads to a device that gives zeros without end. The expected answer names the device,
  // so the check looks at the target of the link.
  std::filesystem::create_symlink("/dev/zero", p / "endless.sav");
  { std::ofstream big(p / "big.sav"); }
  // One byte more than the cap of 1 MiB used for it below.
  std::filesystem::resize_file(p / "big.sav", (std::size_t{1} << 20) + 1);  // sparse: no disk used

  // Missing and Read carry no problem text; the other statuses say what is wrong. A path that goes
  // on below a regular file counts as missing, like a name that isn't there.
  struct Case {
    std::filesystem::path path;
    std::size_t cap;
    OutsideFileRead::Status status;
    const char* problem;
  } cases[] = {
      {p / "small.json", 8, OutsideFileRead::Status::Read, ""},
      {p / "small.json", 7, OutsideFileRead::Status::TooLarge, "is larger than 7 bytes"},
      {p / "missing.json", 100, OutsideFileRead::Status::Missing, ""},
      {p / "small.json" / "under-a-file", 100, OutsideFileRead::Status::Missing, ""},
      {p / "folder.json", 100, OutsideFileRead::Status::NotRegular, "is a folder, not a file"},
      {p / "pipe.json", 100, OutsideFileRead::Status::NotRegular, "is a named pipe, not a file"},
      {p / "endless.sav", 100, OutsideFileRead::Status::NotRegular, "is a device, not a file"},
      {p / "big.sav", std::size_t{1} << 20, OutsideFileRead::Status::TooLarge, "is larger than 1 MiB"},
      // A regular file whose size reads 0 and whose text is longer than the cap.
      {"/proc/self/maps", 16, OutsideFileRead::Status::TooLarge, "is larger than 16 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    OutsideFileRead r = OutsideFile::Read(c.path, c.cap);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.problem, c.problem);
    // Text comes back only with the status Read. A file over the cap gives none at all, so a
    // caller can't take its beginning for the whole.
    EXPECT_EQ(r.text, c.status == OutsideFileRead::Status::Read ? R"({"a": 1})" : "");
  }
}

TEST(BoundedJsonTest, NestingPastTheLimitIsMalformedInTextAndCbor) {
  const int limit = engine::kJsonMaxDepth;
  // The limit itself is still allowed; the first refused depth is one more.
  EXPECT_NO_THROW(engine::ParseJson(Nested(limit)));
  EXPECT_THROW(engine::ParseJson(Nested(limit + 1)), nlohmann::json::parse_error);
  // Far deeper than any stack: refused as soon as the limit is passed.
  const std::string deep = "{\"a\":" + Nested(1000000) + "}";
  EXPECT_THROW(engine::ParseJson<nlohmann::ordered_json>(deep), nlohmann::json::parse_error);
  // This variant reports malformed text by a discarded value instead of an exception.
  EXPECT_TRUE(engine::ParseJsonOrDiscarded(deep).is_discarded());

  auto cbor = [](std::size_t depth) {
    std::string bytes(depth, '\x81');  // an array of one element, nested
    // The innermost element is the number 1, so cbor(2) is the bytes 81 81 01 and reads as [[1]].
    return bytes + '\x01';
  };
  EXPECT_EQ(engine::ParseCbor(cbor(limit)).dump(), std::string(limit, '[') + "1" + std::string(limit, ']'));
  EXPECT_THROW(engine::ParseCbor(cbor(limit + 1)), nlohmann::json::parse_error);
  EXPECT_THROW(engine::ParseCbor(cbor(1000000)), nlohmann::json::parse_error);
}

TEST(BoundedJsonTest, ValuesReadAsTheLibraryReadsThem) {
  // The sample holds the largest unsigned 64-bit number, a key given twice and empty containers,
  // places where a parser of one's own could easily differ from the library's.
  const std::string text =
      R"({"b": [1, -2, 18446744073709551615, 2.5, "x", null, true, {}], "a": {"k": 1, "k": 2}, "e": []})";
  // The ordered type keeps "b" before "a", so this comparison covers the order of the members too.
  EXPECT_EQ(engine::ParseJson<nlohmann::ordered_json>(text), nlohmann::ordered_json::parse(text));
  EXPECT_EQ(engine::ParseJson(text), nlohmann::json::parse(text));
  // In order: no text, an unclosed object, a trailing comma, a second value, a number too large
  // for a double and a lone surrogate. The library reports the overflow as out_of_range and not as
  // parse_error, hence the common base class below.
  for (const char* bad : {"", "{", "[1,]", "{} {}", "1e400", "\"\\ud800\""})
    EXPECT_THROW(engine::ParseJson(bad), nlohmann::json::exception) << bad;
}

TEST(BoundedJsonTest, NumbersConvertOnlyWhenTheTypeHoldsThem) {
  auto j = [](const char* text) { return nlohmann::json::parse(text); };
  // For each type, nullptr means that the value converts; otherwise the text is the expected
  // problem. For example 256 fits int but not uint8, which ends at 255, and 2147483648 is one past
  // the largest int. 3.0 counts as whole, 2.5 fits only the float, and 1e300 is beyond even that.
  struct Case {
    const char* value;
    const char* asInt;
    const char* asInt64;
    const char* asUint8;
    const char* asFloat;
  } cases[] = {
      {"3", nullptr, nullptr, nullptr, nullptr},
      {"3.0", nullptr, nullptr, nullptr, nullptr},
      {"2.5", "is not a whole number", "is not a whole number", "is not a whole number", nullptr},
      {"-1", nullptr, nullptr, "is out of range", nullptr},
      {"256", nullptr, nullptr, "is out of range", nullptr},
      {"2147483648", "is out of range", nullptr, "is out of range", nullptr},
      {"-2147483648", nullptr, nullptr, "is out of range", nullptr},
      {"9223372036854775807", "is out of range", nullptr, "is out of range", nullptr},
      {"9223372036854775808", "is out of range", "is out of range", "is out of range", nullptr},
      {"1e19", "is out of range", "is out of range", "is out of range", nullptr},
      {"1e300", "is out of range", "is out of range", "is out of range", "is out of range"},
      {"\"3\"", "is not a number", "is not a number", "is not a number", "is not a number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // Two null pointers are equal, and one null against a text is not. The null check comes first
    // because a std::string can't be built from a null pointer.
    auto same = [](const char* a, const char* b) {
      return (a == nullptr) == (b == nullptr) && (!a || std::string(a) == b);
    };
    EXPECT_TRUE(same(engine::JsonNumberProblem<int>(j(c.value)), c.asInt));
    EXPECT_TRUE(same(engine::JsonNumberProblem<std::int64_t>(j(c.value)), c.asInt64));
    EXPECT_TRUE(same(engine::JsonNumberProblem<std::uint8_t>(j(c.value)), c.asUint8));
    EXPECT_TRUE(same(engine::JsonNumberProblem<float>(j(c.value)), c.asFloat));
    // A value is there exactly when no problem is reported, so the two functions can't disagree on
    // what fits.
    EXPECT_EQ(engine::JsonNumberAs<int>(j(c.value)).has_value(), c.asInt == nullptr);
  }
  EXPECT_EQ(engine::JsonNumberAs<int>(j("3.0")), 3);
  // In C++ the minus is applied to the literal 2147483648, which doesn't fit a 32-bit int, so the
  // expected value is written as a long long.
  EXPECT_EQ(engine::JsonNumberAs<int>(j("-2147483648")), -2147483648LL);
  EXPECT_EQ(engine::JsonNumberAs<std::int64_t>(j("9223372036854775807")), 9223372036854775807LL);
  EXPECT_EQ(engine::JsonNumberAs<double>(j("1e300")), 1e300);
}

// Each reader of JSON takes a value nested past the limit, even where it reads nothing, as
// malformed input.
TEST(BoundedJsonTest, EveryReaderRefusesNestingPastTheLimit) {
  // This is past the limit on its own, whatever the text around it adds.
  const std::string deep = Nested(engine::kJsonMaxDepth + 1);
  // Each read puts extra inside input that its reader otherwise accepts, so the nesting is the
  // only thing that changes between the two calls below.
  struct Case {
    const char* reader;
    std::function<void(const std::string& extra)> read;  // throws on malformed input
  } cases[] = {
      {"save file",
       [](const std::string& extra) {
         engine::SaveFile::Parse(R"({"format":"quobel-save","version":1,"entries":{"k":{"type":"int","value":)" +
                                 extra + "}}}");
       }},
      {"device settings",
       [](const std::string& extra) {
         engine::DeviceFacts facts;
         engine::NativeDevice::Overlay(facts, R"({"tablet": true, "extra": )" + extra + "}");
       }},
      {"layout",
       [](const std::string& extra) {
         engine::ObjectTemplate::Parse("Layout", R"({"name": "a", "extra": )" + extra + "}");
       }},
      {"animator",
       [](const std::string& extra) {
         engine::AnimatorController::Parse(R"({"states": [{"name": "s"}], "extra": )" + extra + "}", "a.controller");
       }},
      {"skeleton",
       [](const std::string& extra) {
         // The callback answers null for whatever the skeleton asks for; this input is read
         // without it finding anything.
         engine::SkeletonDefinition::Parse(R"({"bones": [{"name": "root"}], "extra": )" + extra + "}", "a.skel",
                                           [](const std::string&) { return nullptr; });
       }},
      {"bundle manifest",
       [](const std::string& extra) {
         engine::AssetBundleManifest::Parse(R"({"bundles": {}, "extra": )" + extra + "}", "manifest");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reader);
    // Without this check a reader that refused the surrounding text for another reason would pass
    // the next line too.
    EXPECT_NO_THROW(c.read("[]")) << "the same input, shallow, is read";
    // The type of the exception is left open, as only the refusal matters here.
    EXPECT_ANY_THROW(c.read(deep));
  }
}

}  // namespace
