#pragma once
// The files the generator front end writes for a set of sheets.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "config/editor/ExcelCodeCreater.h"
#include "config/editor/ExcelMediumData.h"

struct TableCodeFile {
  std::string name;  // file name inside the output folder
  std::string text;
};

// One "<Class>ExcelData.h" per class (sheets sharing a class must agree on their columns),
// "AllTables.h" including them all and "TableImporters.cpp" with ImportSheet.
std::vector<TableCodeFile> CreateTableCodeFiles(const std::vector<ExcelMediumData>& sheets,
                                                const ExcelCodeCreater::Options& options);

// Writes a file only when its text changed, so unchanged tables are not rebuilt.
void WriteIfChanged(const std::filesystem::path& path, const std::string& text);
