// What docs/input-xml.md says of the rate and the policy of a line is what Check does: each test of its ordered table
// with a line that fails it, each policy name with the rates that pass under it, and what each other type tests.
#include <tarn.h>

#include <algorithm>
#include <charconv>
#include <map>

#include "support/documents.h"
#include "support/expect.h"

namespace kwfp::test {
namespace {

using enum Error;

const std::filesystem::path kDocument = sourceFile("docs/input-xml.md");

const std::string kWithdrawn = "1060409000000000000";
// Test 10 refuses this code by default; TheSettingsStayThroughDisPose passes it after
// Setdxqy(true).
const std::string kSummaryItem = "1060400000000000000";
const std::string kRareEarth = "1020403030200000000";

// The numbers of a cell such as "135, 124".
std::vector<int> numbersIn(std::string_view cell) {
  std::vector<int> numbers;
  const char* const end = cell.data() + cell.size();
  // Each step moves forward by a whole number or by one character, so the loop ends on any text.
  // "135, 124" gives 135, then steps over the comma and the blank, then gives 124; a cell without
  // digits gives an empty vector.
  for (const char* at = cell.data(); at < end;) {
    int number = 0;
    const auto [next, failure] = std::from_chars(at, end, number);
    if (failure == std::errc()) numbers.push_back(number);
    at = failure == std::errc() ? next : at + 1;
  }
  return numbers;
}

// A line of a valid invoice with one thing changed, on a disk and with switches of its own.
struct Line {
  Input input;
  // Empty for a line that needs no settings, so whoever runs it must test it first.
  Preparation setup = {};
};

Preparation collection(const std::string& blxx) {
  // The capture copies the string, because the closure is kept in static tables long after the
  // argument is gone.
  return [=](CKwFpDl& fp) { fp.GetBlxx(blxx); };
}

// The default code lets a VAT line with the reduced levy pass at 1.5%; "0499" is the
// counterexample that test 20 refuses.
Preparation reducedLevyCode(const std::string& code = "0410") {
  return [=](CKwFpDl& fp) { fp.SetLxkzxx(code, 3); };
}

// Authorises these rates, in thousandths of a percent, alone.
Preparation disk(std::initializer_list<int> rates) {
  // The text is made once and owned by the closure, so the pointer from c_str() is good for the
  // length of the call. 13% is written 13000 and 1.5% is 1500.
  const std::string items = tarn::taxItems(rates);
  return [=](CKwFpDl& fp) { fp.setSzSm(items.c_str()); };
}

// Runs first, then second, so where both set the same thing the second wins. Neither is tested
// before its call, so neither may be empty.
Preparation both(const Preparation& first, const Preparation& second) {
  return [=](CKwFpDl& fp) {
    first(fp);
    second(fp);
  };
}

// The error number that Check gives, 0 when it passes.
int checkedError(const Line& line) {
  // A new facade for every line keeps the settings of one from reaching the next. The setup comes
  // before the parse, so the settings are in place when the invoice is read and checked.
  CKwFpDl fp = newFacade(line.input.type());
  if (line.setup) line.setup(fp);
  must(fp, parse(fp, line.input.xml()));
  return checkedNumber(fp);
}

int number(Error error) { return static_cast<int>(error); }

// A VAT line at a rate of so many percent, with its tax.
std::string vatAt(const std::string& rate, const std::string& tax, int line = 1) {
  // The closing bar lets further changes follow directly: vatAt("0.04", "4", 2) gives
  // "2.sl=0.04|2.se=4|". The tax has to fit the rate, or the line could be refused for its figures
  // instead: 0.07 goes with 7 and 0.015 with 1.50, and a red line takes the tax as negative.
  const std::string n = std::to_string(line);
  return n + ".sl=" + rate + "|" + n + ".se=" + tax + "|";
}

// A freight invoice's rate, with the tax and total of its fee of 100.00.
std::string freightAt(const std::string& rate, const std::string& tax) {
  // The total must follow the tax. It is added in whole fen: a tax of 9.00 is 900, which with
  // 10000 for the fee makes 109.00.
  return "sl=" + rate + "|se=" + tax + "|jshj=" + yuanOf(10000 + fenOf(tax)) + "|";
}

// The two figures that depend on the rate are sent empty, so none worked out at another rate can
// contradict the new one.
std::string vehicleAt(const std::string& rate) { return "zzssl=" + rate + "|zzsse=|bhsj=|"; }

// Shared by all the tests. They are const, so with, asRed and asList cannot change them, and each
// case starts from the same valid invoice.
const Input kVat("007");
const Input kRoll("025");
const Input kVehicle("005");
const Input kFreight("009");

// Row i describes test i + 1; the callers depend on that order.
std::vector<Texts> orderedTests() { return tableIn(kDocument, {"Test", "Line", "Fails when", "Error"}); }

// For each test of the ordered table, lines that fail it, most of them also failing a later test.
const std::map<int, std::vector<Line>>& failingLines() {
  // Failing a later test as well is what proves the order. The first line of test 10 has a rate of
  // 0.07, which alone fails test 23, so getting the error of row 10 shows that the goods code is
  // looked at first. Keep that second fault when changing a line.
  static const std::map<int, std::vector<Line>> lines = {
      {1, {{kVat.with("hsslbs=1|1.slbs=1")}}},
      {2, {{kVat.with("1.slbs=1|1.spbm=" + kUntaxed)}}},
      {3, {{kVat.with(vatAt("0.130", "13") + "1.spbm=" + kUntaxed)}, {kVat.asList().with("1.spbm=" + kUntaxed)}}},
      {4, {{kVat.with(vatAt("", "0") + "1.spbm=1")}}},
      {5,
       {{kVat.with(vatAt("0.060", "6") + "1.spbm=1")}, {kVat.with(vatAt(".13", "13"))}, {kVat.with(vatAt("0.", "0"))}}},
      {6, {{Input("004").with(vatAt("0", "0"))}}},
      {7, {{kVat.with(vatAt("0", "0") + "1.slbs=3|1.spbm=1"), collection("08")}}},
      {8, {{kVat.with(vatAt("0", "0") + "1.spbm=1")}}},
      {9, {{kVat.with("1.spbm=1")}, {kVat.with("1.spbm=9999999999999999999")}}},
      {10, {{kVat.with(vatAt("0.07", "7") + "1.spbm=" + kWithdrawn)}, {kVat.with("1.spbm=" + kSummaryItem)}}},
      {11, {{kVat.with(vatAt("0.07", "7") + "bmbbbh=1.0")}}},
      {12, {{kVat.with(vatAt("0.07", "7") + "1.spmc=*文*笔")}, {kVat.with("1.spbm=" + kRareEarth)}}},
      {13, {{kVat.with(vatAt("0.17", "17")), collection("08")}}},
      {14, {{kVat.with(vatAt("0.03", "3") + vatAt("0.04", "4", 2)), collection("05")}}},
      {15, {{kVat.with(vatAt("0.04", "4")), collection("08")}}},
      {16, {{kVat.with("1.yhzcbs=1"), collection("08")}}},
      {17, {{kRoll.with("1.spbm=" + kUntaxed + "|1.yhzcbs=1")}}},  // a VAT line meets test 2 or 3 first
      {18, {{kVat.with("1.yhzcbs=1|1.zzstsgl=免征增值税")}}},
      {19, {{kVat.with("1.yhzcbs=1|1.zzstsgl=" + kReducedLevy)}}},
      {20,
       {{kVat.with("hsslbs=1|" + vatAt("0.015", "1.50") + "1.yhzcbs=1|1.zzstsgl=" + kReducedLevy)},
        {kVat.with("hsslbs=1|" + vatAt("0.015", "1.50") + "1.yhzcbs=1|1.zzstsgl=" + kReducedLevy),
         reducedLevyCode("0499")}}},
      {21, {{kVat.with("hsslbs=1|" + vatAt("0.015", "1.50") + "1.yhzcbs=1|1.zzstsgl=免税")}}},
      {22, {{kVat.with(vatAt("0.07", "7") + "1.zzstsgl=免税")}, {kVat.with("1.yhzcbs=1")}, {kVat.with("1.yhzcbs=2")}}},
      {23, {{kVat.with(vatAt("0.07", "7"))}}},
  };
  return lines;
}

TEST(RateDocument, EachTestInOrderRefusesItsLine) {
  const std::vector<Texts> rows = orderedTests();
  // Together with at(test) below, this ties the table and the lines to each other: a row added to
  // the document needs an entry here, and an entry needs its row.
  ASSERT_EQ(rows.size(), failingLines().size()) << kDocument;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int test = static_cast<int>(i) + 1;
    ASSERT_EQ(rows[i].at(0), std::to_string(test));
    // A row may name several errors. Any of them is accepted for any of its lines, so this does
    // not tell which line gives which number.
    const std::vector<int> errors = numbersIn(rows[i].at(3));
    for (const Line& line : failingLines().at(test)) {
      const int error = checkedError(line);
      EXPECT_TRUE(std::ranges::find(errors, error) != errors.end()) << "test " << test << " gave " << error;
    }
  }
}

// What the sentences beside the table say passes or fails, and where the roll differs.
TEST(RateDocument, TheSentencesHold) {
  // This switch does not authorise 17% by itself: the cases below refuse the line with the switch
  // alone, and pass it when a policy name or a disk with 17000 is added.
  const Preparation formerRates = [](CKwFpDl& fp) { fp.SetHdsl(true); };
  const Preparation onePercent = [](CKwFpDl& fp) {
    fp.GetBlxx("05");
    fp.Setwyqh(true);
  };
  const std::string zero = vatAt("0", "0") + "1.slbs=3";
  // The same value as zero, written otherwise. "0" passes without help from the disk, while "0.00"
  // passes only once the disk lists a rate of 0, so the spelling of the rate matters.
  const std::string zeroes = vatAt("0.00", "0") + "1.slbs=3";
  const std::string reduced = vatAt("0.015", "1.50") + "1.yhzcbs=1|1.zzstsgl=" + kReducedLevy;
  // The rate without the policy, to tell the two apart. On a VAT invoice it passes when the disk
  // lists 1500, yet as a goods list or on the roll the same disk leaves it BadRate.
  const std::string reducedRate = vatAt("0.015", "1.50");
  // Where a passing case has a disk that lacks its rate, the disk is there to show that something
  // else allows the rate: 0.03 passes with 13000 alone on the disk. Cases that differ in one
  // setting or one field are meant to be read as pairs.
  const std::vector<std::pair<Line, Error>> cases = {
      {{kVat.with(vatAt("13", "13"))}, RateNotAllowed},
      {{kVat.with(zero)}, None},
      {{kVat.with(zeroes)}, RateNotAllowed},
      {{kVat.with(zeroes), disk({0})}, None},
      {{kVat.with(vatAt("0.03", "3")), disk({13000})}, None},
      {{kVat.with(vatAt("0.09", "9") + "1.spbm=" + kRice), disk({13000})}, None},
      {{kVat.with("1.yhzcbs=1|1.zzstsgl=免税")}, None},
      {{kVat.with(vatAt("0.07", "7") + "1.yhzcbs=1|1.zzstsgl=免税")}, None},
      {{kVat.with(vatAt("0.05", "5") + "1.yhzcbs=1|1.zzstsgl=按3%简易征收"), disk({13000})}, None},
      {{kVat.with(vatAt("0", "0") + "1.spbm=" + kUntaxed + "|1.slbs=2|1.yhzcbs=7")}, None},
      {{kVat.with("hsslbs=1|" + reduced), both(reducedLevyCode(), disk({13000}))}, None},
      {{kVat.with("hsslbs=1|" + reduced), collection("08")}, None},
      {{kVat.with(vatAt("0.05", "5")), both(collection("08"), disk({3000}))}, None},
      {{kVat.with(vatAt("0.03", "3") + "1.yhzcbs=1"), collection("08")}, None},
      {{kVat.with(vatAt("0.05", "5") + "1.yhzcbs=1|1.zzstsgl=免征增值税"), collection("08")}, None},
      {{kVat.with(vatAt("0.03", "3") + vatAt("0", "0", 2) + "2.slbs=1"), collection("05")}, None},
      {{kVat.asList().with(vatAt("0", "0") + "1.spbm=" + kUntaxed + "|1.slbs=2|1.yhzcbs=1|1.zzstsgl=x")}, None},
      {{kVat.asRed().with(vatAt("0.07", "-7"))}, None},
      {{kVat.asRed().with("zhsl=0.13|1.spmc=（详见销货清单）")}, None},
      {{kVat.asRed().with("zhsl=0.09|1.spmc=（详见销货清单）")}, SummaryRateDiffers},
      {{kVat.asRed().with("zhsl=99.01|1.spmc=（详见销货清单）")}, SummaryRateDiffers},
      {{kVat.with(vatAt("0.17", "17")), formerRates}, RateNotAllowed},
      {{kVat.with(vatAt("0.17", "17") + "1.yhzcbs=1|1.zzstsgl=免税"), formerRates}, None},
      {{kVat.with(vatAt("0.17", "17")), both(formerRates, disk({17000}))}, None},
      {{kVat.with(vatAt("0.01", "1")), onePercent}, None},
      {{kVat.with(reduced)}, BadRate},
      {{kVat.with(reducedRate + "1.yhzcbs=1|1.zzstsgl=免税")}, BadRate},
      {{kVat.with(reducedRate)}, RateNotAllowed},
      {{kVat.with(reducedRate), disk({1500})}, None},
      {{kVat.with("hsslbs=1|" + reducedRate), disk({1500})}, None},
      {{kVat.asList().with(reducedRate), disk({1500})}, BadRate},
      {{kVat.asRed().with("hsslbs=1|zhsl=99.01|1.spmc=（详见销货清单）|1.sl=")}, PolicyNotAllowed},
      {{kVat.asRed().with("zhsl=99.01|1.spmc=（详见销货清单）|1.sl=|1.spbm=1")}, None},

      {{kRoll.with("1.slbs=1")}, None},
      {{kRoll.with(vatAt("0", "0") + "1.slbs=1|1.spbm=" + kUntaxed)}, None},
      {{kRoll.with(reducedRate), disk({1500})}, BadRate},
      {{kRoll.with(reduced), reducedLevyCode()}, PolicyNotAllowed},
      {{kRoll.with(reduced), collection("08")}, None},

      {{kVehicle.with(vehicleAt("0.070"))}, RateNotAllowed},
      {{kFreight.with(freightAt("0.090", "9.00"))}, None},
      {{kVehicle.with(vehicleAt("0.015") + "yhzcbs=1|zzstsgl=" + kReducedLevy + "x|spbm=1"), collection("08")},
       PolicyNotAllowed},
  };
  for (const auto& [line, error] : cases) {
    // None has to be 0, which is what checkedError gives for a line that passes. The cases have no
    // names, so the type and the XML are printed to identify one that fails.
    EXPECT_EQ(checkedError(line), number(error)) << line.input.type() << ' ' << line.input.xml();
  }
}

// The collection mode and the switches hold the invoices after DisPose as they held the one before it.
TEST(RateDocument, TheSettingsStayThroughDisPose) {
  // Unlike the text of the same name in TheSentencesHold, this one includes hsslbs=1, without
  // which the line would be a BadRate.
  const std::string reduced = "hsslbs=1|" + vatAt("0.015", "1.50") + "1.yhzcbs=1|1.zzstsgl=" + kReducedLevy;
  const Preparation formerRates = [](CKwFpDl& fp) { fp.SetHdsl(true); };
  // Sets the switch alone; the case below adds collection("05"), which the lambda of this name in
  // TheSentencesHold sets itself.
  const Preparation onePercent = [](CKwFpDl& fp) { fp.Setwyqh(true); };
  const Preparation summaryItems = [](CKwFpDl& fp) { fp.Setdxqy(true); };
  // The outcome of a case has to depend on its setting, or losing the setting would go unnoticed.
  // Without theirs, the reduced levy would meet test 20 and the summary item test 10, while the
  // first case would no longer be refused for its collection mode.
  const std::vector<std::pair<Line, Error>> cases = {
      {{kVat, collection("08")}, NotSmallScaleRate},
      {{kVat.with(reduced), reducedLevyCode()}, None},
      {{kVat.with(vatAt("0.17", "17")), both(formerRates, disk({17000}))}, None},
      {{kVat.with(vatAt("0.01", "1")), both(collection("05"), onePercent)}, None},
      {{kVat.with("1.spbm=" + kSummaryItem)}, None},
  };
  for (const auto& [line, error] : cases) {
    CKwFpDl fp = newFacade(line.input.type());
    // The settings are made once, before the first invoice, and not again after DisPose; repeating
    // them there would make the test pass whatever DisPose did.
    if (line.setup) line.setup(fp);
    summaryItems(fp);
    // The first invoice is a 007 in every case, so a case added above has to be of that type too,
    // as the facade is made for the type of the case.
    must(fp, parse(fp, kVat.xml()));
    // The result is left alone on purpose: the first case expects this very invoice to be refused,
    // and here Check only has to have run.
    fp.Check(kToday);
    fp.DisPose();
    must(fp, parse(fp, line.input.xml()));
    EXPECT_EQ(checkedNumber(fp), number(error)) << line.input.xml();
  }
}

// Each name, at a rate of the code, at one of neither the code nor the disk, and at 1.5% under the reduced levy.
TEST(RateDocument, EachPolicyNameAllowsItsRates) {
  const std::vector<Texts> rows = tableIn(kDocument, {"Policy name", "Rates that pass"});
  ASSERT_EQ(rows.size(), 17U) << kDocument;
  std::size_t limited = 0;
  for (const Texts& row : rows) {
    // Converted before use, since the name is compared with kReducedLevy and placed in the input
    // XML.
    const std::string name = gbkOf(quotedIn(row.at(0)).at(0));
    // Any other text in the second column marks the row as the reduced levy's. The name is then
    // checked, and the count at the end requires exactly one such row.
    const bool isReducedLevy = row.at(1) != "any but 1.5%";
    if (isReducedLevy) {
      EXPECT_EQ(name, kReducedLevy);
      ++limited;
    }
    const std::string policy = "1.yhzcbs=1|1.zzstsgl=" + name;
    // The two expectations mirror each other. 免税 passes at 0.07 and is refused at 0.015 with
    // ReducedRateNeedsItsPolicy; the reduced levy is refused at 0.07 with RateNotAllowed and
    // passes at 0.015.
    const int elsewhere = isReducedLevy ? number(RateNotAllowed) : 0;
    const int reduced = isReducedLevy ? 0 : number(ReducedRateNeedsItsPolicy);
    EXPECT_EQ(checkedError({kVat.with(policy)}), elsewhere) << row.at(0);
    EXPECT_EQ(checkedError({kVat.with(vatAt("0.07", "7") + policy)}), elsewhere) << row.at(0);
    EXPECT_EQ(checkedError({kRoll.with(policy)}), elsewhere) << row.at(0);
    // The levy code is supplied for every name, so that the name alone decides. Without it test 20
    // would refuse the reduced levy too.
    EXPECT_EQ(checkedError({kVat.with("hsslbs=1|" + vatAt("0.015", "1.50") + policy), reducedLevyCode()}), reduced)
        << row.at(0);
  }
  EXPECT_EQ(limited, 1U);
}

// A line of another type for a test of the ordered table; "no" cells need none where no line can reach the test.
struct TypedLine {
  // The number in the ordered table, from 9 to 23, and not an index into the shorter table.
  int test;
  Line line;
};

const std::map<std::string, std::vector<TypedLine>>& typedLines() {
  // Ends at the equals sign, so a name must follow directly. The vehicle lines spell their policy
  // out, because their tags have no line number in front.
  const std::string policy = "1.yhzcbs=1|1.zzstsgl=";
  // A line here need not fail: the cell of its type says what comes of it. Types 005 and 009 have
  // no entry for test 14, whose line needs two rates on one invoice, so their cells must say "no".
  static const std::map<std::string, std::vector<TypedLine>> lines = {
      {"025",
       {
           {9, {kRoll.with("1.spbm=1")}},
           {10, {kRoll.with("1.spbm=" + kWithdrawn)}},
           {11, {kRoll.with("bmbbbh=1.0")}},
           {12, {kRoll.with("1.spmc=*文*笔")}},
           {13, {kRoll.with(vatAt("0.17", "17"))}},
           {14, {kRoll.with(vatAt("0.03", "3") + vatAt("0.04", "4", 2)), collection("05")}},
           {15, {kRoll.with(vatAt("0.04", "4"))}},
           {16, {kRoll.with("1.yhzcbs=1"), collection("08")}},
           {17, {kRoll.with("1.yhzcbs=1|1.spbm=" + kUntaxed)}},
           {18, {kRoll.with(policy + "免征增值税")}},
           {19, {kRoll.with(policy + kReducedLevy)}},
           {20, {kRoll.with(vatAt("0.015", "1.50") + policy + kReducedLevy), reducedLevyCode()}},
           {21, {kRoll.with(vatAt("0.015", "1.50") + policy + "免税")}},
           {22, {kRoll.with("1.yhzcbs=2")}},
           {23, {kRoll.with(vatAt("0.07", "7"))}},
       }},
      {"005",
       {
           {9, {kVehicle.with("spbm=1")}},
           {10, {kVehicle.with("spbm=" + kSummaryItem)}},
           {11, {kVehicle.with("bmbbbh=1.0")}},
           {12, {kVehicle.with("spbm=" + kPens)}},
           {13, {kVehicle.with(vehicleAt("0.17"))}},
           {15, {kVehicle.with(vehicleAt("0.04"))}},
           {16, {kVehicle.with("yhzcbs=1"), collection("08")}},
           {17, {kVehicle.with("spbm=" + kUntaxed)}},
           {18, {kVehicle.with("yhzcbs=1|zzstsgl=免征增值税")}},
           {19, {kVehicle.with("yhzcbs=1|zzstsgl=" + kReducedLevy)}},
           {20, {kVehicle.with(vehicleAt("0.015") + "yhzcbs=1|zzstsgl=" + kReducedLevy), reducedLevyCode()}},
           {21, {kVehicle.with(vehicleAt("0.015") + "yhzcbs=1|zzstsgl=免税")}},
           {22, {kVehicle.with("yhzcbs=2")}},
           {23, {kVehicle.with(vehicleAt("0.07"))}},
       }},
      {"009",
       {
           {9, {kFreight.with("1.spbm=1")}},
           {10, {kFreight.with(freightAt("0.07", "7.00") + "1.spbm=" + kWithdrawn)}},
           {11, {kFreight.with(freightAt("0.07", "7.00") + "bmbbbh=1.0")}},
           {12, {kFreight.with("1.spbm=" + kRareEarth)}},
           {13, {kFreight.with(freightAt("0.17", "17.00") + "1.yhzcbs=1")}},
           {15, {kFreight.with(freightAt("0.04", "4.00") + "1.yhzcbs=1")}},
           {16, {kFreight.with(freightAt("0.13", "13.00") + "1.yhzcbs=1"), collection("08")}},
           {17, {kFreight.with(freightAt("0.13", "13.00") + "1.yhzcbs=1|1.spbm=" + kUntaxed)}},
           {18, {kFreight.with(freightAt("0.07", "7.00") + policy + "免征增值税")}},
           {19, {kFreight.with(policy + kReducedLevy)}},
           {20,
            {kFreight.with(freightAt("0.015", "1.50") + policy + kReducedLevy + "x|1.spbm=1"),
             both(reducedLevyCode(), collection("08"))}},
           {21, {kFreight.with(freightAt("0.015", "1.50") + policy + "免税")}},
           {22, {kFreight.with("1.yhzcbs=2")}},
           {23, {kFreight.with(freightAt("0.07", "7.00"))}},
       }},
  };
  return lines;
}

// "yes": the error of the ordered table's row; "passes": none; "no": not that error; else the number that it names.
void expectCell(const std::string& cell, const std::vector<int>& errors, const Line& line) {
  const int error = checkedError(line);
  // True if the error is any of those in the row of the ordered table, so "yes" does not pin down
  // one number.
  const bool asVat = std::ranges::find(errors, error) != errors.end();
  if (cell == "yes") {
    EXPECT_TRUE(asVat) << error;
  } else if (cell == "passes") {
    EXPECT_EQ(error, 0);
  } else if (cell == "no") {
    // Weaker than "passes": the line may still be refused, as long as it is with an error of
    // another row.
    EXPECT_FALSE(asVat) << error;
  } else {
    // Takes the first number in the cell, so words may stand around it; a cell with no number at
    // all throws here and fails the test.
    EXPECT_EQ(error, numbersIn(cell).at(0));
  }
}

TEST(RateDocument, SaysWhatEachTypeTests) {
  const std::vector<Texts> ordered = orderedTests();
  const Texts heading = {"Test", "025", "005", "009"};
  const std::vector<Texts> rows = tableIn(kDocument, heading);
  // The first eight tests have no row in this table: 23 ordered tests leave 15 rows, for tests 9
  // to 23.
  ASSERT_EQ(rows.size(), ordered.size() - 8) << "from test 9 on";
  // Starts at 1 because column 0 holds the test number. Each later heading is both the column's
  // title and the key into typedLines.
  for (std::size_t column = 1; column < heading.size(); ++column) {
    const std::string& type = heading[column];
    std::size_t tried = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const int test = static_cast<int>(i) + 9;
      ASSERT_EQ(rows[i].at(0), std::to_string(test));
      const std::string& cell = rows[i].at(column);
      const auto& lines = typedLines().at(type);
      // Finds only the first line for a test, so a second one with the same number would not be
      // tried.
      const auto line = std::ranges::find(lines, test, &TypedLine::test);
      if (line == lines.end()) {
        EXPECT_EQ(cell, "no") << type << " test " << test << " has no line";
        continue;
      }
      ++tried;
      // expectCell reports failures at its own lines, so the trace is what names the type and the
      // test.
      SCOPED_TRACE(type + " test " + std::to_string(test));
      // Test 9 is at index 8 of the ordered table, whose fourth column holds the errors.
      expectCell(cell, numbersIn(ordered.at(static_cast<std::size_t>(test) - 1).at(3)), line->line);
    }
    // Catches an entry that the loop never reached, whether its number repeats an earlier one or
    // lies outside 9 to 23.
    EXPECT_EQ(tried, typedLines().at(type).size()) << type;
  }
}

}  // namespace
}  // namespace kwfp::test
