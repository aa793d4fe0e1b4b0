#pragma once
// Stand-in for the store's in-app review service: a request and a launch that log what the
// store would do and complete on a later frame. Scriptable to fail, from a test or from
// "review_script.json" in the data folder ({"requestError": 2, "launchError": 0}); an
// error code of 0 is success.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Routine.h"

class InAppReviewStub {
 public:
  static constexpr const char* kScriptFile = "review_script.json";

  struct Script {
    int requestError = 0;
    int launchError = 0;
  };

  class Operation : public engine::YieldInstruction {
   public:
    bool isDone = false;
    int error = 0;
    bool KeepWaiting() const override { return !isDone; }
  };

  // The script file's text; throws std::runtime_error saying what is wrong with it (not
  // JSON, an error code that is no whole number or is out of range).
  static Script ParseScript(std::string_view text);

  static std::shared_ptr<Operation> RequestReviewFlow();
  static std::shared_ptr<Operation> LaunchReviewFlow();

  // A script that holds over the file (tests); none puts the file back in charge.
  static void SetScript(const Script& script);
  static void ClearScript();
};
