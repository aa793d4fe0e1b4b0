#pragma once
// Enum name tables for text parsing. C++ has no reflection, so every enum that a cell may
// name gets a specialisation written beside its declaration:
//
//   template <> struct KorvoSDK::EnumNames<DressKind> {
//     static constexpr std::string_view typeName = "DressKind";
//     static constexpr std::pair<std::string_view, DressKind> members[] = {
//         {"Cat", DressKind::Cat}, {"Shirt", DressKind::Shirt}};
//   };
//
// A parse of an enum without one does not compile, which names the missing table.
#include <string_view>
#include <utility>

namespace KorvoSDK {

template <class E>
struct EnumNames;

}  // namespace KorvoSDK
