/*
 * Asks the store for a review request as a routine on the GameConfig instance and launches the
 * review when that request ends with error 0, while the other entry point goes straight to
 * NativeController.
 */
#include "services/review/AppReview.h"

#include "engine/Log.h"
#include "services/config/GameConfig.h"
#include "services/native/NativeController.h"
#include "services/platform/InAppReviewStub.h"

void AppReview::OpenAndroidReview() { GameConfig::Instance()->StartRoutine(ReviewFlow()); }

void AppReview::OpenReview() { NativeController::OpenReview(); }

engine::Routine AppReview::ReviewFlow() {
  auto request = InAppReviewStub::RequestReviewFlow();
  co_await request;
  if (request->error != 0) {
    engine::Log::Info("requestFlowOperation:" + std::to_string(request->error));
    co_return;
  }
  auto launch = InAppReviewStub::LaunchReviewFlow();
  co_await launch;
  if (launch->error == 0) engine::Log::Info("open review over !");
}
