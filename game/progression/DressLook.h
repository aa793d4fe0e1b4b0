#pragma once
// What the worn dress looks like: the rows of the worn items and the pictures the rooms
// draw from them (the cat's head icon, the desk, the wallpaper). The photo of the
// settlement and the live-stream room show the same look.
#include <memory>
#include <string>

class SkinChangeExcelItem;

class DressLook {
 public:
  static constexpr int kDefaultClothing = 12001;

  // The row of the item worn in `dressType`, or none.
  static std::shared_ptr<const SkinChangeExcelItem> Worn(int dressType);
  // The worn clothing, or the default clothing when the worn id has no row.
  static std::shared_ptr<const SkinChangeExcelItem> WornClothing();
  // "" when the row is missing.
  static std::string CatSkin();
  static std::string ClothingSkin();
  static std::string CatIconPath();
  static std::string DeskPicturePath();
  static std::string WallpaperPicturePath();
  static std::string ItemIconPath(const std::string& name);
  static std::string ItemIconPath(int id) { return ItemIconPath(std::to_string(id)); }
};
