/*
 * Loads every configuration table from a text source into its field, indexing each one by key and
 * reporting both kinds of table failure as one error type.
 */
#include "config/GameTableManager.h"

#include <string>
#include <type_traits>

namespace {

template <class Data>
std::shared_ptr<Data> LoadTable(const tables::TableSource& source, const std::string& asset,
                                const std::string& className) {
  try {
    auto table = tables::LoadTableAsset<Data>(source, asset, className);
    table->Init();
    return table;
  } catch (const TableKeyError& e) {
    throw TableLoadError("GameTableManager.Init() table asset \"" + asset + "\": " + e.what());
  } catch (const tables::TableAssetError& e) {
    throw TableLoadError(std::string("GameTableManager.Init() ") + e.what());
  }
}

}  // namespace

void GameTableManager::Init() { Init(tables::BuiltinTableSource()); }

void GameTableManager::Init(const tables::TableSource& source) {
  LoadTables([&source](auto& field, const std::string& asset, const std::string& className) {
    using Data = typename std::remove_reference_t<decltype(field)>::element_type;
    // The field is assigned only after loading and indexing succeeded, so a failing asset leaves
    // its own field untouched.
    field = LoadTable<Data>(source, asset, className);
  });
}
