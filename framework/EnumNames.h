#pragma once
// Enum member-name tables. C++ has no reflection, so every enum that a cell may name, and
// every enum used as an event key, gets a specialisation written beside its declaration:
//
//   template <> struct KorvoSDK::EnumNames<DressKind> {
//     static constexpr std::string_view typeName = "DressKind";
//     static constexpr std::pair<std::string_view, DressKind> members[] = {
//         {"Cat", DressKind::Cat}, {"Shirt", DressKind::Shirt}};
//   };
//
// A parse or an event key of an enum without one does not compile, naming the missing table.
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace KorvoSDK {

template <class E>
struct EnumNames;

// The member name of a value; "" when the table has no such member.
template <class E>
std::string_view EnumMemberName(E value) {
  for (const auto& [name, member] : EnumNames<E>::members)
    if (member == value) return name;
  return {};
}

// How an event key is named in the event center's messages: its member name, else its number.
template <class E>
std::string KeyName(E key) {
  static_assert(std::is_enum_v<E>, "event keys are enum values");
  std::string_view name = EnumMemberName(key);
  if (!name.empty()) return std::string(name);
  return std::to_string(static_cast<long long>(key));
}

}  // namespace KorvoSDK
