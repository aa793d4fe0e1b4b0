#pragma once
// The eat behaviour on every dish template "Food{id}": how the player feeds the dish to the
// streamer by touch, and how the PK match eats it bite by bite. The family shares the
// dish's table row, the stage pictures and the PK entry points; each subclass decides
// what a bite is (a torn-off piece, a held piece, the whole dish).
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/progression/DeskFood.h"

class FoodrestaurantExcelItem;

class FoodType : public engine::Component, public DeskFood {
 public:
  static constexpr float kPkFlight = 0.5f;

  // The dish's Foodrestaurant id, from the template.
  int id = 0;
  // The player's side (true) or the opponent's in PK; only passed on with OnPkEat.
  bool ismy = false;

  // One automatic PK bite toward `target` (a world position: the eater's mouth).
  virtual void OnPkEat(engine::Vector3 /*target*/) {}
  virtual bool IsEatEnd() const { return false; }
  // A PK bite of the dish is under way (flying, or a held piece biting at the mouth); a
  // bite asked for meanwhile is no bite.
  virtual bool IsPkBiting() const { return false; }

  // On a desk or in a photo (DeskFood): a dish has no desk slot to report and is ready as it
  // is; as a picture it takes no touch.
  void SetDeskIndex(int /*index*/) override {}
  void StartOnDesk() override {}
  void ShowAsPicture() override { SetEnabled(false); }

  // "Assets/Quobel/UI/Food/food{id}_{stage}.png".
  static std::string StagePicture(int dishId, int stage);
  // The Foodrestaurant row of a dish, or null.
  static std::shared_ptr<const FoodrestaurantExcelItem> RowOf(int dishId);

 protected:
  // False, logged once, when the table has no row for the dish: it then stays as it is
  // and cannot be eaten, rather than ending at a bite count of 0.
  bool HasRow() const;
  // Bites of the dish's row, 0 without a row.
  int EatTimes() const;
  std::shared_ptr<const FoodrestaurantExcelItem> Row() const;

 private:
  mutable bool checked_ = false;
  mutable bool hasRow_ = false;
};
