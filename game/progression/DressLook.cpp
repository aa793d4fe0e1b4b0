/*
 * Turns the worn item ids of the profile into table rows, and the rows' image names into asset
 * paths. The skin and picture getters go through Worn, which gives no row for an unknown type or
 * an unloaded table; they then use an empty name instead of failing.
 */
#include "game/progression/DressLook.h"

#include "config/GameTableManager.h"
#include "game/progression/GameMainManager.h"

namespace {
// These numbers index skinConfig and are also the types given to GetDressId, so they must keep the
// order of the tables and of the tabs in DressPanel.
constexpr int kCat = 0;
constexpr int kClothing = 1;
constexpr int kDesk = 2;
constexpr int kWallpaper = 3;
}  // namespace

std::shared_ptr<const SkinChangeExcelItem> DressLook::Worn(int dressType) {
  auto& tables = GameTableManager::Instance();
  if (dressType < 0 || dressType >= static_cast<int>(tables.skinConfig.size())) return nullptr;
  auto& table = tables.skinConfig[static_cast<std::size_t>(dressType)];
  return table ? table->GetSkinChangeExcelItem(GameMainManager::Instance().GetDressId(dressType)) : nullptr;
}

// The fallback reads skin2ClothConfig directly and can still be null, when that table or its
// default row is absent.
std::shared_ptr<const SkinChangeExcelItem> DressLook::WornClothing() {
  if (auto row = Worn(kClothing)) return row;
  auto& tables = GameTableManager::Instance();
  return tables.skin2ClothConfig ? tables.skin2ClothConfig->GetSkinChangeExcelItem(kDefaultClothing) : nullptr;
}

std::string DressLook::CatSkin() {
  auto row = Worn(kCat);
  return row ? row->img : "";
}

std::string DressLook::ClothingSkin() {
  auto row = WornClothing();
  return row ? row->img : "";
}

std::string DressLook::CatIconPath() { return ItemIconPath(CatSkin()); }

std::string DressLook::DeskPicturePath() {
  auto row = Worn(kDesk);
  return "Assets/Quobel/UI/Items/desk/" + (row ? row->img : std::string()) + ".png";
}

std::string DressLook::WallpaperPicturePath() {
  auto row = Worn(kWallpaper);
  return "Assets/Quobel/UI/Items/bg/" + (row ? row->img : std::string()) + ".png";
}

std::string DressLook::ItemIconPath(const std::string& name) { return "Assets/Quobel/UI/Icon/" + name + ".png"; }
