/*
 * Runs the feedback form: picks the landscape or portrait widget tree, fills in translated text,
 * collects a kind, a message and contacts, and uploads them. Awake has to choose the root before
 * FindWidgets and Localize search below it, and the handles found then serve the later steps.
 * Submit locks the form until OnUploadComplete closes it or unlocks it for another try. Widgets
 * absent from the layout leave empty handles, which are checked at each use.
 */
#include "services/feedback/FeedBackPanel.h"

#include "engine/ComponentRegistry.h"
#include "engine/Input.h"
#include "engine/LocalizationManager.h"
#include "framework/SingleTon.h"
#include "framework/ui/Tools.h"
#include "services/analytics/AnalyticsController.h"
#include "services/native/DeviceUtils.h"

namespace {

constexpr int kTitleTerm = 9301;
constexpr int kHeadingTerm = 9302;
constexpr int kKindTerms[] = {9303, 9304, 9305, 9306};
constexpr int kMessageHintTerm = 9307;
constexpr int kContactHeadingTerm = 9308;
constexpr int kContactHintTerms[] = {9309, 9310, 9311};
constexpr int kSubmitTerm = 9312;

// The order is shared: index i goes with kKindTerms[i] and with feedback kind i + 1, so
// ComplainToggle, at index 1, is kind 2.
constexpr const char* kToggles[] = {"ImproveToggle", "ComplainToggle", "OtherToggle", "BugToggle"};
// Same order as kContactHintTerms, and FindWidgets reads the entries by fixed index as Facebook,
// email and phone.
constexpr const char* kContacts[] = {"InfoRoot/FaceBook/InputField", "InfoRoot/Email/InputField",
                                     "InfoRoot/Phone/InputField"};

// A null start object, a path not found or a missing component all end in an empty handle, so
// callers can pass a layout root that was never found.
template <class T>
engine::Handle<T> Widget(engine::GameObject* from, const std::string& path) {
  engine::GameObject* go = from ? from->Find(path) : nullptr;
  return engine::Handle<T>(go ? go->GetComponent<T>() : nullptr);
}

void SetTerm(engine::GameObject* from, const std::string& path, int term) {
  if (auto text = Widget<engine::Text>(from, path); text.Get())
    text.Get()->SetText(engine::LocalizationManager::Instance().GetTranslation(term));
}

// Maps bytes from 0 to 255 onto 0 to 1: 255 becomes 1.0 and 51 becomes 0.2.
engine::Color ToColor(engine::Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

}  // namespace

void FeedBackPanel::Awake() {
  ChooseLayoutRoot();
  FindWidgets();
  Localize();
  if (auto* b = returnBtn.Get()) b->onClick.AddListener(this, &FeedBackPanel::OnReturn);
  if (auto* b = submitBtn.Get()) b->onClick.AddListener(this, &FeedBackPanel::Submit);
  if (auto* input = adviceInput.Get()) input->onValueChanged.AddListener(this, &FeedBackPanel::OnAdviceChanged);
  engine::Handle<engine::Toggle> toggles[] = {improveToggle, complainToggle, otherToggle, bugToggle};
  // Kinds run from 1 to 4 while the array starts at 0. The lambda copies kind, so each toggle
  // keeps reporting its own number after the loop has ended.
  for (int kind = 1; kind <= 4; ++kind)
    if (auto* t = toggles[kind - 1].Get())
      t->onValueChanged.AddLambda(this, [this, kind](bool on) { OnKindChanged(kind, on); });
  // Marks the initial feedbackType, as no toggle event has arrived yet.
  PaintLabels();
  if (auto* count = countText.Get()) count->SetText("0/" + std::to_string(kMaxCharacters));
}

void FeedBackPanel::Start() { AnalyticsController::OpenUIEvent("feedback"); }

void FeedBackPanel::ChooseLayoutRoot() {
  float width = static_cast<float>(engine::Screen::width()), height = static_cast<float>(engine::Screen::height());
  // The test is strict, so a square screen gets the vertical root.
  bool landscape = width > height;
  engine::GameObject* chosen = gameObject()->Find(landscape ? "HorizontalRoot" : "VerticalRoot");
  if (engine::GameObject* other = gameObject()->Find(landscape ? "VerticalRoot" : "HorizontalRoot"))
    other->SetActive(false);
  // Stored even when null, so that the later lookups yield empty handles.
  layoutRoot = chosen;
  if (!chosen) return;
  float r = landscape ? width / height : height / width;
  // Only ever shrinks. A long-to-short side ratio at 90% of kReferenceAspect gives a scale of 0.9,
  // and a screen at or above the reference keeps 1.
  float scale = r < kReferenceAspect ? r / kReferenceAspect : 1.0f;
  chosen->transform()->SetLocalScale({scale, scale, 1});
  chosen->SetActive(true);
  // The title rides on the chosen root's top edge.
  engine::RectTransform* rootRect = chosen->rectTransform();
  engine::GameObject* title = gameObject()->Find("Title");
  if (rootRect && title && title->rectTransform()) {
    engine::Vector2 at = rootRect->anchoredPosition();
    engine::Vector2 size = rootRect->sizeDelta() * scale;
    title->rectTransform()->SetSizeDelta({size.x, title->rectTransform()->sizeDelta().y * scale});
    // Half the scaled height reaches the root's top, and the offset then lowers the title. For a
    // root at y 0 with a height of 1000 and a scale of 0.5, that is 250 - 40 = 210.
    title->rectTransform()->SetAnchoredPosition({at.x, at.y + size.y / 2 - 80 * scale});
    title->transform()->SetLocalScale({scale, scale, 1});
  }
}

void FeedBackPanel::FindWidgets() {
  engine::GameObject* root = layoutRoot.Get();
  // The title lies outside both roots, so its button is searched from the panel itself.
  returnBtn = Widget<engine::Button>(gameObject(), "Title/ReturnBtn");
  submitBtn = Widget<engine::Button>(root, "SubmitBtn");
  // Both arrays follow the order of kToggles, so one index fills a toggle and its own label.
  engine::Handle<engine::Toggle>* toggles[] = {&improveToggle, &complainToggle, &otherToggle, &bugToggle};
  engine::Handle<engine::Text>* labels[] = {&improveLabel, &complainLabel, &otherLabel, &bugLabel};
  for (int i = 0; i < 4; ++i) {
    std::string path = std::string("AdviceRoot/AdviceBan/") + kToggles[i];
    *toggles[i] = Widget<engine::Toggle>(root, path);
    *labels[i] = Widget<engine::Text>(root, path + "/Label");
  }
  adviceInput = Widget<engine::InputField>(root, "AdviceRoot/AdviceInput");
  countText = Widget<engine::Text>(root, "AdviceRoot/CountText");
  facebookInput = Widget<engine::InputField>(root, kContacts[0]);
  emailInput = Widget<engine::InputField>(root, kContacts[1]);
  phoneInput = Widget<engine::InputField>(root, kContacts[2]);
  if (auto* input = adviceInput.Get()) input->characterLimit = kMaxCharacters;
}

void FeedBackPanel::Localize() {
  engine::GameObject* root = layoutRoot.Get();
  SetTerm(gameObject(), "Title/Text", kTitleTerm);
  SetTerm(root, "AdviceRoot/Heading", kHeadingTerm);
  for (int i = 0; i < 4; ++i)
    SetTerm(root, std::string("AdviceRoot/AdviceBan/") + kToggles[i] + "/Label", kKindTerms[i]);
  SetTerm(root, "AdviceRoot/AdviceInput/Placeholder", kMessageHintTerm);
  SetTerm(root, "InfoRoot/Heading", kContactHeadingTerm);
  for (int i = 0; i < 3; ++i) SetTerm(root, std::string(kContacts[i]) + "/Placeholder", kContactHintTerms[i]);
  SetTerm(root, "SubmitBtn/Label", kSubmitTerm);
}

void FeedBackPanel::OnReturn() { engine::Destroy(gameObject()); }

void FeedBackPanel::OnAdviceChanged(std::string text) {
  if (auto* count = countText.Get())
    count->SetText(std::to_string(CharacterCount(text)) + "/" + std::to_string(kMaxCharacters));
}

// Switching off is ignored, so feedbackType holds the kind last switched on, even if its toggle is
// turned off afterwards.
void FeedBackPanel::OnKindChanged(int kind, bool on) {
  if (!on) return;
  feedbackType = kind;
  PaintLabels();
}

void FeedBackPanel::PaintLabels() {
  engine::Handle<engine::Text> labels[] = {improveLabel, complainLabel, otherLabel, bugLabel};
  for (int kind = 1; kind <= 4; ++kind)
    if (auto* label = labels[kind - 1].Get())
      label->color = ToColor(kind == feedbackType ? selectedLabelColor : normalLabelColor);
}

void FeedBackPanel::Submit() {
  // One upload at a time: a second tap must not send the message twice.
  if (uploading_) return;
  const std::string message = adviceInput.Get() ? adviceInput.Get()->text() : "";
  // A blank message ends here, before the lock is taken, so the button stays usable.
  if (IsBlank(message)) return;
  auto textOf = [](const engine::Handle<engine::InputField>& field) {
    return field.Get() ? field.Get()->text() : std::string();
  };
  std::string contacts = ContactText(textOf(facebookInput), textOf(emailInput), textOf(phoneInput));
  // The lock is taken before the upload call, so that a completion arriving at once would still be
  // the last to write the flag.
  uploading_ = true;
  if (auto* b = submitBtn.Get()) b->interactable = false;
  // Bound to this form: a form the player left meanwhile is simply not called.
  DeviceUtils::UploadDeviceInfo(feedbackType, contacts, message,
                                NetworkCompleteCallback::Bind(this, &FeedBackPanel::OnUploadComplete));
}

// Releases the lock on both outcomes. Success closes the form, while failure enables the button
// again and shows a tip.
void FeedBackPanel::OnUploadComplete(bool success, std::string) {
  uploading_ = false;
  if (success) {
    engine::Destroy(gameObject());
    return;
  }
  // The message stays: the player can send it again once the network is back.
  if (auto* b = submitBtn.Get()) b->interactable = true;
  KorvoSDK::SingleTon<KorvoSDK::Tools>::Instance().ShowGameTips(kUploadFailedTip);
}

// Joins the filled fields, each followed by its tag, with no separator. Facebook "abc" and phone
// "123" with no email give "abc(Facebook)123(Phone)", and three empty fields give an empty string.
std::string FeedBackPanel::ContactText(const std::string& facebook, const std::string& email,
                                       const std::string& phone) {
  std::string text;
  if (!facebook.empty()) text += facebook + "(Facebook)";
  if (!email.empty()) text += email + "(Email)";
  if (!phone.empty()) text += phone + "(Phone)";
  return text;
}

// Only the space character counts as blank: an empty text and "   " are blank, while a single line
// break is not.
bool FeedBackPanel::IsBlank(const std::string& message) { return message.find_first_not_of(' ') == std::string::npos; }

int FeedBackPanel::CharacterCount(const std::string& text) {
  int count = 0;
  // In UTF-8 the bytes after the first of a character have the form 10xxxxxx. Counting the others
  // gives code points, not bytes: "成功" takes six bytes and counts as 2.
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

// No fields are registered, since Awake finds the widgets by path.
void FeedBackPanel::RegisterComponent() {
  engine::ComponentRegistry::Instance().Register<FeedBackPanel>("FeedBackPanel");
}
