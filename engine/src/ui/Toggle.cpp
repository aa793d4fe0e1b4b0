/*
 * Keeps a toggle's on state, its graphic and the other toggles of its group in step. Toggles join
 * their group when enabled and leave it when disabled, and the group holds handles that it tests
 * before use. Set is the normal way to change state, while the group writes `isOn_` directly when
 * it switches others off, so Set's rule about keeping one on doesn't block the change.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace engine {

void Toggle::Awake() { ShowGraphic(); }

void Toggle::OnEnable() {
  if (auto* g = group_.Get()) g->RegisterToggle(this);
}

void Toggle::OnDisable() {
  if (auto* g = group_.Get()) g->UnregisterToggle(this);
}

void Toggle::OnDestroy() {
  if (auto* g = group_.Get()) g->UnregisterToggle(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
  // Leaves the old group first, or that group would go on switching this toggle off.
  if (auto* old = group_.Get()) old->UnregisterToggle(this);
  group_ = group;
  if (group && isActiveAndEnabled()) {
    group->RegisterToggle(this);
    // Joining while on switches off the new group's other toggles.
    if (isOn_) group->NotifyToggleOn(this);
  }
}

void Toggle::Set(bool value, bool notify) {
  if (isOn_ == value) return;
  ToggleGroup* g = group_.Get();
  // The last toggle on in a group that must keep one on stays on.
  if (!value && g && isActiveAndEnabled() && !g->allowSwitchOff && g->ActiveToggles().size() <= 1) return;
  // Stored before anyone is told, so the group and the listeners already see the new state.
  isOn_ = value;
  ShowGraphic();
  // The others go off before this toggle's own event: with A on and B switched on, A reports
  // false, then B reports true.
  if (value && g && isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (auto* g = graphic.Get()) g->SetActive(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::Register(ComponentRegistry& registry) {
  registry
      .Register<Toggle>("Toggle",
                        [](Component& c, const nlohmann::json& fields) {
                          auto& t = static_cast<Toggle&>(c);
                          for (auto& [key, value] : fields.items()) {
                            // Written directly, so loading raises no event; Awake brings the
                            // graphic into line.
                            if (key == "isOn" && value.is_boolean()) t.isOn_ = value.get<bool>();
                            else
                              throw LayoutError("component \"Toggle\" has no field \"" + key + "\" (or a bad value)");
                          }
                        })
      .Field("interactable", &Toggle::interactable)
      .Field("transition", &Toggle::transition)
      .Field("disabledColor", &Toggle::disabledColor)
      .Field("targetGraphic", &Toggle::targetGraphic)
      .Field("graphic", &Toggle::graphic)
      .Field("group", &Toggle::group_)
      .OnCopy([](Toggle& copy, const Toggle& original, const ObjectRemap&) { copy.isOn_ = original.isOn_; });
}

// ---- ToggleGroup -----------------------------------------------------------------------

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  Handle<Toggle> h(toggle);
  // Enabling and SetGroup can both register the same toggle, so a duplicate is ignored.
  if (std::find(toggles_.begin(), toggles_.end(), h) == toggles_.end()) toggles_.push_back(h);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  Handle<Toggle> h(toggle);
  // Also drops handles whose toggle is gone. Removing a toggle that isn't listed does nothing, so
  // OnDisable and OnDestroy can both call this.
  toggles_.erase(
      std::remove_if(toggles_.begin(), toggles_.end(), [&](const Handle<Toggle>& t) { return t == h || !t; }),
      toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
  // Works on a copy because listeners called in the loop may add or remove toggles, which would
  // invalidate iterators into `toggles_`.
  auto snapshot = toggles_;
  for (auto& t : snapshot) {
    Toggle* other = t.Get();
    if (!other || other == toggle || !other->isOn_) continue;
    other->isOn_ = false;
    other->ShowGraphic();
    if (notify) other->onValueChanged.Invoke(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (auto& t : toggles_)
    if (Toggle* x = t.Get(); x && x->isOn_) on.push_back(x);
  return on;
}

void ToggleGroup::EnsureValidState() {
  if (allowSwitchOff || AnyTogglesOn()) {
    // More than one on: keep the first.
    auto on = ActiveToggles();
    // The first is the one registered earliest, since toggles are appended as they register.
    if (on.size() > 1) NotifyToggleOn(on.front());
    return;
  }
  for (auto& t : toggles_)
    if (Toggle* x = t.Get(); x && x->isActiveAndEnabled()) {
      x->SetIsOn(true);
      // Stops at the first usable toggle, which also means `toggles_` isn't walked further after
      // listeners may have changed it.
      return;
    }
}

}  // namespace engine
