/*
 * Keeps one table of cast offsets per concrete component type, indexed by small target numbers
 * handed out in order. Each component caches a pointer to its type's table, so the map lookup is
 * needed only once per object.
 */
#include "engine/ComponentCast.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/Component.h"

namespace engine::detail {

namespace {
// Tables live as long as the program: a type's offsets never change.
std::unordered_map<std::type_index, std::unique_ptr<CastTable>>& Tables() {
  static std::unordered_map<std::type_index, std::unique_ptr<CastTable>> tables;
  return tables;
}
std::size_t g_targets = 0;
}  // namespace

// Grows on demand: learning target 3 in an empty table makes four slots, with 0 to 2 left at
// `kUnknown`.
void CastTable::Learn(std::size_t target, std::ptrdiff_t offset) {
  if (target >= offsets_.size()) offsets_.resize(target + 1, kUnknown);
  offsets_[target] = offset;
}

std::size_t NewCastTarget() { return g_targets++; }

CastTable& CastTableOf(const Component* c) {
  if (!c->castTable_) {
    auto& slot = Tables()[std::type_index(typeid(*c))];
    if (!slot) slot = std::make_unique<CastTable>();
    c->castTable_ = slot.get();
  }
  return *c->castTable_;
}

}  // namespace engine::detail
