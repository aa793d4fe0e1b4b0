#pragma once
// A skeleton's data is written as the skeleton asset it comes from:
// "skeletonData": {"asset": "Assets/....skel"}. Copies share the read data.
#include <memory>

#include "SkeletonSystem.h"
#include "engine/LayoutFields.h"
#include "engine/anim/SkeletonDefinition.h"

namespace engine {

template <>
struct FieldCodec<std::shared_ptr<const SkeletonDefinition>> {
  static void Read(const nlohmann::json& v, std::shared_ptr<const SkeletonDefinition>& out, LayoutContext& ctx,
                   const std::string& field) {
    if (v.is_null()) {
      out = nullptr;
      return;
    }
    std::string path = layout_detail::AssetPath(v, field);
    auto* data = dynamic_cast<SkeletonData*>(ctx.FindAsset(path, AssetType::Skeleton, field));
    out = data ? SkeletonSystem::Get().Load(*data) : nullptr;  // a missing asset has been reported
  }
  static void Copy(const std::shared_ptr<const SkeletonDefinition>& from, std::shared_ptr<const SkeletonDefinition>& to,
                   const ObjectRemap&) {
    to = from;
  }
};

}  // namespace engine
