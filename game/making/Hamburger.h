#pragma once
// The burger being stacked in the hamburger workshop: seven layer pictures dropped in by the
// animator as they are chosen, and the sauce squeezed on by its own skeletal animation
// (one clip per sauce id) before the sauce layer shows. The chosen ids travel with copies,
// so the burger on the desk is the one that was made.
#include <string>

#include "engine/Component.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Image.h"

class Hamburger : public engine::Component {
 public:
  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::Image> bottom, meat, cheese, dishes, sauce, bread, flag;
  engine::Handle<engine::Skeleton> sauceAnim;
  int bottomId = 0, meatId = 0, cheeseId = 0, dishesId = 0, sauceId = 0, breadId = 0, flagId = 0;

  void ChooseBottom(int id);
  void ChooseMeat(int id);
  void ChooseCheese(int id);
  void ChooseDishes(int id);
  // `position` (the entry's place in the list + 1) is not needed.
  // The sauce is being squeezed on.
  bool Squeezing() const;
  void ChooseSauce(int id, int position);
  void ChooseBread(int id);
  void ChooseFlag(int id);

  static void RegisterComponent();

 protected:
  void Start() override;

 private:
  void ChooseLayer(const engine::Handle<engine::Image>& layer, int& chosen, int id, const char* state);
  void ShowPicture(const engine::Handle<engine::Image>& layer, int id);
  void OnSauceComplete(engine::SkeletonTrackEntry entry);
};
