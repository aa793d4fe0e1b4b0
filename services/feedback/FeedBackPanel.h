#pragma once
// The feedback form a low rating leads to: a kind, a message of up to 240 characters and
// optional contacts, sent with the device block to the maker's server. It lives on its own
// object under the tips layer and removes itself: when the player goes back, or once an
// upload succeeded. A failed upload keeps the form and its text, says so in a tip and lets
// the player send again; while an upload runs, submit does nothing.
#include <string>

#include "engine/Component.h"
#include "engine/VectorInt.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

class FeedBackPanel : public engine::Component {
 public:
  static constexpr const char* kLayoutPath = "Assets/KorvoFrameWork/FeedBack/Resources/FeedBackPanel.prefab";
  static constexpr int kMaxCharacters = 240;
  static constexpr float kReferenceAspect = 1.7777778f;  // 16:9
  static constexpr int kUploadFailedTip = 9313;

  int feedbackType = 1;  // 1 improvement, 2 complaint, 3 other, 4 bug
  engine::Color32 selectedLabelColor{255, 255, 255, 255};
  engine::Color32 normalLabelColor{84, 142, 255, 255};
  engine::Handle<engine::GameObject> layoutRoot;

  engine::Handle<engine::Button> returnBtn;
  engine::Handle<engine::Button> submitBtn;
  engine::Handle<engine::Toggle> improveToggle, complainToggle, otherToggle, bugToggle;
  engine::Handle<engine::Text> improveLabel, complainLabel, otherLabel, bugLabel;
  engine::Handle<engine::InputField> adviceInput;
  engine::Handle<engine::Text> countText;
  engine::Handle<engine::InputField> facebookInput, emailInput, phoneInput;

  bool uploading() const { return uploading_; }

  // The contacts as the server reads them: each filled one followed by its kind.
  static std::string ContactText(const std::string& facebook, const std::string& email, const std::string& phone);
  // Nothing but U+0020 spaces (or nothing at all).
  static bool IsBlank(const std::string& message);
  // Characters (code points) of UTF-8 text.
  static int CharacterCount(const std::string& text);

  static void RegisterComponent();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ChooseLayoutRoot();
  void FindWidgets();
  void Localize();
  void OnReturn();
  void Submit();
  void OnUploadComplete(bool success, std::string reply);
  void OnAdviceChanged(std::string text);
  void OnKindChanged(int kind, bool on);
  void PaintLabels();

  bool uploading_ = false;
};
