#pragma once
// The food-making components that layouts name, and the workshop screens that other
// screens open by name.
void RegisterMakingComponents();
