#pragma once
// The enum the sample sheet's enum columns name, with its name table.
#include <string_view>
#include <utility>

#include "framework/EnumNames.h"

enum class SampleKind { None = 0, Cat = 1, Shirt = 2, Desk = 7 };

template <>
struct KorvoSDK::EnumNames<SampleKind> {
  static constexpr std::string_view typeName = "SampleKind";
  static constexpr std::pair<std::string_view, SampleKind> members[] = {
      {"None", SampleKind::None}, {"Cat", SampleKind::Cat}, {"Shirt", SampleKind::Shirt}, {"Desk", SampleKind::Desk}};
};
