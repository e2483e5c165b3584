// The rules that the VAT invoices and the roll invoice share, tried on both.
#include "support/expect.h"

namespace kwfp::test {
namespace {

using enum Error;

const std::string kDiscount = "1.fphxz=2|2.fphxz=1|2.ggxh=|2.dw=|2.spsl=|2.dj=|2.je=-10.00|2.se=-1.30|";
const std::string kSummary = "1.spmc=（详见销货清单）|";
const std::string kOil = "tspz=08|1.dw=升|1.spbm=" + kPetrol + "|";

class GoodsRules : public testing::TestWithParam<const char*> {
 protected:
  const Input m_input{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(OfBothFamilies, GoodsRules, testing::Values("007", "025"),
                         [](const auto& type) { return type.param; });

TEST_P(GoodsRules, OnTheHeadingAndThePeople) {
  expectChecks(m_input, {
                            {"kplx=", NoTaxRates, "", [](CKwFpDl& fp) { fp.setSzSm("000000"); }},
                            {"kplx=10|tspz=99", BadKind},
                            {"kplx=-1|yfpdm=0", None},
                            {"yfphm=1|tspz=99", OriginalOnBlueInvoice},
                            {"tspz=99|xhdwsbh=", BadSpecialKind},
                            {"xhdwsbh=" + bytes(14) + "|ghdwmc=", BadSellerId},
                            {"ghdwmc=|xhdwdzdh=", BadBuyerName},
                            {"xhdwdzdh=a\nb", BadSellerAddress},
                            {"ghdwsbh=" + bytes(7), None},
                            {"ghdwsbh=" + bytes(6), BadBuyerId},
                            {"qdbz=2", BadListFlag},
                            {"hjje=100.000", BadTotalAmount},
                            {"hjse=", BadTax},
                            {"jshj=1e2|1.je=", BadTotalWithTax},
                            {"bz=a\nb", None},
                            {"kplx=3|kpr=", NoVoidPerson},
                            {"kpr=", BadDrawer},
                            {"", BadMachineNumber, "", [](CKwFpDl& fp) { fp.setKpjh("1a"); }},
                            {"", BadMachineNumber, "", [](CKwFpDl& fp) { fp.setKpjh("+12"); }},
                            {"", None, "", [](CKwFpDl& fp) { fp.setKpjh("-12"); }},
                            {"", None, "", [](CKwFpDl& fp) { fp.setKpjh("-"); }},
                        });
  expectChecks(m_input.withLines(0), {{"", NoFeeLines}});
  expectLimits(m_input, {{"xhdwdzdh", 100, BadSellerAddress},
                         {"xhdwyhzh", 100, BadSellerBank},
                         {"ghdwdzdh", 100, BadBuyerAddress},
                         {"ghdwyhzh", 100, BadBuyerBank},
                         {"skr", 16, BadPayee},
                         {"fhr", 16, BadReviewer},
                         {"kpr", 16, BadDrawer},
                         {"jmbbh", 6, BadCipherVersion},
                         {"zyspmc", 100, BadMainGoodsName},
                         {"ssyf", 6, BadMonth}});
}

TEST_P(GoodsRules, OnALinesFields) {
  expectLimits(m_input, {{"1.spmc", 100, BadGoodsName, "_FyxmN1"},
                         {"1.spsm", 20, BadTaxItem, "_FyxmN1"},
                         {"2.ggxh", 36, BadModel, "_FyxmN2"},
                         {"1.dw", 14, BadUnit, "_FyxmN1"}});
  expectLineChecks(
      m_input, "_FyxmN",
      {
          {"1.fphxz=5", BadLineKind},
          {"1.fphxz=3|1.spmc=", ReservedLineKind},
          {"1.spsl=0.000", BadQuantity},
          {"1.spsl=2." + zeros(17), BadQuantity},
          {"1.spsl=-2." + zeros(16) + "|1.dj=-50", None},
          {"1.spsl=" + zeros(18) + "2|1.dj=0", BadPrice},
          {"1.dj=-50." + zeros(15), BadPrice},  // the price's minus counts among its 18 bytes
          {"1.je=", NoAmount},
          {"1.je=100.001", BadAmount},
          {"1.se=", NoTax},
          {"1.se=x", BadTax},
          {"1.hsbz=2", BadTaxIncludedFlag},
          {"1.je=-100.00", NegativeAmount},
          {"1.se=-13.00", NegativeTax},
          {"1.sl=", NoRate},
          {"1.sl=0.130", BadRate},
          {"1.sl=0.00|1.se=0", NoZeroRateMark},
          {"1.sl=0|1.se=0|1.slbs=3", OrdinaryZeroRateOfSmallScale, "", [](CKwFpDl& fp) { fp.GetBlxx("08"); }},
      });
  expectLineChecks(m_input.asRed(), "_FyxmN",
                   {
                       {"1.je=100.00", RedAmountPositive},
                       {"1.se=13.00", RedTaxPositive},
                       {"1.spsl=2", RedQuantityPositive},
                       {"1.fphxz=1", DiscountOnRedInvoice},
                   });
}

TEST_P(GoodsRules, OnDiscounts) {
  expectLineChecks(m_input.with(kDiscount), "_FyxmN",
                   {
                       {"", None},
                       {"1.fphxz=0", DiscountWithoutDiscountedLine, "2"},
                       {"2.je=10.00", DiscountAmountNotNegative, "2"},
                       {"2.se=1.30", DiscountTaxNotNegative, "2"},
                       {"2.spsm=x|2.dw=x", DiscountWithTaxItem, "2"},
                       {"2.dj=5", DiscountWithPrice, "2"},
                       {"2.sl=0.09", DiscountRateDiffers, "2"},
                   });
  expectLineChecks(m_input.with("1.fphxz=2"), "_FyxmN",
                   {{"2.sl=0.09", DiscountedRatesDiffer, "2"}, {"2.fphxz=0", DiscountLineExpected, "2"}});
  expectChecks(m_input, {{"1.fphxz=2", FeesEndBeforeDiscount}});
}

TEST_P(GoodsRules, OnALinesArithmetic) {
  const std::string huge = "|1.spsl=|1.dj=|1.sl=0|1.se=0|1.slbs=3";
  expectLineChecks(m_input, "_FyxmN",
                   {
                       {"1.se=13.06|1.dj=50.03", None},
                       // 8.50 at 13% is 1.105, but in doubles the tax falls short of the half fen and rounds to
                       // 1.10, six fen from 1.04. Arithmetic wider than a double rounds it to 1.11.
                       {"1.je=8.50|1.dj=4.25|1.se=1.04", None},
                       {"1.se=13.07", LineAmountsDisagree},
                       {"1.dj=50.04", LineAmountsDisagree},
                       {"1.spsl=|1.dj=|1.je=1000000000.00|1.se=130000000.00", None},
                       {"1.dj=|1.spsl=0.00000000000001", LineAmountsDisagree},
                       {"kplx=-1|1.hsbz=1|1.sl=-1", LineAmountsDisagree},
                       {"1.fphxz=2|1.hsbz=1|1.spsl=|1.je=0|1.se=0", LineAmountsDisagree},
                       {"1.je=" + bytes(400, '9'), AmountOutOfRange},
                       {"1.se=" + bytes(400, '9'), AmountOutOfRange},
                       {"1.je=50000000000000000" + huge + "|2.fphxz=0", AmountOutOfRange, "2"},
                   });
}

TEST_P(GoodsRules, CompleteALine) {
  const auto figures = [&](const std::string& changes) {
    CKwFpDl fp = checked(m_input.with(changes));
    return Texts{valueOf(fp, "spsl"), valueOf(fp, "dj"), valueOf(fp, "je"), valueOf(fp, "se"), valueOf(fp, "hsbz")};
  };
  EXPECT_EQ(figures("1.spsl=3|1.dj="), (Texts{"3", "33.3333333333333", "100.00", "13.00", "0"}));
  EXPECT_EQ(figures("1.spsl=|1.dj=8"), (Texts{"12.5", "8", "100.00", "13.00", "0"}));
  EXPECT_EQ(figures("1.spsl=7|1.dj=|1.je=1000000.00|1.se=130000.00"),
            (Texts{"7", "142857.142857142", "1000000.00", "130000.00", "0"}))
      << "cut to 16 characters, not rounded";
  EXPECT_EQ(figures("1.hsbz=1|1.je=113|1.se=13|1.spsl=|1.dj=56.5"), (Texts{"2", "50", "100.00", "13.00", "0"}));
  // The doubles of 1.19 and 0.14 differ by a step less than the double of 1.05, and a third of that prints short of
  // 0.35. Arithmetic wider than a double gives 0.35.
  EXPECT_EQ(figures("1.hsbz=1|1.je=1.19|1.se=0.14|1.spsl=3|1.dj="),
            (Texts{"3", "0.34999999999999", "1.05", "0.14", "0"}));
}

TEST_P(GoodsRules, OnTheTotals) {
  expectChecks(m_input,
               {
                   {"hjje=100|hjse=13.0|jshj=113", None},
                   {"hjje=0.00", BlueTotalNotPositive},
                   {"jshj=113.01|hjje=1", TotalWithTaxMismatch, " Jshj:11300  Input:11301.000000  Inputstr:113.01"},
                   {"hjje=100.5", TotalAmountMismatch, " Hjje:10000  Input:10050.000000  Inputstr:100.5"},
                   {"hjse=12", TotalTaxMismatch, " Hjse:1300  Input:1200.000000  Inputstr:12"},
                   {"jshj=" + bytes(400, '9'), AmountOutOfRange},
                   {"1.spsl=|1.dj=|1.je=90000000000.07|1.se=11700000000.01", None},
               });
  const Input many = (m_input.type() == "007" ? m_input.asList() : m_input).with("1.se=13.06").withLines(21);
  expectChecks(many, {{"22.se=13.01", None}, {"22.se=13.02", TaxDeviationTooLarge}});

  CKwFpDl fp = checked(m_input.with("2.sl=0.09|2.se=9|3.sl=0.13|3.se=13"));
  EXPECT_EQ(valueOf(fp, "zhsl"), "99.01");
  EXPECT_TRUE(recordOf(fp).ends_with("0002" + fieldsOf({"0.13", "200.00", "26.00", "0.09", "100.00", "9.00"})));
}

TEST_P(GoodsRules, OnARedSummaryLine) {
  const Input red = m_input.asRed();
  // The most fen that a signed 64-bit count holds either way, and a count below its least. A VAT invoice counts
  // the summary line's amounts in fen all the same; the roll takes them as they stand.
  const std::string most = "92233720368547758.07";
  const std::string beyond = "-92233720368547758.09";
  const Error unfit = m_input.type() == "025" ? None : AmountOutOfRange;
  expectLineChecks(red, "_FyxmN",
                   {
                       {kSummary + "1.sl=|zhsl=99.01|1.spbm=|hjje=-1|hjse=-2|jshj=-3", None},
                       {kSummary + "zhsl=0.13", None},
                       {kSummary + "zhsl=0.13|1.je=-" + most + "|1.se=-" + most, None},
                       {kSummary + "zhsl=0.13|1.je=" + beyond, unfit},
                       {kSummary + "zhsl=0.13|1.se=" + beyond, unfit},
                       {kSummary + "1.sl=|zhsl=0.13", NoRate},
                       {kSummary + "zhsl=0.09", SummaryRateDiffers},
                       {"zhsl=0.13|2.fphxz=0|" + kSummary, SummaryLineNotAlone, "2"},
                       {"zhsl=0.13|2.spmc=（详见销货清单）", SummaryLineNotAlone, "2"},
                   });
  expectChecks(red, {{kSummary + "zhsl=0.13|jshj=-113.01", TotalsDisagree},
                     {kSummary + "zhsl=0.13|hjje=" + beyond, AmountOutOfRange},
                     {kSummary + "zhsl=0.13|hjse=" + beyond, AmountOutOfRange},
                     {kSummary + "zhsl=0.13|jshj=" + beyond, AmountOutOfRange}});
}

TEST_P(GoodsRules, OnRefinedOil) {
  expectLineChecks(m_input.with(kOil), "_FyxmN",
                   {
                       {"1.spbm=" + kPens, NotOilCode},
                       {"1.spsl=", NoOilQuantity},
                       {"1.dw=桶", BadOilUnit},
                       {"1.sl=0.09|1.se=9", BadOilRate},
                   });
}

TEST_P(GoodsRules, CountOilAnewForEachInvoice) {
  CKwFpDl fp = checked(m_input.with(kOil + "2.spsl=5.5|2.dj="));
  EXPECT_EQ(fp.Check(kToday), 0U);
  EXPECT_EQ(litresOf(fp), Texts{kPetrol + " 7.5"});
  const std::string oil = answerOf(fp, 0);

  parse(fp, m_input.xml());
  EXPECT_FALSE(fp.isCpy());
  EXPECT_EQ(fp.Check(kToday), 0U);
  EXPECT_EQ(litresOf(fp), Texts());
  const std::string plain = answerOf(fp, 0);

  fp.parseSkpFp(oil.c_str());
  EXPECT_TRUE(fp.isCpy());
  EXPECT_EQ(litresOf(fp), Texts{kPetrol + " 7.5"});
  fp.parseSkpFp(plain.c_str());
  EXPECT_FALSE(fp.isCpy());
}

// A taxpayer who changed registration may not mix a small-scale rate with another, within one invoice only.
TEST_P(GoodsRules, JudgeTheRateClassesOfEachInvoiceAlone) {
  CKwFpDl fp = newFacade(m_input.type());
  fp.GetBlxx("05");
  for (const auto& [changes, error] :
       {std::pair{"1.sl=0.03|1.se=3", None}, {"", None}, {"2.sl=0.03|2.se=3", MixedRateClasses}}) {
    must(fp, parse(fp, m_input.with(changes).xml()));
    EXPECT_TRUE(gave(fp, fp.Check(kToday), error, error == None ? "" : "_FyxmN2")) << changes;
  }
}

TEST_P(GoodsRules, StatisticsAddUpByRateAndKindAndLeaveTheInvoiceAlone) {
  CKwFpDl blue = checked(m_input.with("2.sl=0.09|2.se=9"));
  CKwFpDl red = checked(m_input.asRed());
  CKwFpDl fp = checked(m_input.withLines(3));
  const std::string lines = recordOf(fp).substr(330);
  for (const std::string& answer :
       {answerOf(blue, 0), answerOf(blue, 0x80), answerOf(blue, 3), answerOf(red, 1), answerOf(red, 4)}) {
    ASSERT_EQ(fp.parseSkpFpTjxx(answer.c_str()), 0U);
    EXPECT_EQ(fp.getSkpFpLen(), answer.size());
  }
  const std::string mode = m_input.type() == "025" ? "" : "0";
  EXPECT_EQ(statisticsOf(fp), (Texts{mode + ":13% blue 200/26 red -100/-13 void 100/13 -100/-13",
                                     mode + ":9% blue 200/18 red 0/0 void 100/9 0/0"}));
  fp.setZfxx(kToday, "张");
  EXPECT_EQ(recordOf(fp).substr(330), lines);
}

TEST_P(GoodsRules, AStoredInvoiceIsWrittenBack) {
  CKwFpDl source = checked(m_input);
  source.setKpjh("7");  // which the VAT record carries, and the roll's does not
  const std::string body = recordOf(source);
  source.parseSkpFp(answerOf(source, 0x80).c_str());

  CKwFpDl fp = newFacade(m_input.type());
  fp.getJym() = "JYM";
  fp.SetFpsjxrFlag();
  const std::string stored = storedXmlOf(source);
  ASSERT_EQ(parseStored(fp, stored), 0U);
  const std::string code = m_input.type() == "025" ? "JYM" : source.getsKm();
  const std::string expected =
      "81018000000000" + replaced(body, "013101040000", "200131010400") + code + hexOf(source.getQmz());
  EXPECT_EQ(recordOf(fp), expected);

  // The state holds the kind below the upload flag. From kind 2 on the void date is needed; the roll has one digit
  // for the kind.
  const bool roll = m_input.type() == "025";
  const auto storedAs = [&](const std::string& kind, const std::string& uploaded) {
    const std::string voided = replaced(stored, "<zfrq/>", "<zfrq>20210925</zfrq>");
    return replaced(replaced(voided, "<fpzt>0<", "<fpzt>" + kind + "<"), "<scbz>1<", "<scbz>" + uploaded + "<");
  };
  struct Written {
    std::string kind, uploaded, state;
  };
  std::vector<Written> written = {{"1", "1", "81"}, {"2", "0", "02"}, {"3", "1", "83"}, {"4", "0", "04"}};
  if (!roll) written.insert(written.end(), {{"127", "1", "ff"}, {"127", "0", "7f"}});
  for (const auto& [kind, uploaded, state] : written) {
    parseStored(fp, storedAs(kind, uploaded));
    EXPECT_EQ(recordOf(fp).substr(0, 14), "8101" + state + "00000000") << kind;
  }

  // Below 0 and from 128 on, a kind is refused whether uploaded or not. Not uploaded, 128 would be written as the
  // state of an uploaded blue invoice; uploaded, it would not fit the state's two digits.
  Texts refused = {"-1", "128"};
  if (roll) refused.insert(refused.end(), {"12", "127"});
  for (const std::string& kind : refused) {
    for (const char* uploaded : {"1", "0"}) {
      parseStored(fp, storedAs(kind, uploaded));
      expectUnfit(fp, "fpzt");
    }
  }
}

}  // namespace
}  // namespace kwfp::test
