#pragma once
// Ads tests: the service layer as at boot (publisher SDK started, ads on in the run
// configuration), the ad facade fresh, and what the ads sent as a list of event names.
#include <string>
#include <vector>

#include "ServicesTest.h"

namespace services_testing {

class AdsTest : public ServicesTest {
 protected:
  AdsTest();
  ~AdsTest() override;

  // The names of the ad request events ("video_*", "insert_*") in the order sent.
  std::vector<std::string> AdEvents() const;
  void ClearEvents() const;
  // Tips on screen (game tip objects alive).
  int TipCount() const;
  // What the native side was told about fullscreen ads, in order.
  std::vector<bool> NativePlayingCalls() const;
  void SetHaveAd(bool on) const;
};

}  // namespace services_testing
