#pragma once
// Loading a table asset: built-in resource "Tables/<asset name>" holding the rows in sheet
// order (see TableJson.h for the value forms).
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/BoundedJson.h"

namespace tables {

// A table asset that is missing or cannot be read; the message names the asset.
class TableAssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where asset texts come from: resource name -> text, nothing when absent.
using TableSource = std::function<std::optional<std::string>(const std::string& resourceName)>;

inline constexpr const char* kTableFolder = "Tables/";

// The built-in resources beside the executable.
TableSource BuiltinTableSource();

// Reads the asset text's rows into a new table (not yet Init'ed). `className` is the row
// type prefix the asset must have been written for.
template <class Data>
std::shared_ptr<Data> LoadTableAsset(const TableSource& source, const std::string& assetName,
                                     const std::string& className) {
  auto text = source(kTableFolder + assetName);
  if (!text) throw TableAssetError("table asset \"" + assetName + "\" is missing");
  auto table = std::make_shared<Data>();
  try {
    auto asset = engine::ParseJson(*text);
    if (asset.value("className", std::string()) != className)
      throw TableAssetError("table asset \"" + assetName + "\" holds rows of \"" +
                            asset.value("className", std::string()) + "\", not \"" + className + "\"");
    const auto& items = asset.at("items");
    table->items.reserve(items.size());
    for (const auto& row : items) {
      auto item = std::make_shared<typename Data::ItemType>();
      item->FromJson(row);
      table->items.push_back(std::move(item));
    }
  } catch (const nlohmann::json::exception& e) {
    throw TableAssetError("table asset \"" + assetName + "\" is malformed: " + e.what());
  }
  return table;
}

}  // namespace tables
