#pragma once
// Base of every generated table row.

class ExcelItemBase {
 public:
  virtual ~ExcelItemBase() = default;
};
