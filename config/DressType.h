#pragma once
// The dress types that have a name: the index of GameTableManager::skinConfig and of the
// worn-dress list. The props table (index 4) has no member.
#include <string_view>
#include <utility>

#include "framework/EnumNames.h"

enum class DressType : int { Cat = 0, Shirt = 1, Desk = 2, Bg = 3 };

template <>
struct KorvoSDK::EnumNames<DressType> {
  static constexpr std::string_view typeName = "DressType";
  static constexpr std::pair<std::string_view, DressType> members[] = {
      {"Cat", DressType::Cat}, {"Shirt", DressType::Shirt}, {"Desk", DressType::Desk}, {"Bg", DressType::Bg}};
};
