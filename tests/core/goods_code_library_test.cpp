#include "core/invoice.h"
#include "support/expect.h"
#include "support/scripted_goods_codes.h"

namespace kwfp::test {
namespace {

TEST(GoodsCodeLibrary, FailuresBecomeEachTypesErrors) {
  using enum Error;
  struct Case {
    int result;
    Error goods, motor, usedCar, freight;
  };
  const Case cases[] = {
      {1, CodeTableMissing, Unknown, Unknown, CodeTableMissing},
      {26, CodeDatabaseUnrecognised, CodeDatabaseUnrecognised, CodeDatabaseUnrecognised, CodeDatabaseUnrecognised},
      {-8, CodeFileCorrupt, CodeFileCorrupt, CodeFileCorrupt, CodeFileCorrupt},
      {-20, FormerRateNotAuthorised, FormerRateNotAuthorised, Unknown, None},
      {-27, RareEarthCodeOnOtherInvoice, Unknown, Unknown, None},
      {-28, Unknown, Unknown, Unknown, Unknown},
      {5, Unknown, Unknown, Unknown, Unknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    const ScriptedGoodsCodes library(c.result);
    for (const char* type : {"004", "025"}) expectChecks(Input(type), {{"", c.goods, "_FyxmN1"}});
    expectChecks(Input("005"), {{"", c.motor}});
    expectChecks(Input("006"), {{"", c.usedCar}});
    expectChecks(Input("009"), {{"", c.freight}});
  }
}

TEST(GoodsCodeLibrary, MustAnswerForTheCodeAsked) {
  const ScriptedGoodsCodes library(0, kRice);
  expectChecks(Input("004"), {{"", Error::GoodsCodeMismatch, "_FyxmN1"}});
  expectChecks(Input("005"), {{"", Error::Unknown}});
}

TEST(GoodsCodeLibrary, IsAskedOnceForEachLineWithACode) {
  const ScriptedGoodsCodes library(0);
  expectChecks(Input("004").withLines(4), {{"4.spbm=1", Error::BadGoodsCodeLength, "_FyxmN4"}});
  EXPECT_EQ(library.queries, 3);
}

TEST(GoodsCodeLibrary, VehicleCodesAreKnownByTheirStart) {
  EXPECT_TRUE(CKwFp::isJdcSpbm(kCars));
  EXPECT_FALSE(CKwFp::isJdcSpbm(kPens));
}

}  // namespace
}  // namespace kwfp::test
