#pragma once
// The registry's share of the table code: from the registry sheet and the table sheets, a
// class with one field per table asset, the collections some tables join as well, and
// LoadTables, which loads every asset in the registry's load order.
//
// The registry sheet has the layout of CsvSheetReader.h and one row per table asset, in
// the order the fields are declared, with the columns
//   field       the field's name;
//   asset       the asset of one of the sheets;
//   collection  empty, or the dictionary or list that holds the table too;
//   key         the table's key in its dictionary (empty in a list);
//   load        the load step, 1 to the number of rows, each once.
// A collection is declared right after its last member; with keys it is a dictionary from
// int, without keys a list in load order. Every sheet has exactly one row.
#include <vector>

#include "config/editor/ExcelMediumData.h"
#include "config/editor/TableCodeFiles.h"

// "<Name>.h" holding the class <Name>, the registry sheet's class name. Throws SheetError
// naming the registry and every fault found.
TableCodeFile CreateTableRegistryCode(const ExcelMediumData& registry, const std::vector<ExcelMediumData>& sheets);
