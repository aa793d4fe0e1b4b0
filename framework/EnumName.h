#pragma once
// Member names of enums used as event keys: C++ has no reflection, so every key enum
// declares `std::string_view EnumName(E)` beside itself (found by argument lookup).
#include <string>
#include <string_view>
#include <type_traits>

namespace KorvoSDK {

template <class E>
std::string KeyName(E key) {
  static_assert(std::is_enum_v<E>, "event keys are enum values");
  std::string_view name = EnumName(key);
  if (!name.empty()) return std::string(name);
  return std::to_string(static_cast<long long>(key));
}

}  // namespace KorvoSDK
