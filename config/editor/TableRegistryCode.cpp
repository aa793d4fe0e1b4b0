/*
 * Turns the registry sheet into the text of one C++ class. RegistryReader makes an Entry of each
 * kept row and gathers faults, so nothing is generated from a registry that breaks a rule.
 * CollectionsOf then groups the entries, and WriteFields and WriteLoads print the declarations and
 * the load function from the same two lists. Collections point into the entry vector, which
 * therefore has to stay in place and unchanged until the text is finished.
 */
#include "config/editor/TableRegistryCode.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "config/editor/CsvSheetReader.h"
#include "config/editor/ExcelCodeCreater.h"

namespace {

struct Entry {
  std::string field;
  std::string asset;
  std::string className;
  std::string collection;
  // None marks a list member or a table outside any collection; 0 is a valid key.
  std::optional<int> key;
  int load = 0;
};

// Must have at least one member before IsDictionary is called. Asking the first one is enough,
// since CheckTogether rejects a collection that mixes tables with and without keys.
struct Collection {
  std::string name;
  std::vector<const Entry*> members;  // in declaration order
  bool IsDictionary() const { return members.front()->key.has_value(); }
};

// Nine digits at most keep stoi within a 32-bit int: "999999999" passes and "1000000000" gives
// none. Signs and spaces are refused as well, while "007" gives 7.
std::optional<int> WholeNumber(const std::string& cell) {
  if (cell.empty() || cell.size() > 9 ||
      !std::all_of(cell.begin(), cell.end(), [](unsigned char c) { return std::isdigit(c); }))
    return std::nullopt;
  return std::stoi(cell);
}

// Used for a single Read. It keeps a reference to the registry, which must outlive it, and
// collects faults in faults_ so that one exception can report them together.
class RegistryReader {
 public:
  RegistryReader(const ExcelMediumData& registry, const std::vector<ExcelMediumData>& sheets) : registry_(registry) {
    for (const auto& sheet : sheets) classOf_.emplace(sheet.excelName, sheet.className);
  }

  std::vector<Entry> Read() {
    for (const char* column : {"field", "asset", "collection", "key", "load"})
      if (std::find(registry_.propertyNameArray.begin(), registry_.propertyNameArray.end(), column) ==
          registry_.propertyNameArray.end())
        faults_.push_back(std::string("there is no column \"") + column + "\"");
    // Stops before any row is read, because a missing column would otherwise add the same fault
    // for row after row.
    if (!faults_.empty()) Throw();
    auto rows = registry_.GetAllRowItemDicList();
    if (!rows || rows->empty()) faults_.push_back("there are no rows");
    std::vector<Entry> entries;
    // The row number in messages counts kept rows from 1, so skipped and empty rows do not advance
    // it.
    if (rows)
      for (const auto& row : *rows) entries.push_back(ReadRow(row, static_cast<int>(entries.size()) + 1));
    CheckTogether(entries);
    if (!faults_.empty()) Throw();
    return entries;
  }

 private:
  Entry ReadRow(const ExcelRowMap& row, int number) {
    Entry e;
    e.field = TableCell(row, "field");
    e.asset = TableCell(row, "asset");
    e.collection = TableCell(row, "collection");
    std::string where = "row " + std::to_string(number) + " \"" + e.field + "\"";
    if (!ExcelCodeCreater::IsIdentifier(e.field)) faults_.push_back(where + ": the field is not an identifier");
    if (auto it = classOf_.find(e.asset); it != classOf_.end()) e.className = it->second;
    else faults_.push_back(where + ": no sheet holds the asset \"" + e.asset + "\"");
    if (!e.collection.empty() && !ExcelCodeCreater::IsIdentifier(e.collection))
      faults_.push_back(where + ": the collection \"" + e.collection + "\" is not an identifier");
    const std::string& key = TableCell(row, "key");
    if (!key.empty()) {
      e.key = WholeNumber(key);
      if (!e.key) faults_.push_back(where + ": the key \"" + key + "\" is not a whole number");
      if (e.collection.empty()) faults_.push_back(where + ": a key needs a collection");
    }
    // A bad cell leaves load at 0, which CheckTogether then reports as out of range too.
    if (auto load = WholeNumber(TableCell(row, "load"))) e.load = *load;
    else faults_.push_back(where + ": the load step \"" + TableCell(row, "load") + "\" is not a whole number");
    return e;
  }

  // Checks the rules that span several rows, after each row has been read on its own.
  void CheckTogether(const std::vector<Entry>& entries) {
    std::set<std::string> names, assets;
    std::set<int> loads;
    std::map<std::string, std::set<int>> keys;
    std::map<std::string, const Entry*> firstOf;
    for (const auto& e : entries) {
      if (!names.insert(e.field).second) faults_.push_back("the field \"" + e.field + "\" is given twice");
      if (!assets.insert(e.asset).second) faults_.push_back("the asset \"" + e.asset + "\" is given twice");
      // The range is tested first, so only valid steps enter the set. With n rows, n different
      // steps within 1 to n must use each step once; for three rows with 1, 2, 2 the last row
      // fails at the insert.
      if (e.load < 1 || e.load > static_cast<int>(entries.size()) || !loads.insert(e.load).second)
        faults_.push_back("\"" + e.field + "\": the load steps must run from 1 to " + std::to_string(entries.size()) +
                          ", each once");
      if (e.collection.empty()) continue;
      // The first row of a collection settles its class and whether it has keys; later rows are
      // compared with that row.
      auto [first, added] = firstOf.emplace(e.collection, &e);
      if (!added && first->second->className != e.className)
        faults_.push_back("\"" + e.field + "\": the collection " + e.collection + " holds tables of " +
                          first->second->className + ", not " + e.className);
      if (!added && first->second->key.has_value() != e.key.has_value())
        faults_.push_back("\"" + e.field + "\": every table of " + e.collection + " has a key, or none has");
      if (e.key && !keys[e.collection].insert(*e.key).second)
        faults_.push_back("\"" + e.field + "\": the key " + std::to_string(*e.key) + " repeats in " + e.collection);
    }
    // Runs after the loop because a field further down may carry the collection's name. Both
    // become members of the same generated class, so they cannot share one.
    for (const auto& [collection, first] : firstOf)
      if (names.count(collection)) faults_.push_back("the collection " + collection + " has the name of a field");
    // The reverse of the lookup in ReadRow: there a row needs a sheet, here a sheet needs a row.
    for (const auto& [asset, className] : classOf_)
      if (!assets.count(asset)) faults_.push_back("the sheet of \"" + asset + "\" has no row");
  }

  [[noreturn]] void Throw() const {
    std::string message = (registry_.path.empty() ? registry_.className : registry_.path) + ": ";
    for (std::size_t i = 0; i < faults_.size(); ++i) message += (i ? "; " : "") + faults_[i];
    throw SheetError(message);
  }

  const ExcelMediumData& registry_;
  std::map<std::string, std::string> classOf_;  // asset -> class
  std::vector<std::string> faults_;
};

// Takes the list by value, so the caller's declaration order survives the sort. Load steps are
// distinct after Read, so there are no ties.
std::vector<const Entry*> ByLoad(std::vector<const Entry*> entries) {
  std::sort(entries.begin(), entries.end(), [](const Entry* a, const Entry* b) { return a->load < b->load; });
  return entries;
}

std::string TableType(const Entry& e) { return "std::shared_ptr<" + e.className + "ExcelData>"; }

std::string CollectionType(const Collection& c) {
  const std::string table = TableType(*c.members.front());
  return c.IsDictionary() ? "std::map<int, " + table + ">" : "std::vector<" + table + ">";
}

// The collections in the order of their first members, each with its members.
std::vector<Collection> CollectionsOf(const std::vector<Entry>& entries) {
  std::vector<Collection> collections;
  for (const auto& e : entries) {
    if (e.collection.empty()) continue;
    auto it = std::find_if(collections.begin(), collections.end(),
                           [&](const Collection& c) { return c.name == e.collection; });
    // insert may move the collections, so the iterator it returns replaces the old one.
    if (it == collections.end()) it = collections.insert(collections.end(), Collection{e.collection, {}});
    it->members.push_back(&e);
  }
  return collections;
}

void WriteFields(std::ostream& out, const std::vector<Entry>& entries, const std::vector<Collection>& collections) {
  for (const auto& e : entries) {
    out << "  " << TableType(e) << " " << e.field << ";\n";
    for (const auto& c : collections) {
      // Compares addresses, so entries must be the very vector the collections were built from. If
      // rows 1 and 3 belong to a collection, it is declared after the field of row 3.
      if (c.members.back() != &e) continue;
      out << (c.IsDictionary() ? "  // By key:" : "  // In order:");
      for (std::size_t i = 0; i < c.members.size(); ++i) {
        // A list is filled by push_back as its tables load, so its comment shows load order; a
        // dictionary's comment keeps declaration order, with the key before each asset.
        const Entry* m = c.IsDictionary() ? c.members[i] : ByLoad(c.members)[i];
        out << (i ? ", " : " ") << (c.IsDictionary() ? std::to_string(*m->key) + " " : "") << m->asset;
      }
      out << ".\n  " << CollectionType(c) << " " << c.name << ";\n";
    }
  }
}

void WriteLoads(std::ostream& out, const std::vector<Entry>& entries, const std::vector<Collection>& collections) {
  out << "  // Empties the collections, then loads every table in the registry's order:\n"
         "  // load(field, asset name, class name) fills the field.\n"
         "  template <class Load>\n"
         "  void LoadTables(Load&& load) {\n";
  // Without the clear, a second LoadTables call would append every table to its list again.
  for (const auto& c : collections) out << "    " << c.name << ".clear();\n";
  std::vector<const Entry*> all;
  for (const auto& e : entries) all.push_back(&e);
  for (const Entry* e : ByLoad(all)) {
    out << "    load(" << e->field << ", \"" << e->asset << "\", \"" << e->className << "\");\n";
    if (e->collection.empty()) continue;
    // The line follows the load call because it copies the pointer the load has just put in the
    // field. A field hero with key 3 in collection units gives "units[3] = hero;".
    if (e->key) out << "    " << e->collection << "[" << *e->key << "] = " << e->field << ";\n";
    else out << "    " << e->collection << ".push_back(" << e->field << ");\n";
  }
  out << "  }\n";
}

}  // namespace

TableCodeFile CreateTableRegistryCode(const ExcelMediumData& registry, const std::vector<ExcelMediumData>& sheets) {
  // Checked first because this name becomes both the class name and the file name.
  if (!ExcelCodeCreater::IsIdentifier(registry.className))
    throw SheetError(registry.path + ": the class name \"" + registry.className + "\" is not an identifier");
  const std::vector<Entry> entries = RegistryReader(registry, sheets).Read();
  const std::vector<Collection> collections = CollectionsOf(entries);
  std::ostringstream out;
  out << "/*Auto Create, Don't Edit !!!*/\n\n"
         "#pragma once\n"
         "#include <map>\n"
         "#include <memory>\n"
         "#include <vector>\n\n"
         "#include \"AllTables.h\"\n\n"
         "// The table registry's fields, one per table asset, in the registry sheet's order.\n"
         "class "
      << registry.className << " {\n public:\n";
  WriteFields(out, entries, collections);
  // LoadTables is protected, so a class derived from the generated one has to call it and supply
  // the loader.
  out << "\n protected:\n";
  WriteLoads(out, entries, collections);
  out << "};\n";
  return {registry.className + ".h", out.str()};
}
