// The rules that only the VAT invoices have.
#include "support/expect.h"
#include "support/files.h"

namespace kwfp::test {
namespace {

using enum Error;

const std::string kVehicle = "tspz=12|1.ggxh=VIN1|1.dw=辆|1.spsl=1|1.dj=100|1.spbm=" + kCars + "|";

// The lambda holds its own copy of the text, because it runs later, when request() or a check
// helper hands it a facade.
Preparation qualified(const std::string& text) {
  return [=](CKwFpDl& fp) { fp.SetLxkzxx(text, 1); };
}
// Two digits of kind, then the first and the last day it holds. This one holds on 20210924 alone,
// which is kToday, so both end days must count as inside.
const Preparation kDealer = qualified("022021092420210924");
const Preparation kMaker = qualified("012021010120211231");

// A row gives the changes to the input, the error expected (None for a pass) and, where it
// matters, the line the error must name. Naming a line the input lacks adds it: 9.fphxz=0 makes
// nine lines, one over the limit of eight.
TEST(VatCheck, HoldsEachTypeToItsOwn) {
  expectChecks(Input("004"), {{"ghdwsbh=", NoBuyerId},
                              {"ghdwsbh=" + bytes(14), BadBuyerId},
                              {"hsslbs=3", BadRateMode},
                              {"qdbz=-1", BadListFlag},
                              {"9.fphxz=0", TooManyFeeLines},
                              {"8.fphxz=0", None},
                              {"1.sl=0|1.se=0|1.slbs=1", ZeroRateNotAllowed, "_FyxmN1"}});
  // 13% of -100.00 is -13.00. Type 004 lets -13.50 pass, which is 0.50 off, and stops -14.28,
  // which is 1.28 off. Type 007 below refuses even the 0.50 and names the line.
  expectChecks(Input("004").asRed(),
               {{"tzdbh=", NoRedNotice}, {"1.se=-13.50", None}, {"1.se=-14.28", TaxDeviationTooLarge}});
  expectChecks(Input("007").asRed(), {{"tzdbh=", None}, {"1.se=-13.50", LineAmountsDisagree, "_FyxmN1"}});
  // Type 026 passes without the buyer's number that 004 insists on, and takes 100 fee lines where
  // 004 takes eight.
  expectChecks(Input("026"),
               {{"ghdwsbh=|100.fphxz=0", None}, {"101.fphxz=0", TooManyFeeLines}, {"qdbz=1", ListNotAllowed}});
  expectLimits(Input("007"), {{"ghdwmc", 100, BadBuyerName}, {"bz", 184, BadRemark}});
}

TEST(VatCheck, OnFeeLines) {
  // Rate and mark are held to each other: mark 1 beside the 13% rate is refused, and so is 12,
  // although it begins with a valid mark. Kind 02 is refused at 13% and passes with rate 0, tax 0
  // and mark 1.
  expectLineChecks(Input("007"), "_FyxmN",
                   {
                       {"1.slbs=4", BadZeroRateMark},
                       {"1.slbs=12", BadZeroRateMark},
                       {"1.slbs=1", ZeroRateMarkWithRate},
                       {"tspz=02", FarmGoodsNotExempt},
                       {"tspz=02|1.sl=0|1.se=0|1.slbs=1", None},
                       {"1.sl=0|1.se=0|1.slbs=1|1.spbm=" + kUntaxed, UntaxedCodeNotMarked},
                       {"2.spsl=|2.je=0.00|2.se=0", ZeroLineAmount, "2"},
                       {"hsslbs=1", PolicyNotAllowed},
                       {"hsslbs=2", NoDeduction},
                   });
  // The same kind at 13% passes on a red invoice, so the exemption rule must stay limited to blue
  // ones.
  expectLineChecks(Input("007").asRed(), "_FyxmN", {{"tspz=02", None}});
}

TEST(VatCheck, OnAGoodsList) {
  const Input list = Input("004").asList();
  // A list line may have a zero amount, which a fee line may not. The exception is a discount, the
  // line of kind 1 after one of kind 2: at zero it is refused. Kind 2 on the last line fails
  // because no discount follows it.
  expectChecks(list, {
                         {"2000.fphxz=0", None},
                         {"2001.fphxz=0", TooManyListLines},
                         {"qdbz=0", NoFeeLines},
                         {"kplx=1|tzdbh=N1", ListOnRedInvoice},
                         {"hsslbs=1", ListInSpecialRateMode},
                         {"tspz=08", ListOnOilInvoice},
                         {"1.fphxz=2", ListEndsBeforeDiscount},
                         {"2.spsl=|2.dj=|2.je=0.00|2.se=0", None},
                         {"3.je=", NoAmount, "_QdxxmN3"},
                         {"1.fphxz=-0", None},
                         {"1.fphxz=01", BadLineKind, "_QdxxmN1"},
                         {"1.fphxz=a", BadLineKind, "_QdxxmN1"},
                         {"1.fphxz=", BadLineKind, "_QdxxmN1"},
                         {"1.je=0.00|1.se=0|1.spsl=|1.dj=|2.je=100.00|2.se=13.00", None},
                         {"1.fphxz=2|2.fphxz=1|2.ggxh=|2.dw=|2.spsl=|2.dj=|2.je=0|2.se=0", ZeroLineAmount, "_QdxxmN2"},
                         {"tspz=03", ListOnRareEarthInvoice, "_QdxxmN1", [](CKwFpDl& fp) { fp.SetLxkzxx("01", 2); }},
                     });
  // A zero-rate mark stands beside a zero rate alone, as on a fee line.
  expectLineChecks(Input("007").asList(), "_QdxxmN",
                   {{"2.slbs=1", ZeroRateMarkWithRate, "2"},
                    {"1.slbs=2|1.spbm=" + kUntaxed, ZeroRateMarkWithRate},
                    {"1.slbs=12", BadZeroRateMark},
                    {"1.sl=0|1.se=0|1.slbs=1", None}});
  expectChecks(Input("004"), {{"qdbz=1", NoListLines}});

  // Two list lines at 13% and 9% give 13.00 + 9.00 = 22.00 tax on 200.00. The check sums them up
  // in one fee line of kind 3, whose rate stays empty.
  CKwFpDl fp = checked(list.with("2.sl=0.09|2.se=9|hjje=200|hjse=22"));
  EXPECT_TRUE(
      has(xmlOf(fp),
          "<fyxm count=\"1\">\r\n<group xh=\"1\">\r\n<fphxz>3</fphxz>\r\n<spmc>（详见销货清单）</spmc>\r\n<spsm/>\r\n"
          "<ggxh/>\r\n<dw/>\r\n<spsl/>\r\n<dj/>\r\n<je>200.00</je>\r\n<sl/>\r\n<se>22.00</se>\r\n"));
  // The first check put that fee line into the invoice, so a second one without a fresh parse
  // finds it beside the list and refuses.
  EXPECT_TRUE(gave(fp, fp.Check(kToday), FeeLinesWithList));
}

TEST(VatCheck, TaxesWhatADeductionLeavesAndSaysSo) {
  // The tax is due on what the deduction leaves: (100.00 - 40.00) × 13% = 7.80. On the red
  // invoices below, -100.00 less -40.00 leaves -60.00 and a tax of -7.80, while less 40.00 it
  // leaves -140.00 and -18.20. A text that is no number takes off nothing.
  const Input deduction = Input("007").with("hsslbs=2|1.kcje=40.00|1.se=7.80|bz=abc");
  expectChecks(deduction, {{"2.fphxz=0", DeductionNeedsOneLine},
                           {"1.kcje=100|1.se=0", None},
                           {"1.se=13.00", LineAmountsDisagree, "_FyxmN1"},
                           {"tspz=08", OilInSpecialRateMode}});
  // The deduction is an amount, tested where its presence is: before the line's other fields.
  expectLineChecks(deduction, "_FyxmN",
                   {{"1.kcje=40", None},
                    {"1.kcje=40.5", None},
                    {"1.kcje=abc", BadDeduction},
                    {"1.kcje=-40.00", BadDeduction},
                    {"1.kcje=40.001", BadDeduction},
                    {"1.kcje=40.", BadDeduction},
                    {"1.kcje=-", BadDeduction},
                    {"1.kcje=.5", BadDeduction},
                    {"1.kcje=abc|1.slbs=12", BadDeduction},
                    {"1.kcje=abc|1.fphxz=5", BadLineKind}});
  // A red deduction may be anything, and is taken off with the sign it has.
  expectChecks(deduction.asRed(), {{"1.kcje=abc|1.se=-13.00", None},
                                   {"1.kcje=|1.se=-13.00", None},
                                   {"1.kcje=-40.00|1.se=-7.80", None},
                                   {"1.kcje=40.00|1.se=-18.20", None}});
  // The check writes its note in front of the remark, so the client's own text has only the rest
  // of the 184 bytes.
  expectLimits(deduction, {{"bz", 184 - std::string("差额征税: 40.00。\n").size(), BadRemark}});
  CKwFpDl blue = checked(deduction);
  EXPECT_EQ(valueOf(blue, "bz"), "差额征税: 40.00。\nabc");
  CKwFpDl statistics = newFacade("007");
  must(statistics, statistics.parseSkpFpTjxx(answerOf(blue, 0).c_str()));
  // The statistics show the full amount of 100 beside the reduced tax of 7.8.
  EXPECT_EQ(statisticsOf(statistics), Texts{"0:13% blue 100/7.8 red 0/0 void 0/0 0/0"});
  // On a red invoice the note follows the remark and names no amount. setHzfpBz then puts the
  // reference to the blue invoice in front of both.
  CKwFpDl red = checked(deduction.asRed().with("1.kcje=-40.00|1.se=-7.80"));
  EXPECT_EQ(valueOf(red, "bz"), "abc\n差额征税");
  must(red, red.setHzfpBz());
  EXPECT_EQ(valueOf(red, "bz"), "对应正数发票代码:031002000107号码:87654321\r\nabc\n差额征税");

  // This facade has already been checked, and its remark extended. Disposing and parsing again
  // must leave nothing behind that would make the same invoice fail.
  blue.DisPose();
  parse(blue, deduction.xml());
  EXPECT_EQ(blue.Check(kToday), 0U);
}

TEST(VatCheck, TakesTheReducedLevyFromAPriceWithFivePercent) {
  // The amount includes tax (hsbz=1), and the base is found with 5%, not 1.5%: 10500 / 1.05 ×
  // 0.015 = 150. That leaves 10500 - 150 = 10350, and 10350 / 2 = 5175 as the price of each.
  CKwFpDl fp =
      parsed(Input("004").with("hsslbs=1|1.sl=0.015|1.hsbz=1|1.je=10500|1.se=150|1.dj=|1.yhzcbs=1|"
                               "1.zzstsgl=按5%简易征收减按1.5%计征"));
  fp.SetLxkzxx("0433", 3);
  ASSERT_EQ(fp.Check(kToday), 0U);
  // The signed text carries the rate with two decimals, so 0.015 appears as 0.02, while the
  // statistics below still say 1.5%.
  EXPECT_TRUE(
      signTextOf(fp).ends_with("2.00000000"
                               "5175.00000000"
                               "10350.00"
                               "0.02"
                               "150.00"));
  fp.parseSkpFpTjxx(answerOf(fp, 0).c_str());
  EXPECT_EQ(statisticsOf(fp), Texts{"1:1.5% blue 10350/150 red 0/0 void 0/0 0/0"});
}

TEST(VatCheck, CountsTonsOfOilInLitresOnTheWayOutAndBack) {
  const std::string diesel = "1070101030100000000";
  CKwFpDl fp = checked(Input("004").with("tspz=08|1.dw=吨|1.spbm=" + kPetrol + "|2.dw=升|3.dw=吨|3.spbm=" + diesel));
  const Texts litres{kPetrol + " 2778", diesel + " 2352"};
  EXPECT_EQ(litresOf(fp), litres);
  issue(fp);
  // The way to the disk and back must neither lose the conversion nor apply it a second time.
  EXPECT_EQ(litresOf(fp), litres);
}

TEST(VatCheck, CountsOnlyTheOilThatIsSold) {
  const std::string oil = "tspz=08|1.dw=升|1.spbm=" + kPetrol + "|";
  const std::string discount = "1.fphxz=2|2.fphxz=1|2.ggxh=|2.dw=|2.spsl=|2.dj=|2.je=-10.00|2.se=-1.30";
  expectLineChecks(Input("007").with(oil), "_FyxmN", {{"1.sl=0|1.se=0|1.slbs=3", None}});
  expectLineChecks(Input("004").asRed(), "_FyxmN", {{oil + "zhsl=99.01|1.spmc=（详见销货清单）|1.sl=", BadOilRate}});
  EXPECT_EQ(litresOf(checked(Input("007").with(oil + discount))), Texts{kPetrol + " 2"});
}

TEST(VatCheck, OnRareEarth) {
  const Input ore = Input("004").with("tspz=03|xtwplb=V2|1.dw=吨|1.spbm=1020403030200000000");
  // Without a qualification the invoice is refused, but a wrong rate mode is reported before that.
  // The line checks below therefore get the qualification from the lambda passed last.
  expectChecks(ore, {{"", NotRareEarthEnterprise}, {"hsslbs=1", BadRateMode}});
  // Code and xtwplb must match: the code that passes with V2 is refused with VE. In the quantity
  // row, 0.5 × 200 still makes 100.00, so that the quantity alone is wrong.
  expectLineChecks(ore, "_FyxmN",
                   {
                       {"", None},
                       {"xtwplb=VE|1.spbm=1080314030300000000", None},
                       {"xtwplb=VE", NotRareEarthCode},
                       {"1.dw=千克", BadUnit},
                       {"1.spsl=0.5|1.dj=200", BadQuantity},
                   },
                   [](CKwFpDl& fp) { fp.SetLxkzxx("02", 2); });
}

TEST(VatCheck, OnMotorVehicles) {
  const Input car = Input("004").with(kVehicle);
  // The second row's qualification ended on 20210923, the day before kToday, and counts as none.
  expectChecks(car, {{"", NotVehicleEnterprise}, {"", NotVehicleEnterprise, "", qualified("022021010120210923")}});
  // A dealer must give a model and sell exactly one vehicle a line; with kMaker's qualification an
  // empty model and a quantity of 2 pass. The quantity is judged as written: 01 and 1.0 are both
  // refused.
  expectLineChecks(car, "_FyxmN",
                   {
                       {"", None},
                       {"1.ggxh=", BadModel},
                       {"1.ggxh=|1.spsl=2|1.dj=50", None, "", kMaker},
                       {"1.spsl=2|1.dj=50", VehicleQuantityNotOne},
                       {"1.spsl=01", VehicleQuantityNotOne},
                       {"1.spsl=1.0", BadQuantity},
                       {"1.dj=", BadPrice},
                       {"1.dw=台", BadUnit},
                       {"1.spbm=" + kPens, NotVehicleCode},
                   },
                   kDealer);
}

TEST(VatCheck, CutsLongModelsWhenConfiguredTo) {
  const Input input = Input("004").with("1.ggxh=" + bytes(40) + "|2.ggxh=" + bytes(35) + "笔");
  {
    // Section and key are found whatever their case and the blanks around them, and the ggxh=0 of
    // another section must not count. The block ends the config's life, so the check after it
    // refuses the same models uncut.
    const DriverConfig config("[other]\r\nggxh=0\r\n[CCZDJD]\r\n; note\r\n GGXH = 1 \r\n");
    CKwFpDl fp = parsed(input);
    EXPECT_EQ(fp.Check(kToday), 0U);
    EXPECT_EQ(valuesOf(xmlOf(fp), "ggxh"), (Texts{bytes(36), bytes(35)}));
  }
  expectChecks(input, {{"", BadModel, "_FyxmN1"}});

  // Only the key itself, in its own section, with the value 1, is the setting.
  for (const char* text : {"[cczdjd]\r\nggxx=1\r\n", "[cczdjx]\r\nggxh=1\r\n", "[cczdjd]\r\nggxh=2\r\n"}) {
    const DriverConfig config(text);
    SCOPED_TRACE(text);
    expectChecks(input, {{"", BadModel, "_FyxmN1"}});
  }
}

// Plays the client's part in confirming vehicles: request() checks an invoice and returns the
// question about its vehicles, and answer() hands back the records. One facade serves a whole
// test, because the lines asked about and the records accepted outlive the invoice.
class VehicleConfirmation : public testing::Test {
 protected:
  // The qualification has to be set before the check, since the check is what finds out whether
  // the seller must ask.
  std::string request(const Input& input, const Preparation& seller = kDealer) {
    m_fp.DisPose();
    seller(m_fp);
    parse(m_fp, input.xml());
    must(m_fp, m_fp.Check(kToday));
    return m_fp.GetJDCCheckywxx();
  }

  // The defaults give a record that passes at the limit: made on 2021-05-01 with own set to 01.
  // One day later it is refused, unless own is 00. The order of the elements matters too.
  static std::string vehicle(const std::string& number, const std::string& made = "2021-05-01",
                             const std::string& own = "01") {
    return "<tzxx><clsbdh>" + number + "</clsbdh><wzhgzzt>00</wzhgzzt><clzzrq>" + made +
           "</clzzrq><clsyzt>00</clsyzt><sfsybqy>" + own + "</sfsybqy></tzxx>";
  }

  std::uint64_t answer(const std::string& vehicles) {
    return m_fp.SetJDCxx("<ywxx><tzxxs>" + vehicles + "</tzxxs></ywxx>", "");
  }

  // The returned value says only that a vehicle was refused. The reason and the line have to be
  // read from the facade afterwards.
  void expectRefused(const std::string& vehicles, Error error, const std::string& line) {
    EXPECT_EQ(answer(vehicles), kRefused);
    EXPECT_TRUE(gave(m_fp, m_fp.GetErrCode(), error, line)) << vehicles;
  }

  // A whole answer to a new request: a refused vehicle gives all bits set, an answer without records its error's code.
  void expectAnswered(const std::string& text, Error error, const std::string& line = "") {
    m_fp.GetJDCCheckywxx();
    const std::uint64_t result = m_fp.SetJDCxx(text, "");
    if (!line.empty()) {
      EXPECT_EQ(result, kRefused) << text;
    }
    EXPECT_TRUE(gave(m_fp, line.empty() ? result : m_fp.GetErrCode(), error, line)) << text;
  }

  CKwFpDl m_fp = newFacade("004");
  const Input m_car = Input("004").with(kVehicle);
};

TEST_F(VehicleConfirmation, NeedsASoundRecordForEveryVehicle) {
  EXPECT_EQ(request(m_car.with("2.ggxh=A&amp;B")), "<ywxx><clsbdh>VIN1</clsbdh><clsbdh>A&amp;B</clsbdh></ywxx>");
  // An answer without records returns the error code itself, not kRefused, and names no line.
  EXPECT_TRUE(gave(m_fp, answer(""), VehicleNotConfirmed));
  expectRefused(vehicle("VIN1") + vehicle("other"), VehicleNotConfirmed, "_Fyxm 第2行");
  expectRefused(vehicle("VIN1", "2021-05-02"), VehicleOfOtherEnterprise, "_Fyxm 第1行");
  expectRefused(replaced(vehicle("VIN1", "00"), "<clsyzt>00</clsyzt>", ""), VehicleNotConfirmed, "_Fyxm 第1行");
  EXPECT_EQ(answer(vehicle("A&amp;B", "2021-05-02", "00")), 0U);
}

TEST_F(VehicleConfirmation, WantsARecordForEachVehicleLine) {
  // Line 2 discounts line 1 and sells no vehicle; line 3 sells a vehicle under line 1's number again.
  const Input discounted = m_car.with("1.fphxz=2|2.fphxz=1|2.ggxh=|2.dw=|2.spsl=|2.dj=|2.je=-10.00|2.se=-1.30");
  EXPECT_EQ(request(discounted), "<ywxx><clsbdh>VIN1</clsbdh></ywxx>");
  EXPECT_EQ(answer(vehicle("NO", "2022-01-01") + vehicle("VIN1")), 0U);
  expectRefused(vehicle("VIN1", "2021-05-01 10:00"), VehicleOfOtherEnterprise, "_Fyxm 第1行");

  // No text marks a line without a vehicle: a vehicle numbered NO needs its record like any other.
  EXPECT_EQ(request(discounted.with("1.ggxh=NO")), "<ywxx><clsbdh>NO</clsbdh></ywxx>");
  expectRefused(vehicle("VIN1"), VehicleNotConfirmed, "_Fyxm 第1行");
  expectRefused(vehicle("NO", "2021-05-02"), VehicleOfOtherEnterprise, "_Fyxm 第1行");
  EXPECT_EQ(answer(vehicle("NO")), 0U);

  const Input twice = discounted.with("3.fphxz=0|3.ggxh=VIN1|3.dw=辆|3.spsl=1|3.dj=100|3.je=100.00|3.se=13.00");
  EXPECT_EQ(request(twice), "<ywxx><clsbdh>VIN1</clsbdh><clsbdh>VIN1</clsbdh></ywxx>");
  expectRefused(vehicle("VIN1") + vehicle("VIN1"), VehicleNotConfirmed, "_Fyxm 第3行");
}

TEST_F(VehicleConfirmation, ReadsEachRecordAsText) {
  request(m_car.with("2.ggxh=VIN2"));
  const std::string second = vehicle("VIN2");
  // Cuts one element out of a record that must contain it. The 3 stands for the characters of the
  // closing tag around its name: </, then >.
  const auto without = [](const std::string& record, const std::string& tag) {
    const std::size_t start = record.find("<" + tag + ">");
    return record.substr(0, start) + record.substr(record.find("</" + tag + ">") + tag.size() + 3);
  };
  struct Case {
    std::string answer;
    Error error;
    std::string line = {};
  };
  // The dates behave as texts compared with 2021-05-01: 2021/01/01 is refused because / sorts
  // after -, and 2021-5-1 because 5 sorts after 0, while an empty or absent date passes. An absent
  // sfsybqy leaves the limit in force. Blanks around a number are ignored, its case is not.
  const Case cases[] = {
      {"<ywxx><tzxxs>" + vehicle("VIN1") + second + "</tzxxs></ywxx>", None},
      {"<?xml version=\"1.0\" encoding=\"GBK\"?>\r\n<ywxx>\r\n<tzxxs>\r\n" + vehicle(" VIN1 ") + second +
           "</tzxxs></ywxx>",
       None},
      {"<tzxxs>" + vehicle("VIN1") + second + "</tzxxs>", None},
      {"<ywxx>" + vehicle("VIN1") + second + "</ywxx>", None},
      {"not XML", VehicleNotConfirmed},
      {"<ywxx><tzxxs>" + vehicle("vin1") + second + "</tzxxs></ywxx>", VehicleNotConfirmed, "_Fyxm 第1行"},
      // Records for no line of the invoice are passed over, refused or not.
      {"<ywxx><tzxxs>" + vehicle("OTHER", "2022-01-01") + vehicle("NO", "2022-01-01") + vehicle("VIN1") + second +
           "</tzxxs></ywxx>",
       None},
      {"<ywxx><tzxxs>" + vehicle("VIN1") + replaced(second, "<wzhgzzt>00", "<wzhgzzt>01") + "</tzxxs></ywxx>",
       VehicleNotConfirmed, "_Fyxm 第2行"},
      {"<ywxx><tzxxs>" + without(vehicle("VIN1"), "wzhgzzt") + second + "</tzxxs></ywxx>", VehicleNotConfirmed,
       "_Fyxm 第1行"},
      // Out of order, the state of use is not found.
      {"<ywxx><tzxxs>" + replaced(without(vehicle("VIN1"), "clsyzt"), "<clzzrq>", "<clsyzt>00</clsyzt><clzzrq>") +
           second + "</tzxxs></ywxx>",
       VehicleNotConfirmed, "_Fyxm 第1行"},
      {"<ywxx><tzxxs>" + without(vehicle("VIN1", "2021-06-01", "00"), "sfsybqy") + second + "</tzxxs></ywxx>",
       VehicleOfOtherEnterprise, "_Fyxm 第1行"},
      {"<ywxx><tzxxs>" + without(vehicle("VIN1", "2021-06-01"), "clzzrq") + second + "</tzxxs></ywxx>", None},
      {"<ywxx><tzxxs>" + vehicle("VIN1", "") + vehicle("VIN2", "2020-12-31") + "</tzxxs></ywxx>", None},
      {"<ywxx><tzxxs>" + vehicle("VIN1") + vehicle("VIN2", "20210502") + "</tzxxs></ywxx>", VehicleOfOtherEnterprise,
       "_Fyxm 第2行"},
      {"<ywxx><tzxxs>" + vehicle("VIN1", "2021/01/01") + second + "</tzxxs></ywxx>", VehicleOfOtherEnterprise,
       "_Fyxm 第1行"},
      {"<ywxx><tzxxs>" + vehicle("VIN1", "2021-5-1") + second + "</tzxxs></ywxx>", VehicleOfOtherEnterprise,
       "_Fyxm 第1行"},
      // The first record of a number that is refused ends the answer.
      {"<ywxx><tzxxs>" + vehicle("VIN1", "2021-05-02") + vehicle("VIN1", "2021-05-02", "00") + second +
           "</tzxxs></ywxx>",
       VehicleOfOtherEnterprise, "_Fyxm 第1行"},
  };
  for (const auto& [text, error, line] : cases) expectAnswered(text, error, line);
}

TEST_F(VehicleConfirmation, KeepsWhatItAcceptedUntilTheNextRequest) {
  const Input cars = m_car.with("2.ggxh=VIN2");
  request(cars);
  expectRefused(vehicle("VIN1"), VehicleNotConfirmed, "_Fyxm 第2行");
  m_fp.DisPose();
  // Disposing of the invoice does not touch the confirmation: VIN1 is still accepted, so a record
  // for VIN2 completes the answer.
  EXPECT_EQ(answer(vehicle("VIN2")), 0U);
  EXPECT_TRUE(gave(m_fp, m_fp.GetErrCode(), VehicleNotConfirmed, "_Fyxm 第2行"));  // a success keeps the failure

  // This request forgets the records accepted above, which is why VIN2 is missing again at the
  // end.
  request(cars);
  request(cars, kMaker);  // asks for nothing, and keeps the lines of the request before
  expectRefused(vehicle("VIN1"), VehicleNotConfirmed, "_Fyxm 第2行");
}

// The client must hold the order of the road itself: nothing after the answer looks at it.
TEST_F(VehicleConfirmation, StopsNoRecordAndKnowsOnlyTheLastRequest) {
  request(m_car.with("2.ggxh=VIN2"));
  expectRefused(vehicle("VIN1"), VehicleNotConfirmed, "_Fyxm 第2行");
  // The refusal does not keep the facade from giving the record for the disk.
  EXPECT_FALSE(recordOf(m_fp).empty());

  // A new invoice is held to the lines of the request before it, until it is asked for itself.
  m_fp.DisPose();
  parse(m_fp, m_car.with("1.ggxh=VIN3|2.ggxh=VIN4").xml());
  must(m_fp, m_fp.Check(kToday));
  EXPECT_EQ(answer(vehicle("VIN1") + vehicle("VIN2")), 0U);
  // This call is what replaces the lines: the answer accepted just before it fails right after it.
  EXPECT_EQ(m_fp.GetJDCCheckywxx(), "<ywxx><clsbdh>VIN3</clsbdh><clsbdh>VIN4</clsbdh></ywxx>");
  expectRefused(vehicle("VIN1") + vehicle("VIN2"), VehicleNotConfirmed, "_Fyxm 第1行");
}

TEST_F(VehicleConfirmation, AsksNothingOfAMaker) {
  struct Case {
    std::string qualification;
    std::string changes;
    bool asks;
  };
  // A text may hold several qualifications of 18 characters each. One of kind 01 that holds today
  // is enough to ask nothing, wherever it stands; one that starts on 20210925 or ended on 20210923
  // changes nothing.
  const Case cases[] = {
      {"022021010120211231", "", true},
      {"022021010120211231", "tspz=", false},
      {"012021010120211231", "", false},
      {"022021010120211231012021092420210924", "", false},
      {"022021010120211231012021092520211231", "", true},
      {"022021010120211231012021010120210923", "", true},
      {"022021010120211231022021010120211231", "", true},
      // A later rule that fails keeps what the qualification found; one before it finds nothing.
      {"012021010120211231", "ghdwsbh=", false},
      {"012021010120211231", "hsslbs=1", true},
  };
  for (const auto& [qualification, changes, asks] : cases) {
    CKwFpDl fp = parsed(m_car.with(changes));
    fp.SetLxkzxx(qualification, 1);
    // The result is ignored on purpose, as the last two rows are meant to fail the check at
    // different points.
    fp.Check(kToday);
    EXPECT_EQ(fp.GetJDCCheckywxx(), asks ? "<ywxx><clsbdh>VIN1</clsbdh></ywxx>" : "") << qualification << changes;
  }
}

TEST_F(VehicleConfirmation, NamesTheModelAsTheCheckLeftIt) {
  const DriverConfig config("[cczdjd]\r\nggxh=1\r\n");
  // The check cuts the model from 40 to 36 bytes, and the question must carry the cut text, since
  // that is what the invoice will say.
  EXPECT_EQ(request(m_car.with("1.ggxh=" + bytes(40))), "<ywxx><clsbdh>" + bytes(36) + "</clsbdh></ywxx>");
  EXPECT_EQ(parsed(m_car.asList()).GetJDCCheckywxx(), "<ywxx></ywxx>");  // the list is not known before the check
}

TEST_F(VehicleConfirmation, StartsAnewWithEachInvoice) {
  // The maker's exemption must not stick to the facade: the dealer's request right after it asks
  // again.
  EXPECT_EQ(request(m_car, kMaker), "");
  EXPECT_NE(request(m_car), "");
  EXPECT_EQ(answer(vehicle("VIN1")), 0U);
  request(m_car.with("1.ggxh=VIN2").asList());
  // VIN1 was accepted for the invoice before, which counts for nothing here. The vehicle now
  // stands on the goods list, so the error names a list line.
  expectRefused(vehicle("VIN1"), VehicleNotConfirmed, "_Qdxm 第1行");
}

}  // namespace
}  // namespace kwfp::test
