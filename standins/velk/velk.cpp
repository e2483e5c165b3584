// A stand-in for the goods-code library that answers from the file spbm.xml in its own folder.
#include "velk.h"

#include <fstream>
#include <optional>
#include <unordered_map>

#include "kwfp/markup.h"
#include "platform/platform.h"

namespace {

constexpr int kFileUnreadable = -1;
constexpr int kNoSuchRow = -5;
constexpr int kBadQuery = -6;

struct Item {
  std::string shortName;
  std::string rates;
  std::string summary;
  std::string usable;
};

struct Table {
  std::string version;
  std::unordered_map<std::string, Item> items;
};

std::string tableText() {
  const auto library = kwfp::platform::loadedLibraryFile("Velk_DLL");
  std::string text;
  // Reading stops at a zero byte or at the end of the file. A file that cannot be opened leaves
  // the text empty.
  if (library) std::getline(std::ifstream(library->parent_path() / "spbm.xml", std::ios::binary), text, '\0');
  return text;
}

std::optional<Table> loadTable() {
  CMarkup doc;
  if (!doc.ParseDocument(tableText()) || !doc.FindNextElement("spbm")) return std::nullopt;
  Table table{doc.ReadAttribute("version"), {}};
  doc.EnterElement();
  while (doc.FindNextElement("item")) {
    // A code that occurs twice keeps its last row.
    table.items[doc.ReadAttribute("code")] = {doc.ReadAttribute("shortName"), doc.ReadAttribute("rates"),
                                              doc.ReadAttribute("summary"), doc.ReadAttribute("usable")};
  }
  return table;
}

}  // namespace

ParseXml::ParseXml() = default;

ParseXml::~ParseXml() = default;

int ParseXml::QueryOrder_Anyone(SPBM_Data* row, std::string& table, std::string& key, std::string& value,
                                int /*count*/) {
  // The file is read on the first call and the result is kept, a failure included, so a file
  // changed later is not seen while the library stays loaded.
  static const std::optional<Table> codes = loadTable();
  // Tested before the query, so without a table even a bad query gives kFileUnreadable.
  if (!codes) return kFileUnreadable;
  if (row == nullptr || table != "SpbmJbxx" || key != "Spbm") return kBadQuery;
  const auto found = codes->items.find(value);
  if (found == codes->items.end()) return kNoSuchRow;

  // The row is written only from here on. A failed query leaves it as it was, and a successful one
  // does not touch the fields missing below.
  row->tableVersion = codes->version;
  row->code = value;
  row->rates = found->second.rates;
  row->isSummary = found->second.summary;
  row->usable = found->second.usable;
  row->shortName = found->second.shortName;
  return 0;
}
