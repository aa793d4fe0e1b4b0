/*
 * Names the two run modes by the numbers scene data stores.
 */
#pragma once

enum class RunMode {
  Debug = 0,
  Release = 1,
};
