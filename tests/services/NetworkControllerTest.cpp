// The server calls against a loopback server: attempts, time-outs, reply checks, replies
// handed over without blocking a frame, and the signed event submit.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "LoopbackServer.h"
#include "NetTestSupport.h"
#include "ServicesTest.h"
#include "engine/Application.h"
#include "engine/NativeDevice.h"
#include "engine/PlayerPrefs.h"
#include "engine/PublisherSdk.h"
#include "engine/WebRequest.h"
#include "services/ids/SDKID.h"
#include "services/native/DeviceUtils.h"
#include "services/net/MD5Utils.h"
#include "services/net/NetworkController.h"

namespace services_testing {
namespace {

using engine::LogLevel;

class NetworkControllerTest : public ServicesTest {
 protected:
  NetworkControllerTest() {
    NetworkController::requestTimeout = 1;
    NetworkController::requestTries = 2;
  }
  ~NetworkControllerTest() override { NetworkController::requestTimeout = 5; }

  struct PostResult {
    bool called = false;
    int calls = 0;
    bool success = false;
    std::string text;
  };
  PostResult Post(const std::string& url, const std::string& body = "{}") {
    auto result = std::make_shared<PostResult>();
    NetworkController::PostRequest(url, body, {{"X-One", "1"}},
                                   NetworkCompleteCallback::Lambda(static_cast<engine::Object*>(nullptr),
                                                                   [result](bool ok, const std::string& text) {
                                                                     result->called = true;
                                                                     ++result->calls;
                                                                     result->success = ok;
                                                                     result->text = text;
                                                                   }));
    EXPECT_TRUE(PumpUntil(engine(), [&] { return result->called; }));
    Frames(3);  // nothing more arrives
    return *result;
  }

  LoopbackServer server_;
};

struct RetryCase {
  const char* name;
  // Status and body of each attempt in turn; a negative status sleeps past the time-out.
  std::vector<std::pair<int, std::string>> answers;
  int attempts;
  bool success;
  bool textIsLastBody;
  int transportErrors;  // "post request error,result:" lines
};

class PostRetryTable : public NetworkControllerTest, public testing::WithParamInterface<RetryCase> {};

TEST_P(PostRetryTable, AttemptsAndOutcome) {
  const RetryCase& c = GetParam();
  std::atomic<int> attempt{0};
  server_.server().Post("/submit", [&](const httplib::Request&, httplib::Response& res) {
    auto [status, body] = c.answers[std::min<std::size_t>(attempt++, c.answers.size() - 1)];
    if (status < 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      status = 200;
    }
    res.status = status;
    res.set_content(body, "application/json");
  });
  server_.Start();
  auto result = Post(server_.Base() + "/submit");
  EXPECT_EQ(result.calls, 1);
  EXPECT_EQ(attempt.load(), c.attempts);
  EXPECT_EQ(result.success, c.success);
  EXPECT_EQ(result.text, c.textIsLastBody ? c.answers.back().second : "");
  int transportErrors = 0;
  for (auto& r : log_.records())
    if (r.level == LogLevel::Error && r.text.starts_with("post request error,result:")) ++transportErrors;
  EXPECT_EQ(transportErrors, c.transportErrors);
  EXPECT_EQ(log_.Contains(LogLevel::Error, "post error,url:" + server_.Base() + "/submit,res:" + result.text),
            !c.success);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, PostRetryTable,
    testing::Values(RetryCase{"CodeOk", {{200, R"({"code":200,"data":"","message":"ok"})"}}, 1, true, true, 0},
                    // The transport worked: no second attempt, but no success either.
                    RetryCase{"BodyCode500", {{200, R"({"code":500,"data":"","message":"bad"})"}}, 1, false, true, 0},
                    RetryCase{"TimeOutThenOk", {{-1, ""}, {200, R"({"code":200})"}}, 2, true, true, 1},
                    RetryCase{"Http500Twice", {{500, "oops"}, {500, "oops"}}, 2, false, false, 2},
                    RetryCase{"NotAReply", {{200, "<html>"}}, 1, false, true, 0}),
    [](const testing::TestParamInfo<RetryCase>& param) { return param.param.name; });

TEST_F(NetworkControllerTest, PostToAnUnreachableServerFailsAfterEveryAttempt) {
  auto result = Post(LoopbackServer::UnreachableBase() + "/submit");
  EXPECT_FALSE(result.success);
  EXPECT_EQ(result.text, "");
  EXPECT_EQ(log_.Count(LogLevel::Error), 3);  // two attempts and the final verdict
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "post request error,result:0"));
}

TEST_F(NetworkControllerTest, GetOfAnUnreachableServerLogsEachAttemptAndYieldsNothing) {
  auto pending = NetworkController::Get(LoopbackServer::UnreachableBase() + "/config");
  ASSERT_TRUE(PumpUntil(engine(), [&] { return pending->IsCompleted(); }));
  EXPECT_EQ(pending->GetResult(), "");
  int offline = 0;
  for (auto& r : log_.records())
    if (r.level == LogLevel::Error && r.text == "请求配置失败，请检查网络！") ++offline;
  EXPECT_EQ(offline, 2);
}

TEST_F(NetworkControllerTest, GetLogsTheStatusOfARefusedAttemptThenTakesTheSecond) {
  std::atomic<int> attempt{0};
  server_.server().Get("/config", [&](const httplib::Request& req, httplib::Response& res) {
    EXPECT_EQ(req.get_header_value("Content-Type"), "application/json;charset=utf-8");
    if (attempt++ == 0) {
      res.status = 404;
      return;
    }
    res.set_content(R"({"code":"200"})", "application/json");
  });
  server_.Start();
  auto pending = NetworkController::Get(server_.Base() + "/config");
  ASSERT_TRUE(PumpUntil(engine(), [&] { return pending->IsCompleted(); }));
  EXPECT_EQ(pending->GetResult(), R"({"code":"200"})");
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "请求配置失败，responseCode:404"));
}

TEST_F(NetworkControllerTest, AnEscapedReplyReachesTheCallerAsSentAndDecodesInTheReader) {
  // Undoing the escapes over the whole text first would turn \" into a bare quote and
  // break the JSON; the reader decodes them in place.
  const std::string reply = R"({"code":200,"data":"say \"hi\" \u4e2d\n","message":"ok"})";
  server_.server().Post(
      "/submit", [&](const httplib::Request&, httplib::Response& res) { res.set_content(reply, "application/json"); });
  server_.Start();
  auto result = Post(server_.Base() + "/submit");
  EXPECT_TRUE(result.success);
  EXPECT_EQ(result.text, reply);
  RequestCallbackData data = NetworkController::CheckRequestData(result.text);
  EXPECT_EQ(data.code, 200);
  EXPECT_EQ(data.data, "say \"hi\" 中\n");
  EXPECT_EQ(data.message, "ok");
}

TEST_F(NetworkControllerTest, CheckRequestDataAnswersTheEmptyRecordForWhatIsNoReply) {
  const std::string tooDeep = R"({"code":200,"extra":)" + std::string(300, '[') + std::string(300, ']') + "}";
  for (const std::string text : {"", "nope", "[1,2]", R"({"code":"200"})", R"({"data":{"a":1}})", R"({"code":1e300})",
                                 R"({"code":200.5})", R"({"code":99999999999})", tooDeep.c_str()}) {
    log_.Clear();
    RequestCallbackData data = NetworkController::CheckRequestData(text);
    EXPECT_EQ(data.code, 0) << text;
    EXPECT_EQ(data.data, "") << text;
    EXPECT_EQ(log_.Count(LogLevel::Warning), 1) << text;
  }
  EXPECT_EQ(NetworkController::CheckRequestData(R"({"code":200})").code, 200);
}

// A failed post's reply (up to 8 MiB over many lines) went whole into the release log and
// from there into the crash reports.
TEST_F(NetworkControllerTest, AFailedPostLogsAShortOneLineExcerptOfTheReply) {
  std::string reply = "<html>\n";
  while (reply.size() < 200000) reply += "a line of the maker's error page\r\n";
  server_.server().Post("/submit",
                        [&](const httplib::Request&, httplib::Response& res) { res.set_content(reply, "text/html"); });
  server_.Start();
  auto result = Post(server_.Base() + "/submit");
  EXPECT_FALSE(result.success);
  EXPECT_EQ(result.text, reply) << "the caller still gets all of it";
  int lines = 0;
  for (auto& r : log_.records()) {
    if (r.text.rfind("post error,url:", 0) != 0) continue;
    ++lines;
    EXPECT_LT(r.text.size(), 400u) << r.text.substr(0, 400);
    EXPECT_EQ(r.text.find_first_of("\r\n"), std::string::npos);
    EXPECT_NE(r.text.find(",res:<html> a line of the maker's error page"), std::string::npos) << r.text;
    EXPECT_NE(r.text.find("(" + std::to_string(reply.size()) + " bytes)"), std::string::npos) << r.text;
  }
  EXPECT_EQ(lines, 1);
}

TEST_F(NetworkControllerTest, SlowRepliesRunSideBySideAndNoFrameWaitsForThem) {
  server_.server().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    res.set_content("late", "text/plain");
  });
  server_.Start();
  std::vector<PendingPtr<std::string>> pending;
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 4; ++i) pending.push_back(NetworkController::Get(server_.Base() + "/slow"));
  double slowestFrame = 0;
  ASSERT_TRUE(PumpUntil(engine(), [&] {
    auto before = std::chrono::steady_clock::now();
    bool all = std::all_of(pending.begin(), pending.end(), [](auto& p) { return p->IsCompleted(); });
    Frame();
    slowestFrame =
        std::max(slowestFrame, std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count());
    return all;
  }));
  double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (auto& p : pending) EXPECT_EQ(p->GetResult(), "late");
  EXPECT_LT(total, 4 * 0.6);  // not one after the other
  EXPECT_LT(slowestFrame, 0.3);
}

TEST_F(NetworkControllerTest, AHeaderWithALineBreakIsNeverSent) {
  server_.server().Get("/x",
                       [](const httplib::Request&, httplib::Response& res) { res.set_content("x", "text/plain"); });
  server_.Start();
  auto op = engine::WebRequest::Get(server_.Base() + "/x").SetRequestHeader("X-A", "1\r\nX-Injected: 1").Send();
  ASSERT_TRUE(PumpUntil(engine(), [&] { return op->isDone(); }));
  EXPECT_EQ(op->result(), engine::WebRequestOperation::Result::ConnectionError);
  EXPECT_TRUE(server_.Requests().empty());
}

TEST(MD5UtilsTest, PublishedDigests) {
  EXPECT_EQ(MD5Utils::GetMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(MD5Utils::GetMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(MD5Utils::GetMD5Hash("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
}

class EventSubmitTest : public NetworkControllerTest {
 protected:
  EventSubmitTest() {
    engine::Application::SetVersionForTests("1.0.5");
    auto& f = engine::NativeDevice::Facts();
    f.manufacturer = "Maker";
    f.board = "board-7";
    f.brand = "Brand";
    f.model = "Model X";
    f.country = "US";
    f.language = "en-US";
    f.provider = "Carrier";
    f.memoryMB = 4096;
    engine::PlayerPrefs::SetString(engine::PublisherSdk::kDeviceIdKey, "dev-0001");
    Launch();
    SDKID::InitIDs();
  }
  ~EventSubmitTest() override {
    SDKID::EventReleaseServer.clear();
    SDKID::EventTestServer.clear();
  }
};

TEST_F(EventSubmitTest, BodyAndSignatureAreByteExactOnAFixedClock) {
  SDKID::EventTestServer = "http://test.server";
  auto submit = DeviceUtils::BuildEventSubmit(4, "a@b.c(Email)", "你好 \"quoted\"", "1767225600");
  EXPECT_EQ(submit.body,
            R"({"device":{"deviceType":2,"deviceManu":"Maker","deviceBoard":"board-7","deviceBrand":"Brand",)"
            R"("deviceModel":"Model X","height":1920,"width":1080,"buildVersion":"1.0.5","network":1,"mem":4,)"
            R"("country":"US","language":"en-US","provider":"Carrier"},"deviceNum":"dev-0001",)"
            R"j("eventInfo":{"projectChannel":"Google","projectVersion":"1.0.5","type":"1-4","email":"a@b.c(Email)",)j"
            R"("content":"你好 \"quoted\""},"projectId":"QuobelProject0000000000000000001"})");
  ASSERT_EQ(submit.headers.size(), 2u);
  EXPECT_EQ(submit.headers[0], std::make_pair(std::string("apiSign"), std::string("7f35c9a7482cb786bcf5fa41be2e789a")));
  EXPECT_EQ(submit.headers[1], std::make_pair(std::string("requestTime"), std::string("1767225600")));
  EXPECT_EQ(submit.url, "http://test.server/api/Korvo/event/v1/submit?requestTime=1767225600");
}

TEST_F(EventSubmitTest, BrokenTextOfThePlayerIsReplacedNotAFailure) {
  auto submit = DeviceUtils::BuildEventSubmit(1, "", std::string("bad \xff byte"), "1");
  EXPECT_NE(submit.body.find("bad \xEF\xBF\xBD byte"), std::string::npos);
}

TEST_F(EventSubmitTest, TheUploadReachesTheTestServerSignedOverWhatWasSent) {
  server_.server().Post(DeviceUtils::kEventSubmitPath, [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"code":200,"data":"","message":""})", "application/json");
  });
  server_.Start();
  SDKID::EventTestServer = server_.Base();
  SDKID::EventReleaseServer = LoopbackServer::UnreachableBase();
  bool done = false, success = false;
  DeviceUtils::UploadDeviceInfo(
      2, "me(Phone)", "hello",
      NetworkCompleteCallback::Lambda(static_cast<engine::Object*>(nullptr), [&](bool ok, const std::string&) {
        done = true;
        success = ok;
      }));
  ASSERT_TRUE(PumpUntil(engine(), [&] { return done; }));
  EXPECT_TRUE(success);
  auto requests = server_.Requests();
  ASSERT_EQ(requests.size(), 1u);
  const auto& r = requests[0];
  std::string t = r.Header("requestTime");
  EXPECT_EQ(r.query, "requestTime=" + t);
  EXPECT_EQ(r.Header("Content-Type"), "application/json;charset=utf-8");
  EXPECT_EQ(r.Header("apiSign"), MD5Utils::GetMD5Hash(SDKID::ProjectId + ":dev-0001:" + t + ":" + r.body));
  EXPECT_TRUE(r.body.starts_with(R"({"device":{"deviceType":2,)"));
  EXPECT_TRUE(r.body.ends_with(R"("projectId":"QuobelProject0000000000000000001"})"));
  EXPECT_NE(r.body.find(R"j("type":"1-2","email":"me(Phone)","content":"hello")j"), std::string::npos);
  // The request time is Unix time less eight hours, in whole seconds.
  auto unix =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  EXPECT_NEAR(std::stoll(t), unix - 28800, 5);
}

}  // namespace
}  // namespace services_testing
