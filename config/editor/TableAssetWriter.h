#pragma once
// Writes a table asset for the generated importers.
#include <string>

#include <nlohmann/json.hpp>

#include "config/editor/ExcelMediumData.h"

// True for a name that can be a file in the output folder and nothing else: letters,
// digits, "_" and "-", not starting with "-".
bool IsPlainFileName(const std::string& name);

// Replaces "<folder>/<excelName>.json" with the rows; creates the folder. Throws SheetError
// for an excelName that is not a plain file name, so nothing lands outside the folder.
bool WriteTableAsset(const ExcelMediumData& data, const std::string& folder, const std::string& className,
                     const nlohmann::json& items);
