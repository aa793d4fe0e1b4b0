#pragma once
// The base of the data classes kept in binary object files (LocalDataManager::SaveData111 /
// ReadData11). A data class derives from it, names itself and lists its fields, its base's
// first:
//
//   class BoxData : public LocalData {
//    public:
//     int coins = 0;
//     static constexpr const char* kSaveName = "BoxData";
//     template <class Fields> void SaveFields(Fields& f) { LocalData::SaveFields(f); f("coins", coins); }
//   };
namespace KorvoSDK {

class LocalData {
 public:
  virtual ~LocalData() = default;
  int SaveNameID = 0;

  static constexpr const char* kSaveName = "LocalData";
  template <class Fields>
  void SaveFields(Fields& f) {
    f("SaveNameID", SaveNameID);
  }
};

}  // namespace KorvoSDK
