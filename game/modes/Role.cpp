/*
 * Changes a customer's face by hiding the normal one and showing the happy or sad one. Neither
 * method hides the other's face, so both expect the normal face to be showing.
 */
#include "game/modes/Role.h"

#include "engine/ComponentRegistry.h"

namespace {
// An empty handle is skipped.
void Swap(const engine::Handle<engine::GameObject>& from, const engine::Handle<engine::GameObject>& to) {
  if (auto* face = from.Get()) face->SetActive(false);
  if (auto* face = to.Get()) face->SetActive(true);
}
}  // namespace

void Role::ShowHappy() { Swap(normalEmoji, happyEmoji); }

void Role::ShowSad() { Swap(normalEmoji, sadEmoji); }

void Role::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<Role>("Role")
      .Field("normalEmoji", &Role::normalEmoji)
      .Field("happyEmoji", &Role::happyEmoji)
      .Field("sadEmoji", &Role::sadEmoji);
}
