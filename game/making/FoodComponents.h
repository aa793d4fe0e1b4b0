#pragma once
// The hamburger, pizza and candied-fruit skewer pieces that layouts name (workshop foods,
// desk foods, the liquid surface), and their workshop screens that other screens open by
// name.
void RegisterFoodComponents();
