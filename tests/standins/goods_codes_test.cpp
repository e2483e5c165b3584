#include <velk.h>

#include "support/documents.h"
#include "support/expect.h"

namespace kwfp::test {
namespace {

TEST(GoodsCodeStandIn, AnswersOnlyItsOneTableAndKey) {
  SPBM_Data row;
  const auto query = [&](std::string table, std::string key) {
    std::string code = kPens;
    return ParseXml().QueryOrder_Anyone(&row, table, key, code, 1);
  };
  EXPECT_EQ(query("Other", "Spbm"), -6);
  EXPECT_EQ(query("SpbmJbxx", "Other"), -6);
  EXPECT_EQ(query("SpbmJbxx", "Spbm"), 0);
  EXPECT_EQ(row.shortName + row.rates + row.tableVersion, "文具13%33.0");
}

// docs/calls.md lists every row of the sample table, and what the stand-in answers for it.
TEST(GoodsCodeStandIn, AnswersForEveryCodeThatTheDocumentLists) {
  std::vector<std::string> codes;
  bool inTable = false;
  for (const std::string& line : linesOf(sourceFile("docs/calls.md"))) {
    if (line.starts_with("## ")) inTable = line == "## The stand-in goods table";
    if (!inTable || !line.starts_with("| `")) continue;
    const Texts cells = cellsOf(line);
    std::string code = quotedIn(cells[0]).at(0);
    codes.push_back(code);
    SPBM_Data row;
    std::string table = "SpbmJbxx";
    std::string key = "Spbm";
    ASSERT_EQ(ParseXml().QueryOrder_Anyone(&row, table, key, code, 1), 0) << code;
    EXPECT_EQ(row.shortName + " " + row.rates, gbkOf(cells[1] + " " + cells[2])) << code;
    const std::string flags = row.isSummary == "Y" ? "summary" : row.usable == "N" ? "withdrawn" : "";
    EXPECT_EQ(flags, cells[3]) << code;
  }
  const std::string file = fileText(driverFolder() / "spbm.xml");
  std::size_t items = 0;
  for (std::size_t at = file.find("<item "); at != std::string::npos; at = file.find("<item ", at + 1)) ++items;
  EXPECT_EQ(codes.size(), items);
}

}  // namespace
}  // namespace kwfp::test
