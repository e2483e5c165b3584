// What the VAT family has but does not offer to clients.
#include "core/goods/fuel.h"
#include "support/expect.h"
#include "support/scripted_goods_codes.h"
#include "vat/classes.h"
#include "vat/spare.h"

namespace kwfp::test {
namespace {

// Works on the class itself without the facade, so it must move the cursor to fp and into it
// first: parseXml reads from where the cursor stands.
ErrorCode readAndCheck(CKwZzs& fp, const Input& input) {
  CMarkup doc;
  doc.ParseDocument(input.xml());
  doc.FindNextElement("fp");
  doc.EnterElement();
  fp.setSzSm("000000000000000032c8");
  fp.parseXml(doc);
  return fp.Check(kToday);
}

TEST(ElectronicSpecialInvoice, HasTheRulesOfBothItsParents) {
  const ScriptedGoodsCodes library(0);
  const Input blue("028");
  const std::pair<Input, Error> cases[] = {
      {blue.withLines(100).with("ghdwsbh="), Error::None},
      {blue.asList(), Error::ListNotAllowed},
      {blue.asRed().with("tzdbh="), Error::NoRedNotice},
      {blue.with("1.sl=0|1.se=0|1.slbs=1"), Error::ZeroRateNotAllowed},
  };
  for (const auto& [input, error] : cases) {
    // A new object for each case, since an element absent from one input would keep the value of
    // the input before.
    CKwZzsDzZy fp;
    EXPECT_EQ(readAndCheck(fp, input), codeOf(error));
  }
}

TEST(ElectronicSpecialInvoice, ReversesAPaperInvoice) {
  const ScriptedGoodsCodes library(0);
  CKwZzsDzZy fp;
  fp.m_fphmLen = 8;
  ASSERT_EQ(readAndCheck(fp, Input("028").asRed().with("yfpdm=3100201130")), 0U);
  EXPECT_EQ(fp.getYfpdmhm(nullptr, nullptr), 0U);
  // The code given in the input is replaced by twelve zeros. Null is accepted for both outputs.
  EXPECT_EQ(fp.m_yfpdm, zeros(12));
  fp.setHzfpBz();
  EXPECT_EQ(fp.m_bz, "红字发票信息表编号:N1");
  std::string text;
  fp.getEwmData(text);
  // Code, number and date were never set, so their places stay empty between the commas.
  EXPECT_EQ(text, "01,20,,,-100.00,,~");
  EXPECT_EQ(fp.getKplen(), 80000);
}

TEST(Fuel, CanBeSubtractedAndConverted) {
  const KcBmSl taken[] = {{"a", "0.123456"}, {"b", "3"}};
  std::vector<KcBmSl> held = {{"a", "5"}};
  addFuelQuantity(taken, held, FuelOperation::Subtract, /*fiveDecimals=*/true);
  // 5 - 0.123456 is 4.876544, which five decimals make 4.87654. Code b isn't held yet, so it is
  // added and counts down from zero.
  EXPECT_EQ(held.at(0).sl + " " + held.at(1).sl, "4.87654 -3");
  EXPECT_EQ(convertFuelToLitres("1070101020100000000", "1"), "1246");
  EXPECT_EQ(convertFuelToLitres("1070101020200000000", "0.5"), "588");
  // A code without a known factor gives 0, not the quantity unchanged.
  EXPECT_EQ(convertFuelToLitres("107", "1"), "0");
}

TEST(Spare, LineHelpers) {
  std::string tax = "3.6";
  EXPECT_EQ(correctDeductionTax("100", "40", "0.06", tax), -96);
  // The tax is corrected in place: (100 - 40) x 0.06 is 3.60.
  EXPECT_EQ(tax, "3.60");
  EXPECT_EQ(correctDeductionTax("100", "40", "0.06", tax), 0);
  correctDeductionTax("100", "140", "0.06", tax);
  // A deduction above the amount gives no tax rather than a negative one.
  EXPECT_EQ(tax, "0.00");
  EXPECT_EQ(doubleAmpersands("a&b&"), "a&&b&&");
}

}  // namespace
}  // namespace kwfp::test
