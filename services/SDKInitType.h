#pragma once
// Event keys of the SDK start-up: a service reports that it came up, with its kind, under
// SDKInitType::InitSuccess (one argument, an SDKInitSuccessType).
#include "framework/EnumNames.h"

enum class SDKInitType {
  InitSuccess = 0,
};

enum class SDKInitSuccessType {
  AfInitSuccess = 0,
  RewardInitSuccess = 1,
  InsertInitSuccess = 2,
  BannerInitSuccess = 3,
};

template <>
struct KorvoSDK::EnumNames<SDKInitType> {
  static constexpr std::string_view typeName = "SDKInitType";
  static constexpr std::pair<std::string_view, SDKInitType> members[] = {{"InitSuccess", SDKInitType::InitSuccess}};
};

template <>
struct KorvoSDK::EnumNames<SDKInitSuccessType> {
  static constexpr std::string_view typeName = "SDKInitSuccessType";
  static constexpr std::pair<std::string_view, SDKInitSuccessType> members[] = {
      {"AfInitSuccess", SDKInitSuccessType::AfInitSuccess},
      {"RewardInitSuccess", SDKInitSuccessType::RewardInitSuccess},
      {"InsertInitSuccess", SDKInitSuccessType::InsertInitSuccess},
      {"BannerInitSuccess", SDKInitSuccessType::BannerInitSuccess}};
};
