#include <tarn.h>

#include "support/expect.h"

namespace kwfp::test {
namespace {

std::string atPercent(const std::string& percent, int line = 1) {
  const std::string n = std::to_string(line);
  return n + ".sl=0." + percent + "|" + n + ".se=" + std::to_string(std::stoi(percent));
}

Preparation mode(const std::string& blxx, bool onePercent = false) {
  return [=](CKwFpDl& fp) {
    fp.GetBlxx(blxx);
    fp.Setwyqh(onePercent);
  };
}

TEST(GoodsCode, MustBeUsable) {
  const auto summariesAccepted = [](CKwFpDl& fp) { fp.Setdxqy(true); };
  expectLineChecks(Input("007"), "_FyxmN",
                   {
                       {"1.spbm=106040102000000000", Error::BadGoodsCodeLength},
                       {"1.spbm=9999999999999999999", Error::UnknownGoodsCode},
                       {"1.spbm=1060400000000000000", Error::GoodsCodeNotUsable},
                       {"1.spbm=1060400000000000000", Error::None, "", summariesAccepted},
                       {"1.spbm=1060409000000000000", Error::GoodsCodeNotUsable, "", summariesAccepted},
                       {"bmbbbh=32.0", Error::CodeVersionMismatch},
                       {"1.spbm=1020403030200000000", Error::RareEarthCodeOnOtherInvoice},
                       {"1.spbm=1080314030500000000", Error::RareEarthCodeOnOtherInvoice},
                       {"1.spbm=1080314030300000000", Error::None},
                   });
}

TEST(GoodsCode, LimitsTheRate) {
  const auto formerRates = [](CKwFpDl& fp) { fp.SetHdsl(true); };
  expectLineChecks(Input("007"), "_FyxmN",
                   {
                       {atPercent("06"), Error::None},
                       {atPercent("07"), Error::RateNotAllowed},
                       {atPercent("17"), Error::FormerRateNotAuthorised},
                       {"1.sl=0.1|1.se=10", Error::RateNotAllowed, "", formerRates},
                       {atPercent("04"), Error::FourPercentOnBlueInvoice},
                       {"", Error::NotSmallScaleRate, "", mode("08")},
                       {atPercent("01"), Error::NotSmallScaleRate, "", mode("08")},
                       {atPercent("01"), Error::None, "", mode("08", true)},
                       {atPercent("01"), Error::None, "", mode("05", true)},
                       {atPercent("01"), Error::RateNotAllowed, "", mode("", true)},
                       {atPercent("03", 2), Error::MixedRateClasses, "2", mode("05")},
                       {"2.sl=0|2.se=0|2.slbs=3", Error::None, "", mode("05")},
                   });
  expectLineChecks(Input("025"), "_FyxmN", {{"1.spbm=" + kUntaxed, Error::UntaxedCodeWithRate}});
  expectChecks(Input("007").asRed(), {{"1.sl=0.17|1.se=-17", Error::None, "", mode("08")}});
}

TEST(GoodsCode, NeedsAKnownPolicy) {
  const std::string reduced = "1.yhzcbs=1|1.zzstsgl=按5%简易征收减按1.5%计征|";
  const std::string levy = "hsslbs=1|1.sl=0.015|1.se=1.50|";
  const auto licensed = [](CKwFpDl& fp) { fp.SetLxkzxx("0410", 3); };
  expectLineChecks(Input("007"), "_FyxmN",
                   {
                       {"1.yhzcbs=1|1.zzstsgl=免税", Error::None},
                       {"1.yhzcbs=1", Error::PolicyFieldsDisagree},
                       {"1.zzstsgl=免税", Error::PolicyFieldsDisagree},
                       {"1.yhzcbs=1|1.zzstsgl=免", Error::UnknownPolicy},
                       {levy + "1.yhzcbs=1|1.zzstsgl=免税", Error::ReducedRateNeedsItsPolicy},
                       {levy + reduced, Error::PolicyNotAllowed},
                       {levy + reduced, Error::None, "", licensed},
                       {reduced, Error::RateNotAllowed, "", licensed},
                   });
  expectLineChecks(Input("025"), "_FyxmN", {{levy + reduced, Error::PolicyNotAllowed, "", licensed}});
}

TEST(GoodsCode, GivesTheNameItsPrefix) {
  const std::string lowTrail = "\x81\x40";
  const std::pair<std::string, std::string> cases[] = {
      {"笔", "*文具*笔"},
      {"*文具*笔", "*文具*笔"},
      {"*笔", "*文具**笔"},
      {bytes(100), "*文具*" + bytes(94)},
      {lowTrail + bytes(91) + "笔", "*文具*" + lowTrail + bytes(91)},
      {lowTrail + bytes(90) + "笔x", "*文具*" + lowTrail + bytes(90) + "笔"},
  };
  for (const auto& [given, kept] : cases) {
    CKwFpDl fp = checked(Input("007").with("1.spmc=" + given));
    EXPECT_EQ(valueOf(fp, "spmc"), kept);
  }
  expectLineChecks(Input("007"), "_FyxmN", {{"1.spmc=*文*笔", Error::ShortNameMismatch}});
}

TEST(GoodsCode, OneInvoiceLeavesNothingForTheNext) {
  for (const char* type : {"007", "025"}) {
    CKwFpDl fp = newFacade(type);
    fp.GetBlxx("05");
    for (const std::string& changes : {std::string("1.sl=0|1.se=0|1.slbs=3"), atPercent("03"), "1.spbm=" + kRice}) {
      parse(fp, Input(type).with(changes).xml());
      EXPECT_TRUE(gave(fp, fp.Check(kToday), Error::None)) << changes;
    }
  }
}

TEST(GoodsCode, KeepsFortyAuthorisedRates) {
  std::string taxItems = tarn::taxItems({});
  for (int rate = 1; rate <= 41; ++rate) taxItems += tarn::taxItems({20000 + 1000 * rate}).substr(6);
  expectLineChecks(Input("007"), "_FyxmN", {{atPercent("60"), Error::None}, {atPercent("61"), Error::RateNotAllowed}},
                   [&](CKwFpDl& fp) { fp.setSzSm(taxItems.c_str()); });
}

TEST(GoodsCode, TheClientChoosesTheOilCodes) {
  const auto rows = [](const char* indexes) { return [=](CKwFpDl& fp) { fp.SetSpbmxx(2, indexes); }; };
  expectLineChecks(Input("007").with("1.spbm=" + kPetrol), "_FyxmN",
                   {
                       {"", Error::OilCodeOnOtherInvoice},
                       {"", Error::OilCodeOnOtherInvoice, "", rows("1501")},
                       {"", Error::None, "", rows("150201")},
                       {"", Error::None, "", rows("zzff")},
                       {"", Error::None, "", [](CKwFpDl& fp) { fp.ClearSpbmxx(); }},
                   });
}

}  // namespace
}  // namespace kwfp::test
