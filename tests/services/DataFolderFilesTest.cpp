// The hand-written files of the data folder (device.json, online_params.json, ad_script.json,
// review_script.json) as a player or anything else may leave them: a folder, a named pipe,
// a file too large, JSON nested too deep, numbers out of range. Each reader answers its
// default after one clear line; none waits, crashes or converts a number it cannot hold.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "ServicesTest.h"
#include "engine/BoundedJson.h"
#include "engine/LayoutFields.h"
#include "engine/NativeBridge.h"
#include "engine/NativeDevice.h"
#include "engine/PublisherSdk.h"
#include "engine/Scene.h"
#include "services/config/GameConfig.h"
#include "services/ids/SDKIDIDConfig.h"
#include "services/net/NetworkController.h"
#include "services/platform/AdScript.h"
#include "services/platform/InAppReviewStub.h"

namespace services_testing {
namespace {

using engine::LogLevel;

class DataFolderFilesTest : public ServicesTest {
 protected:
  std::filesystem::path File(const char* name) const { return dataDir_.path() / name; }
};

struct Reader {
  const char* file;
  LogLevel level;
  // Reads the file as the game does and answers whether what it got is the default.
  std::function<bool(engine::Engine&)> readsTheDefault;
};

const Reader kReaders[] = {
    {"device.json", LogLevel::Warning,
     [](engine::Engine& e) {
       auto facts = engine::NativeDevice::Load(e.options().dataDir);
       return !facts.isTablet && facts.memoryMB != 1;
     }},
    {"online_params.json", LogLevel::Warning,
     [](engine::Engine&) {
       engine::NativeClass plugin(engine::PublisherSdk::kPluginClass);
       // Read at every call, told once.
       bool empty = plugin.CallStatic<std::string>("getOnlineParamByKey", std::string("Insert_time")).empty();
       return plugin.CallStatic<std::string>("getOnlineParamByKey", std::string("Insert_time")).empty() && empty;
     }},
    {"ad_script.json", LogLevel::Error,
     [](engine::Engine&) {
       AdScript script = AdScript::ForThisRun();
       return script.initDelay == AdScript{}.initDelay && script.rewarded.loads.empty();
     }},
    {"review_script.json", LogLevel::Warning,
     [](engine::Engine& e) {
       auto op = InAppReviewStub::RequestReviewFlow();
       e.RunFrames(2);
       return op->isDone && op->error == 0;
     }},
};

// What the file says when it is read: the default is not what it would give.
const char* kMeaningful[] = {R"({"tablet": true, "memoryMB": 1})", R"({"Insert_time": "30"})",
                             R"({"initDelay": 3, "rewarded": {"loads": [{"fill": false}]}})", R"({"requestError": 2})"};

struct Hostile {
  const char* what;
  std::function<void(const std::filesystem::path&, const char* meaningful)> make;
  const char* says;
};

const Hostile kHostile[] = {
    {"a folder", [](const auto& p, const char*) { std::filesystem::create_directory(p); }, "is a folder, not a file"},
    {"a named pipe", [](const auto& p, const char*) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
     "is a named pipe, not a file"},
    {"larger than 1 MiB",
     [](const auto& p, const char* meaningful) {
       std::string text = meaningful;
       text.insert(text.size() - 1, R"(, "pad": ")" + std::string(std::size_t{1} << 20, ' ') + "\"");
       std::ofstream(p) << text;
     },
     "is larger than 1 MiB"},
    // 100,000 brackets in online_params.json crashed the start-up (the value was dumped
    // recursively).
    {"nested 100,000 deep",
     [](const auto& p, const char* meaningful) {
       std::string text = meaningful;
       text.insert(text.size() - 1, R"(, "Insert_place": )" + std::string(100000, '[') + std::string(100000, ']'));
       std::ofstream(p) << text;
     },
     "nested deeper than 256 levels"},
};

TEST_F(DataFolderFilesTest, WhatCannotBeReadIsOneClearLineAndTheDefault) {
  alarm(30);  // a read that waits ends the test instead
  for (std::size_t r = 0; r < std::size(kReaders); ++r) {
    const Reader& reader = kReaders[r];
    {
      SCOPED_TRACE(std::string(reader.file) + " as written");
      std::ofstream(File(reader.file)) << kMeaningful[r];
      EXPECT_FALSE(reader.readsTheDefault(engine())) << "the file is read";
      std::filesystem::remove(File(reader.file));
    }
    for (const Hostile& h : kHostile) {
      SCOPED_TRACE(std::string(reader.file) + " " + h.what);
      log_.Clear();
      h.make(File(reader.file), kMeaningful[r]);
      EXPECT_TRUE(reader.readsTheDefault(engine()));
      int lines = 0;
      for (const auto& record : log_.records()) {
        if (record.text.find(reader.file) == std::string::npos) continue;
        ++lines;
        EXPECT_EQ(record.level, reader.level) << record.text;
        EXPECT_NE(record.text.find(h.says), std::string::npos) << record.text;
        EXPECT_LT(record.text.size(), 400u) << record.text.substr(0, 400);
      }
      EXPECT_EQ(lines, 1);
      std::filesystem::remove_all(File(reader.file));
    }
  }
  alarm(0);
}

// Out-of-range numbers (`"times": 1e300`, `"errorCode": 1e19`) were converted with undefined
// behaviour. Each is now one clear message naming the value.
TEST_F(DataFolderFilesTest, NumbersOutOfRangeAreRefusedByName) {
  struct Case {
    const char* text;
    std::function<void(const std::string&)> read;  // throws what is wrong
    const char* says;
  } cases[] = {
      {R"({"rewarded": {"loads": [{"times": 1e300}]}})", [](const std::string& t) { AdScript::Parse(t); },
       "rewarded.loads[0].times: is out of range"},
      {R"({"interstitial": {"loads": [{"unit": "a"}, {"errorCode": 1e19}]}})",
       [](const std::string& t) { AdScript::Parse(t); }, "interstitial.loads[1].errorCode: is out of range"},
      {R"({"rewarded": {"shows": [{"times": 2.5}]}})", [](const std::string& t) { AdScript::Parse(t); },
       "rewarded.shows[0].times: is not a whole number"},
      {R"({"rewarded": {"loads": [{"expiresAfter": 1e400}]}})", [](const std::string& t) { AdScript::Parse(t); },
       "not JSON"},
      {R"({"requestError": 1e19})", [](const std::string& t) { InAppReviewStub::ParseScript(t); },
       "\"requestError\" is out of range"},
      {R"({"launchError": -3000000000})", [](const std::string& t) { InAppReviewStub::ParseScript(t); },
       "\"launchError\" is out of range"},
      {R"({"memoryMB": 1e300})",
       [](const std::string& t) {
         engine::DeviceFacts facts;
         engine::NativeDevice::Overlay(facts, t);
       },
       "\"memoryMB\" is out of range"},
      // The run configuration, read from the launch scene's layout.
      {R"({"name": "GameConfig", "components": [{"type": "GameConfig", "runMode": 4294967296}]})",
       [](const std::string& t) {
         GameConfig::RegisterComponent();
         engine::Scene::Instantiate(nlohmann::json::parse(t), nullptr, "Launch");
       },
       "field \"runMode\" is out of range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      c.read(c.text);
      ADD_FAILURE() << "taken";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
  // Kept at their defaults: the reply code and the id configuration's team.
  EXPECT_EQ(NetworkController::CheckRequestData(R"({"code": 1e19})").code, 0);
  EXPECT_EQ(SDKIDIDConfig::Parse(R"({"iosTeamIDConfig": 99999999999})").iosTeamIDConfig,
            SDKIDIDConfig{}.iosTeamIDConfig);
}

}  // namespace
}  // namespace services_testing
