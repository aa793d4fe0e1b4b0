// Casts learnt once per concrete type, and the engine types the frame walks leave out.
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/ComponentCast.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// The handler interface is a second base class, so its pointer need not equal the Component
// pointer. A cast to it has to adjust the address as well as answer yes or no.
class Clicky : public Component, public IPointerClickHandler {
 public:
  void OnPointerClick(PointerEventData&) override {}
};
// Gets the click interface through Clicky and adds the down interface itself, so one object
// answers both an inherited and a direct interface cast.
class DoubleClicky : public Clicky, public IPointerDownHandler {
 public:
  void OnPointerDown(PointerEventData&) override {}
};

// Engine types that take no frame callbacks still pass them on to a subclass that does.
class CountingImage : public Image {
 public:
  int starts = 0, updates = 0, lates = 0;

 protected:
  void Start() override { ++starts; }
  void Update() override { ++updates; }
  void LateUpdate() override { ++lates; }
};

}  // namespace

class ComponentCastTest : public EngineTest {};

TEST_F(ComponentCastTest, AnswersWhatTheLanguageCastAnswersForEveryType) {
  auto* go = GameObject::Create("go", nullptr, true);
  auto* single = go->AddComponent<Clicky>();
  auto* both = go->AddComponent<DoubleClicky>();
  auto* image = go->AddComponent<Image>();
  // Twice each: the first cast learns, the second reads what was learnt.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // The four objects mix hits and misses for each target: single has the click interface but not
    // the down one, both has the two, and image and the transform have neither. Misses matter too,
    // since a learnt "no" must also stay right in the second round.
    for (Component* c : std::initializer_list<Component*>{single, both, image, go->transform()}) {
      EXPECT_EQ(ComponentCast<IPointerClickHandler>(c), dynamic_cast<IPointerClickHandler*>(c));
      EXPECT_EQ(ComponentCast<IPointerDownHandler>(c), dynamic_cast<IPointerDownHandler*>(c));
      EXPECT_EQ(ComponentCast<Graphic>(c), dynamic_cast<Graphic*>(c));
      EXPECT_EQ(ComponentCast<Transform>(c), dynamic_cast<Transform*>(c));
      EXPECT_EQ(ComponentCast<RectTransform>(c), dynamic_cast<RectTransform*>(c));
    }
  }
  EXPECT_NE(ComponentCast<IPointerDownHandler>(both), nullptr);
  // A bare nullptr has no component type, so the static_cast gives it one. A null component has to
  // come back as null rather than be looked up by its type.
  EXPECT_EQ(ComponentCast<Image>(static_cast<Component*>(nullptr)), nullptr);
  EXPECT_EQ(go->GetComponent<IPointerDownHandler>(), static_cast<IPointerDownHandler*>(both));
  // Clicky and DoubleClicky sit on the same object and both match, while the Image beside them
  // does not, hence two.
  EXPECT_EQ(go->GetComponents<IPointerClickHandler>().size(), 2u);
}

TEST_F(ComponentCastTest, SubclassesOfQuietEngineTypesGetTheirCallbacks) {
  auto* counting = GameObject::Create("counting", nullptr, true)->AddComponent<CountingImage>();
  auto* plainText = GameObject::Create("text", nullptr, true)->AddComponent<Text>();
  Frames(3);
  // Start runs once over the three frames, while Update and LateUpdate run in each of them.
  EXPECT_EQ(counting->starts, 1);
  EXPECT_EQ(counting->updates, 3);
  EXPECT_EQ(counting->lates, 3);
  EXPECT_TRUE(plainText->isActiveAndEnabled());
}
