#pragma once
// The object of the binary object files (LocalDataManager::SaveData111 / ReadData11). Only
// these fields are stored, in a fixed layout; derived classes store their base part.
namespace KorvoSDK {

class LocalData {
 public:
  virtual ~LocalData() = default;
  int SaveNameID = 0;
};

}  // namespace KorvoSDK
