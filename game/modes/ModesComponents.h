#pragma once
// The eating modes' components and screens, for the game's registration.
void RegisterModesComponents();
