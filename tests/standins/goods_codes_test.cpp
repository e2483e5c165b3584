#include <velk.h>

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

}  // namespace
}  // namespace kwfp::test
