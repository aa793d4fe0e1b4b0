#pragma once
// An on/off switch and the group that keeps one of its toggles on.
//
// Setting isOn from code notifies listeners (onValueChanged runs whenever the value changes,
// whoever changed it); SetIsOnWithoutNotify changes it silently. Setting the value it
// already has notifies nobody. Screens that set a toggle's state on open and react to the
// player's changes bind their listeners after showing the state, or use the silent form.
#include <vector>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<bool> onValueChanged;
  // Shown while on (its active flag follows the value).
  Handle<GameObject> graphic;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  ToggleGroup* group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& e) override;
  static void Register(class ComponentRegistry& registry);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  void ShowGraphic();
  bool isOn_ = true;
  Handle<ToggleGroup> group_;
};

class ToggleGroup : public Component {
 public:
  // Whether all toggles of the group may be off (otherwise the last one on stays on).
  bool allowSwitchOff = false;

  void NotifyToggleOn(Toggle* toggle, bool notify = true);
  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  // With switching off disallowed and none on, the first active toggle turns on.
  void EnsureValidState();

 protected:
  void Start() override { EnsureValidState(); }

 private:
  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine
