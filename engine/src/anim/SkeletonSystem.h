#pragma once
// Advances the live skeletons after Update, reads each skeleton asset once while it lives,
// and remembers which unknown clip and skin names it has already reported.
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/Skeleton.h"
#include "engine/assets/AssetTypes.h"

namespace engine {

class SkeletonSystem final : public EngineSystem {
 public:
  static SkeletonSystem& Get() { return Engine::Get().System<SkeletonSystem>(); }

  void Add(Skeleton* skeleton);
  void OnPostUpdate() override;
  // The data of a skeleton asset, read once while the asset lives. Throws AssetError
  // naming the file when it is malformed.
  std::shared_ptr<const SkeletonDefinition> Load(const SkeletonData& asset);
  // True the first time this name is reported for this data.
  bool FirstUnknown(const std::string& source, const std::string& what, const std::string& name) {
    return reported_.insert(source + "\n" + what + "\n" + name).second;
  }

 private:
  std::vector<Handle<Skeleton>> skeletons_;
  std::vector<std::pair<Handle<SkeletonData>, std::shared_ptr<const SkeletonDefinition>>> loaded_;
  std::set<std::string> reported_;
};

}  // namespace engine
