// The remote configuration against a loopback server: what it keeps, what it reports, and
// that every way the fetch ends runs the game start exactly once.
#include <gtest/gtest.h>

#include "LoopbackServer.h"
#include "NetTestSupport.h"
#include "ServicesTest.h"
#include "engine/Application.h"
#include "services/ids/SDKID.h"
#include "services/net/NetworkController.h"
#include "services/online/OnLineConfig.h"

namespace services_testing {
namespace {

class OnLineConfigTest : public ServicesTest {
 protected:
  OnLineConfigTest() {
    // With version 1.0.5 the version code is 105, the dots being dropped. Together with the
    // project id it gives the path .../QPRJ77/105/prefix that Serve answers and Fetch checks.
    engine::Application::SetVersionForTests("1.0.5");
    SDKID::ProjectId = "QPRJ77";
    OnLineConfig::RegisterComponent();
    NetworkController::requestTimeout = 1;
    server_.server().Get(
        R"(/api/Korvo/manager/v1/project/notification/(\w+)/(\d+))",
        [](const httplib::Request&, httplib::Response& res) { res.set_content("{}", "application/json"); });
  }
  ~OnLineConfigTest() override {
    // The game start handed over in Fetch captures this fixture, so it is taken back before the
    // fixture goes. The request timeout is static too and would otherwise stay at 1 for later
    // tests.
    OnLineConfig::SetGameStart({});
    SDKID::ConfigServer.clear();
    SDKID::NotificationServer.clear();
    SDKID::ProjectId.clear();
    NetworkController::requestTimeout = 5;
  }

  // The configuration server answers `reply` (nothing at all when it is null).
  void Serve(const char* reply) {
    // The handler keeps only the pointer, so the text must live until the request is answered: a
    // literal, the namespace-level kTooDeepReply or the reply_ member.
    if (reply)
      server_.server().Get(
          "/api/Korvo/game/config/v1/QPRJ77/105/prefix",
          [reply](const httplib::Request&, httplib::Response& res) { res.set_content(reply, "application/json"); });
    // The server runs even when the configuration address is unreachable, because the failure
    // notification still goes to it.
    server_.Start();
    SDKID::ConfigServer = reply ? server_.Base() : LoopbackServer::UnreachableBase();
    SDKID::NotificationServer = server_.Base();
  }

  // A boot-scene object with the component; runs until the fetch and any notification ended.
  OnLineConfig* Fetch() {
    auto* go = engine::GameObject::Create("OnLineConfig");
    auto* config = go->AddComponent<OnLineConfig>();
    OnLineConfig::SetGameStart(engine::Action::Lambda(config, [this] { ++gameStarts_; }));
    EXPECT_EQ(config->configUrl, SDKID::ConfigServer + "/api/Korvo/game/config/v1/QPRJ77/105/prefix");
    EXPECT_TRUE(PumpUntil(engine(), [&] { return gameStarts_ > 0; }));
    // A successful fetch sends no notification, so running out of this half second is no failure
    // and the result is dropped.
    PumpUntil(
        engine(), [&] { return NotificationTypes().size() > 0; }, 0.5);
    // The extra frames give a second game start the chance to show up; without them a count of 1
    // would prove little.
    Frames(5);
    return config;
  }

  // The type is the last path segment: a request for .../notification/QPRJ77/3 yields "3". The
  // configuration request has another path and is passed over.
  std::vector<std::string> NotificationTypes() const {
    std::vector<std::string> types;
    for (auto& r : server_.Requests())
      if (r.path.starts_with("/api/Korvo/manager/v1/project/notification/QPRJ77/"))
        types.push_back(r.path.substr(r.path.rfind('/') + 1));
    return types;
  }

  LoopbackServer server_;
  int gameStarts_ = 0;
  std::string reply_;
};

// A good reply but for a value nested past what any reader of outside JSON takes.
const std::string kTooDeepReply = R"({"code":200,"data":[{"configKey":"105_ABTest","configValue":"a"}],"extra":)" +
                                  std::string(300, '[') + std::string(300, ']') + "}";

struct FailureCase {
  // It becomes the last part of the test's name, so it must be unique and hold only letters,
  // digits and underscores.
  const char* name;
  const char* reply;  // null: the server is unreachable
  const char* notification;
  const char* errorLog;
};

class OnLineConfigFailures : public OnLineConfigTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(OnLineConfigFailures, ReportTheKindAndStartTheGameOnce) {
  const FailureCase& c = GetParam();
  Serve(c.reply);
  OnLineConfig* config = Fetch();
  EXPECT_EQ(gameStarts_, 1);
  EXPECT_EQ(NotificationTypes(), std::vector<std::string>{c.notification});
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, c.errorLog));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "获取在线配置失败，使用本地配置！"));
  EXPECT_FALSE(config->configDict.has_value());
  EXPECT_FALSE(config->GetABTestConfig().has_value());
}

// Type 1 is expected when no reply comes, 2 for a code other than 200 or none at all, and 3 for a
// reply that is not JSON, nests too deep or has data of the wrong shape. One entry without a
// configValue is enough to fail the whole reply.
INSTANTIATE_TEST_SUITE_P(
    Kinds, OnLineConfigFailures,
    testing::Values(FailureCase{"Unreachable", nullptr, "1", "请求配置失败，请检查网络！"},
                    FailureCase{"Code500", R"({"code":"500","data":[]})", "2", "配置获取失败，错误码：500"},
                    FailureCase{"NoCode", R"({"data":[]})", "2", "配置获取失败，错误码："},
                    FailureCase{"DataNotAList", R"({"code":200,"data":{"a":1}})", "3", "配置解析失败，请检查配置格式"},
                    FailureCase{"EntryWithoutValue", R"({"code":200,"data":[{"configKey":"105_x"}]})", "3",
                                "配置解析失败，请检查配置格式"},
                    FailureCase{"NotJson", "<html>", "3", "配置解析失败，请检查配置格式"},
                    FailureCase{"NestedTooDeep", kTooDeepReply.c_str(), "3", "配置解析失败，请检查配置格式"}),
    [](const testing::TestParamInfo<FailureCase>& param) { return param.param.name; });

// The version code must be the whole key or be followed by an underscore: for 105, the keys 105
// and 105_ABTest stay while 104_ABTest and 1055_x go. configList still holds all four entries.
TEST_F(OnLineConfigTest, KeepsOnlyTheRunningVersionsEntries) {
  Serve(
      R"({"code":200,"data":[{"configKey":"105_ABTest","configValue":"a,b"},{"configKey":"104_ABTest","configValue":"c"},)"
      R"({"configKey":"105","configValue":"whole,,key"},{"configKey":"1055_x","configValue":"no"}]})");
  OnLineConfig* config = Fetch();
  EXPECT_EQ(gameStarts_, 1);
  EXPECT_TRUE(NotificationTypes().empty());
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "获取在线配置成功！"));
  ASSERT_TRUE(config->configDict.has_value());
  EXPECT_EQ(config->configDict->size(), 2u);
  EXPECT_EQ(config->configDict->at("105"), (std::vector<std::string>{"whole", "", "key"}));
  EXPECT_EQ(config->GetABTestConfig(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(config->configList.size(), 4u);
}

// A value of megabytes of commas used to become millions of texts.
TEST_F(OnLineConfigTest, AValueSplitsIntoAtMostAHundredPieces) {
  std::string value;
  for (int i = 0; i < 1000000; ++i) value += "x,";
  // The second value is cut to 199 characters, which is 100 times x with 99 commas between, so it
  // splits into exactly 100 pieces: right on the limit, and without a warning.
  reply_ = R"({"code":200,"data":[{"configKey":"105_ABTest","configValue":")" + value + R"("},)" +
           R"({"configKey":"105_small","configValue":")" + value.substr(0, 199) + R"("}]})";
  Serve(reply_.c_str());
  OnLineConfig* config = Fetch();
  ASSERT_TRUE(config->GetABTestConfig().has_value());
  EXPECT_EQ(config->GetABTestConfig()->size(), OnLineConfig::kMaxValuePieces);
  EXPECT_EQ(config->GetABTestConfig()->back(), "x");
  EXPECT_EQ(config->configDict->at("105_small").size(), 100u) << "a hundred pieces are kept whole";
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "在线配置 105_ABTest 超过100项，只保留前100项"));
  EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 1);
}

// A good reply without a matching entry still sets configDict, which tells it apart from a failed
// fetch.
TEST_F(OnLineConfigTest, AVersionWithoutAnABEntryHasNone) {
  Serve(R"({"code":200,"data":[{"configKey":"104_ABTest","configValue":"c"}]})");
  OnLineConfig* config = Fetch();
  EXPECT_EQ(gameStarts_, 1);
  ASSERT_TRUE(config->configDict.has_value());
  EXPECT_FALSE(config->GetABTestConfig().has_value());
}

TEST_F(OnLineConfigTest, TheProjectIdNeverReachesTheLog) {
  Serve(nullptr);
  Fetch();
  for (auto& r : log_.records()) EXPECT_EQ(r.text.find("QPRJ77"), std::string::npos) << r.text;
}

}  // namespace
}  // namespace services_testing
