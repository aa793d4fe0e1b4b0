#pragma once
// The build's import step: the generated dispatch (TableImporters.cpp, beside the generated
// table code) picks the importer of the sheet's class.
#include <string>

#include "config/editor/ExcelMediumData.h"

// Writes the sheet's table asset into `folder`; false for a sheet without data rows.
// Throws SheetError for a class that has no generated importer.
bool ImportSheet(const ExcelMediumData& data, const std::string& folder);
