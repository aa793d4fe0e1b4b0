// The feedback form and the rating panel through their layouts in a booted game, the
// maker's event server standing by on the loopback interface.
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "BootedGame.h"
#include "UiInput.h"
#include "engine/PublisherSdk.h"
#include "framework/resource/Loader.h"
#include "framework/ui/GameTips.h"
#include "services/config/SDKLocalData.h"
#include "services/feedback/FeedBackPanel.h"
#include "services/feedback/IosPraisePanel.h"
#include "services/ids/SDKID.h"
#include "services/native/DeviceUtils.h"
#include "services/net/NetworkController.h"

namespace {

using testing_support::TapObject;

// The event server: answers each submit with the code of `reply` after `delayMs`.
class EventServer {
 public:
  // The route is set before the socket is bound, and the constructor returns once the server runs,
  // so a test can submit right away. One request per connection means no idle kept-open connection
  // holds up the shutdown.
  EventServer() {
    server_.set_keep_alive_max_count(1);
    // Runs on a server thread. The delay is slept through before the lock is taken, so Bodies()
    // isn't blocked meanwhile. The body is stored before the reply goes out: a grown list tells
    // that the request arrived, not that the game has its answer.
    server_.Post(DeviceUtils::kEventSubmitPath, [this](const httplib::Request& req, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(delayMs.load()));
      {
        std::lock_guard lock(mutex_);
        bodies_.push_back(nlohmann::json::parse(req.body));
      }
      // The code travels inside the JSON while the HTTP status stays at success, so `code = 500`
      // plays a server that answers but refuses, not a broken connection.
      res.set_content(R"({"code":)" + std::to_string(code.load()) + R"(,"data":"","message":""})", "application/json");
    });
    // The system picks a free port, so parallel runs don't collide. Base() is valid from here on.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~EventServer() {
    // stop() makes the listening call return, which lets the thread be joined. Both must happen
    // before the members go, since the handler uses the mutex and the list.
    server_.stop();
    thread_.join();
  }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // Returns a copy made under the lock, so the test can read it while the server thread adds more.
  std::vector<nlohmann::json> Bodies() {
    std::lock_guard lock(mutex_);
    return bodies_;
  }
  // Atomic because the test thread changes them while the server thread reads them.
  std::atomic<int> code{200};
  std::atomic<int> delayMs{0};

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::vector<nlohmann::json> bodies_;
};

class FeedBackPanelTest : public testing_support::BootedGameTest {
 protected:
  // server_ is a member, so it is already listening when this body reads its address. The address
  // is replaced before any form is opened.
  FeedBackPanelTest() {
    NetworkController::requestTimeout = 2;
    Boot();
    RunFor(1.0);                                 // the loading screen set up the resources
    SDKID::EventReleaseServer = server_.Base();  // a player's run sends to the release server
  }
  // These settings are static and outlive the fixture; left as they are, the next test would send
  // to a server that no longer runs.
  ~FeedBackPanelTest() override {
    SDKID::EventReleaseServer.clear();
    NetworkController::requestTimeout = 5;
  }

  // As the settings screen's rating prompt creates it.
  FeedBackPanel* Open() {
    engine::GameObject* tips = engine::GameObject::FindGlobal("CanvasRoot/CanvasTips");
    engine::GameObject* go = ResourceFramework::Loader::Instantiate(FeedBackPanel::kLayoutPath, tips->transform());
    EXPECT_NE(go, nullptr);
    // Kept as a handle, which turns null once the form is destroyed. Tests ask form_ whether the
    // form is still there and use the raw pointer only while it is.
    form_ = go ? go->GetComponent<FeedBackPanel>() : nullptr;
    Frame();
    return form_.Get();
  }
  void Type(engine::Handle<engine::InputField> field, const std::string& text) { field.Get()->SetText(text); }
  // Taps submit and runs until the server answered and the reply is back, or `seconds`.
  void SubmitAndWait(double seconds = 3) {
    // Counting from the present number lets a test submit twice: on the second call `before` is 1
    // and the wait is for a second body.
    std::size_t before = server_.Bodies().size();
    TapObject(engine(), "CanvasRoot/CanvasTips/FeedBackPanel/VerticalRoot/SubmitBtn");
    // Waits for both sides: the server has the body, and the form has either finished uploading or
    // closed. If nothing is sent the condition stays false and the whole of `seconds` passes.
    Pump([&] { return server_.Bodies().size() > before && (!form_.Get() || !form_.Get()->uploading()); }, seconds);
  }
  // Measured on the real clock, because the answer comes from another thread and not from engine
  // time. The short sleep gives that thread room to work. Running out of time is not reported
  // here; the caller's checks show it.
  void Pump(const std::function<bool()>& done, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < end) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    Frames(2);
  }

  EventServer server_;
  engine::Handle<FeedBackPanel> form_;
};

// `contacts` and `type` are the values expected in the posted event; they are not looked at when
// `sent` is false.
struct SubmitCase {
  const char* name;
  const char* message;
  const char* facebook;
  const char* email;
  const char* phone;
  const char* toggle;  // tapped before submitting; null keeps the first kind
  bool sent;
  const char* contacts;
  const char* type;
};

class FeedBackSubmitTable : public FeedBackPanelTest, public testing::WithParamInterface<SubmitCase> {};

TEST_P(FeedBackSubmitTable, WhatIsSent) {
  const SubmitCase& c = GetParam();
  FeedBackPanel* form = Open();
  ASSERT_NE(form, nullptr);
  Type(form->adviceInput, c.message);
  Type(form->facebookInput, c.facebook);
  Type(form->emailInput, c.email);
  Type(form->phoneInput, c.phone);
  if (c.toggle)
    TapObject(engine(),
              std::string("CanvasRoot/CanvasTips/FeedBackPanel/VerticalRoot/AdviceRoot/AdviceBan/") + c.toggle);
  // That nothing was sent can be shown only by waiting, so those rows use a short 0.3 s instead of
  // 3.
  SubmitAndWait(c.sent ? 3 : 0.3);
  auto bodies = server_.Bodies();
  ASSERT_EQ(bodies.size(), c.sent ? 1u : 0u);
  // Leaves before the checks on bodies[0], which doesn't exist for an unsent form.
  if (!c.sent) {
    EXPECT_TRUE(form_.Get()) << "an unsent form stays";
    return;
  }
  // The email field carries all contacts in one string, each followed by its kind and with no
  // separator: "fb.me" and "555" become "fb.me(Facebook)555(Phone)". Contacts left blank add
  // nothing.
  EXPECT_EQ(bodies[0]["eventInfo"]["email"], c.contacts);
  EXPECT_EQ(bodies[0]["eventInfo"]["content"], c.message);
  EXPECT_EQ(bodies[0]["eventInfo"]["type"], c.type);
  EXPECT_FALSE(form_.Get()) << "a sent form closes";
}

// The rows mark the edge of what counts as a message: an address without a message isn't sent, and
// neither are three spaces, but a lone tab is.
INSTANTIATE_TEST_SUITE_P(Forms, FeedBackSubmitTable,
                         testing::Values(SubmitCase{"Empty", "", "", "a@b.c", "", nullptr, false, "", ""},
                                         SubmitCase{"ThreeSpaces", "   ", "", "", "", nullptr, false, "", ""},
                                         SubmitCase{"ATab", "\t", "", "", "", nullptr, true, "", "1-1"},
                                         SubmitCase{"EmailOnly", "slow loading", "", "a@b.c", "", nullptr, true,
                                                    "a@b.c(Email)", "1-1"},
                                         SubmitCase{"FacebookAndPhone", "hi", "fb.me", "", "555", "ComplainToggle",
                                                    true, "fb.me(Facebook)555(Phone)", "1-2"},
                                         SubmitCase{"Bug", "crash on start", "", "", "", "BugToggle", true, "", "1-4"}),
                         [](const testing::TestParamInfo<SubmitCase>& param) { return param.param.name; });

TEST_F(FeedBackPanelTest, OpensWithItsCounterAndReportsTheScreen) {
  FeedBackPanel* form = Open();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->countText.Get()->GetText(), "0/240");
  Type(form->adviceInput, "你好 cat");
  // Counts characters, not bytes: two Chinese characters, a space and three letters make 6, though
  // they take 10 bytes in UTF-8.
  EXPECT_EQ(form->countText.Get()->GetText(), "6/240");
  bool reported = false;
  // Looks through all records, since the boot may have reported events of its own before the form
  // opened.
  for (auto& r : engine::PublisherSdk::Records())
    reported |= r["type"] == "event" && r["event"] == "ui_open" && r["params"]["ui_name"] == "feedback";
  EXPECT_TRUE(reported);
  EXPECT_EQ(form->improveLabel.Get()->color.b, 1.0f);  // white: the chosen kind
  TapObject(engine(), "CanvasRoot/CanvasTips/FeedBackPanel/VerticalRoot/AdviceRoot/AdviceBan/OtherToggle");
  EXPECT_EQ(form->feedbackType, 3);
  // A kind that loses the choice turns grey, 84/255 or about 0.329 in red, while the new choice
  // turns white.
  EXPECT_NEAR(form->improveLabel.Get()->color.r, 84 / 255.0f, 1e-4);
  EXPECT_EQ(form->otherLabel.Get()->color.r, 1.0f);
}

TEST_F(FeedBackPanelTest, SubmitDoesNothingWhileTheUploadRuns) {
  // Holds the answer back so that the second tap falls while the first upload is still running.
  server_.delayMs = 600;
  FeedBackPanel* form = Open();
  ASSERT_NE(form, nullptr);
  Type(form->adviceInput, "once only");
  TapObject(engine(), "CanvasRoot/CanvasTips/FeedBackPanel/VerticalRoot/SubmitBtn");
  EXPECT_TRUE(form->uploading());
  EXPECT_FALSE(form->submitBtn.Get()->interactable);
  TapObject(engine(), "CanvasRoot/CanvasTips/FeedBackPanel/VerticalRoot/SubmitBtn");
  // The form closes when the good answer arrives, so its going marks the end of the upload.
  Pump([&] { return !form_.Get(); }, 3);
  EXPECT_FALSE(form_.Get());
  EXPECT_EQ(server_.Bodies().size(), 1u);
}

TEST_F(FeedBackPanelTest, AFailedUploadKeepsTheFormAndItsTextAndLetsThePlayerSendAgain) {
  server_.code = 500;
  FeedBackPanel* form = Open();
  ASSERT_NE(form, nullptr);
  Type(form->adviceInput, "keep me");
  Type(form->emailInput, "a@b.c");
  SubmitAndWait();
  ASSERT_TRUE(form_.Get());
  EXPECT_FALSE(form->uploading());
  EXPECT_TRUE(form->submitBtn.Get()->interactable);
  EXPECT_EQ(form->adviceInput.Get()->text(), "keep me");
  EXPECT_EQ(form->emailInput.Get()->text(), "a@b.c");
  EXPECT_NE(engine::FindObjectOfType<KorvoSDK::GameTips>(), nullptr) << "the failure tip shows";
  // The same form is sent again without retyping, so the second submit also relies on the text
  // that was kept.
  server_.code = 200;
  SubmitAndWait();
  EXPECT_EQ(server_.Bodies().size(), 2u);
  EXPECT_FALSE(form_.Get());
}

TEST_F(FeedBackPanelTest, AFormLeftWhileItsUploadRunsTakesTheAnswerSafely) {
  server_.delayMs = 400;
  FeedBackPanel* form = Open();
  ASSERT_NE(form, nullptr);
  Type(form->adviceInput, "leaving");
  TapObject(engine(), "CanvasRoot/CanvasTips/FeedBackPanel/VerticalRoot/SubmitBtn");
  ASSERT_NE(form->returnBtn.Get(), nullptr);
  // Closes the form while its request is still on the way, so the answer finds no form to report
  // to.
  TapObject(engine(), "CanvasRoot/CanvasTips/FeedBackPanel/Title/ReturnBtn");
  EXPECT_FALSE(form_.Get());
  Pump([&] { return !server_.Bodies().empty(); }, 3);
  // The server stores the body before it replies, so more frames are needed for the answer to
  // reach the game after the form has gone.
  RunFor(0.5);
  EXPECT_EQ(server_.Bodies().size(), 1u);
}

TEST_F(FeedBackPanelTest, APortraitFourByThreeScreenScalesTheForm) {
  // Replaces the game the constructor started, so booting and the wait for the loading screen are
  // needed again.
  Relaunch({1536, 2048});
  Boot();
  RunFor(1.0);
  FeedBackPanel* form = Open();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->layoutRoot.Get()->name(), "VerticalRoot");
  EXPECT_NEAR(form->layoutRoot.Get()->transform()->localScale().x, 0.75f, 1e-4);
  // Both layouts exist in the prefab; on a portrait screen the horizontal one must be present but
  // switched off.
  ASSERT_NE(form->gameObject()->Find("HorizontalRoot"), nullptr);
  EXPECT_FALSE(form->gameObject()->Find("HorizontalRoot")->activeSelf());
}

TEST_F(FeedBackPanelTest, ATallScreenKeepsTheFormsSize) {
  Relaunch({1080, 2340});  // 19.5:9
  Boot();
  RunFor(1.0);
  FeedBackPanel* form = Open();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->layoutRoot.Get()->transform()->localScale().x, 1.0f);
}

class PraisePanelTest : public FeedBackPanelTest {
 protected:
  engine::GameObject* OpenPraise() {
    engine::GameObject* tips = engine::GameObject::FindGlobal("CanvasRoot/CanvasTips");
    engine::GameObject* go = ResourceFramework::Loader::Instantiate(IosPraisePanel::kLayoutPath, tips->transform());
    Frame();
    return go;
  }
  // The review's end shows only in the log, so the log passes every level.
  PraisePanelTest() { LogEverything(); }
  // Searches the whole log of the test, so once a review has been logged this stays true. Checks
  // that expect no review must come before the one that triggers it.
  bool Reviewed() { return log_.Contains(engine::LogLevel::Info, "open review over !"); }
};

TEST_F(PraisePanelTest, TheFourthStarOpensTheStoreReviewTheThirdDoesNot) {
  ASSERT_FALSE(SDKLocalData::IsPraised());
  ASSERT_NE(OpenPraise(), nullptr);
  EXPECT_TRUE(SDKLocalData::IsPraised());  // set on waking, before any star
  TapObject(engine(), "CanvasRoot/CanvasTips/IosPraisePanel/Bg/StarNode/Star3");
  Frames(5);
  EXPECT_FALSE(Reviewed());
  EXPECT_EQ(engine::GameObject::FindGlobal("CanvasRoot/CanvasTips/IosPraisePanel"), nullptr);
  // The third star closed the first panel, so a second is created. The praised flag is already set
  // by then and doesn't stop a panel created directly.
  OpenPraise();
  TapObject(engine(), "CanvasRoot/CanvasTips/IosPraisePanel/Bg/StarNode/Star4");
  Frames(5);
  EXPECT_TRUE(Reviewed());
}

TEST_F(PraisePanelTest, AFailedReviewRequestIsLoggedAndEnds) {
  // Set before the star is tapped, as the tap starts the request. The first value, 2, is the
  // result that the log line below repeats.
  InAppReviewStub::SetScript({2, 0});
  OpenPraise();
  TapObject(engine(), "CanvasRoot/CanvasTips/IosPraisePanel/Bg/StarNode/Star5");
  Frames(5);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "requestFlowOperation:2"));
  EXPECT_FALSE(Reviewed());
}

TEST_F(PraisePanelTest, NotNowClosesWithoutAReview) {
  OpenPraise();
  TapObject(engine(), "CanvasRoot/CanvasTips/IosPraisePanel/Bg/NotNow");
  Frames(5);
  EXPECT_EQ(engine::GameObject::FindGlobal("CanvasRoot/CanvasTips/IosPraisePanel"), nullptr);
  EXPECT_FALSE(Reviewed());
}

}  // namespace
