#pragma once
// Kinds of daily task; activities report their progress under one of these.
enum class DailyTaskType {
  CreateTea = 1,
  CreateHam = 2,
  CompleteTask = 3,
  GetAdFood = 4,
  UnlockMaterial = 5,
  ChangeDress = 6,
  BakeryWork = 7,
};
