#pragma once
// The configuration tables of the game, loaded once at start-up and read-only afterwards.
// Readers take a table from a field, a workshop's step table from its step dictionary.
//
// The fields come from GameTables, which the table generator writes from the registry
// sheet config/GameTables.csv: one field per table asset, and the collections that hold
// some tables again. stepConfig has the tea steps by CreateStep value, 1 to 6 and 8 (the
// shake, 7, has no table); hamStepConfig the hamburger steps by CreateHamStep value, 1 to
// 7; pizzaStepConfig the pizza steps by CreatePizzaStep value, 1 to 4; skinConfig the five
// dress tables, index = dress type (0 cat, 1 clothing, 2 desk, 3 wallpaper, 4 props).
#include <stdexcept>

#include "config/DressType.h"
#include "config/TableAsset.h"
#include "config/tables/GameTables.h"
#include "framework/SingleTon.h"

// A table asset that is missing, unreadable or repeats a key: start-up cannot go on with
// half the tables. The message names the asset (and the key).
class TableLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class GameTableManager : public KorvoSDK::SingleTon<GameTableManager>, public GameTables {
 public:
  // Loads every table asset from the built-in resources in the registry's order. Throws
  // TableLoadError at the first missing asset or repeated key.
  void Init();
  // The same from another source of asset texts (tests).
  void Init(const tables::TableSource& source);
};
