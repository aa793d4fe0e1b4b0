#pragma once
// A slice torn off the pizza on the desk: a copy of the made pizza under a mask shaped like
// the slice, with the slice's cut edges.
#include <vector>

#include "engine/Component.h"
#include "engine/physics/TriggerHandler2D.h"
#include "engine/ui/Image.h"

class PizzaDragItem : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> hengArr;
  engine::Handle<engine::Image> mask;

  // Slice `n` (1 .. 4).
  void Init(int n);

  static void RegisterComponent();
};

// On the slice's trigger child: near the mouth the streamer opens it; at the mouth the
// slice is eaten.
class PizzaDragEat : public engine::Component, public engine::ITriggerHandler2D {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  static void RegisterComponent();
};
