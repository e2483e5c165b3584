#include "support/expect.h"

namespace kwfp::test {
namespace {

using enum Error;

const Input kRoll("025");
constexpr const char* kCodeOf57 = "031002100106";

// Lines whose names have 70 bytes with their prefix, and one more of the length given.
Input withNames(std::size_t fullLines, std::size_t lastBytes) {
  return kRoll.with("1.spmc=" + bytes(64)).with(std::to_string(fullLines + 1) + ".spmc=" + bytes(lastBytes - 6));
}

Preparation form(int code) {
  return [=](CKwFpDl& fp) { fp.SetFppy(code); };
}

TEST(RollCheck, DiffersFromTheVatCheck) {
  expectChecks(kRoll, {
                          {"tspz=12", BadSpecialKind},
                          {"qdbz=1", ListOnRoll},
                          {"qdbz=-1", ListOnRoll},
                          {"qdbz=no", None},
                          {"ghdwmc=" + bytes(81) + "|ghdwsbh=x", BadBuyerId},
                          {"1.slbs=4|9.je=0|9.se=0|9.dj=", None},
                          {"1.slbs=1", None},
                          {"tspz=08|1.dw=吨", BadOilUnit, "_FyxmN1"},
                          {"", ListLinesWithoutFlag, "", [](CKwFpDl& fp) { parse(fp, "<fp><qdxm count='1'/></fp>"); }},
                      });
  expectLimits(kRoll, {{"ghdwmc", 80, BadBuyerName}, {"bz", 120, BadRemark}});
}

TEST(RollCheck, LimitsTheLinesOfNames) {
  expectChecks(withNames(2, 30), {{"", None}, {"bz=x", Roll57WithRemarkTooLong}}, form(6));
  expectChecks(withNames(2, 31), {{"", Roll57TooLong}}, form(6));
  expectChecks(withNames(1, 70), {{"bz=x", None}}, form(6));
  expectChecks(withNames(4, 28), {{"", None}, {"bz=x", Roll76WithRemarkTooLong}}, form(7));
  expectChecks(withNames(4, 29), {{"", Roll76TooLong}, {"", None, "", form(0)}}, form(7));
  expectChecks(withNames(3, 70), {{"bz=x", None}}, form(7));
}

// The record of the sample invoice, in the form of that version.
std::string rollRecord(const std::string& version) {
  const bool codes = version >= "9914";
  const std::string texts =
      version >= "9916" ? fieldsOf({"DISK", "01",   "", "P", "D", "买方", "卖方", "TAX", "卖方", "SA", "SB", "", "",
                                    "",     "33.0", "", "",  "",  "",     "",     "0",   "",     "",   "",   ""})
                        : fieldsOf({"DISK", "", "P", "D", "买方", "卖方", "TAX", "", "01", "", "", ""}) +
                              (codes ? fieldsOf({"33.0"}) : "");
  return kToday +
         "000000002710"
         "000000002710" +
         zeros(60) +
         "000000000514"
         "013101040000" +
         padded("SELLER000000001") + padded(zeros(15)) + padded("SELLER000000001") + frameMiddle() +
         "031002100107"
         "00012345" +
         zeros(20) +
         "0019"
         "000000002c24"
         "00" +
         version + "0299" + texts + "0001" +
         fieldsOf({"*文具*笔", "0", "50", "2", "0.13", "13.00", "100.00", "56.5", "113.000000"}) +
         (codes ? fieldsOf({kPens, "", "0", "", ""}) : "") + "0001" + fieldsOf({"0.13", "100.00", "13.00"});
}

TEST(RollRecord, IsWrittenInTheLatestVersionAndReadInAll) {
  CKwFpDl source = checked(kRoll.with("tspz=01|ghdwsbh="));
  EXPECT_EQ(recordOf(source), rollRecord("9916"));

  const std::string skm = "12345678901234567890";
  for (const std::string version : {"9912", "9914", "9916"}) {
    CKwFpDl fp = newFacade("025");
    ASSERT_EQ(fp.parseSkpFp(framed(rollRecord(version) + "??" + skm).c_str()), 0U) << version;
    EXPECT_EQ(signTextOf(fp),
              "031002100107"
              "00012345" +
                  kToday + skm + "DISK买方" + zeros(15) +
                  "100.0013.00113.00卖方SELLER000000001PN"
                  "1*文具*笔2.0000000056.50000000113.00");
    EXPECT_EQ(valueOf(fp, "tspz") + valueOf(fp, "hsbz") + valueOf(fp, "ghdwsbh"),
              "01"
              "1");
    EXPECT_EQ(valueOf(fp, "spbm"), version >= "9914" ? kPens : "");
    EXPECT_EQ(valueOf(fp, "xhdwdzdh"), version >= "9916" ? "SA" : "");
  }
}

// The result XML empties a buyer id of zeros in the invoice, so the sign text and a record taken after it lack them.
TEST(RollOutput, EmptiesTheBuyersZerosForWhatFollows) {
  CKwFpDl fp = issued(kRoll.with("ghdwsbh="));
  const std::size_t buyer = 136;
  EXPECT_TRUE(has(signTextOf(fp), "DISK买方" + zeros(15) + "100.00"));
  EXPECT_EQ(recordOf(fp).substr(buyer, 20), padded(zeros(15)));
  EXPECT_EQ(valueOf(fp, "ghdwsbh"), "");
  EXPECT_TRUE(has(signTextOf(fp), "DISK买方100.00"));
  EXPECT_EQ(recordOf(fp).substr(buyer, 20), padded(""));
}

// The disk's answer for the sample invoice, with another remark, total with tax and invoice code.
std::string answerWith(const std::string& remark, const std::string& totalHex, const std::string& code,
                       const std::string& items = "0001" + fieldsOf({"0.13", "100.00", "13.00"}), int state = 0) {
  std::string body = rollRecord("9916");
  body = replaced(body, "000000002c24", totalHex);
  body = replaced(body, fieldsOf({"DISK", "01", ""}), fieldsOf({"DISK", "01", remark}));
  body = replaced(body, "031002100107", code);
  body = replaced(body, "0001" + fieldsOf({"0.13", "100.00", "13.00"}), items);
  return framed(body + "??12345678901234567890", state);
}

TEST(RollStatistics, NameEachRateByItsPercentAndSumOnlyTheFourKinds) {
  CKwFpDl fp = newFacade("025");
  const std::pair<std::string, int> answers[] = {
      {"0003" + fieldsOf({"0.015", "50", "0.75", "", "10", "0", "0.03", "100.00", "3.00"}), 0},
      {"0001" + fieldsOf({"0.03", "-100.00", "-3.00"}), 4},
      {"0002" + fieldsOf({"0.06", "7", "0.42", "0.015", "1", "0.01"}), 5},
  };
  for (const auto& [items, state] : answers) {
    ASSERT_EQ(fp.parseSkpFpTjxx(answerWith("", "000000002c24", "031002100107", items, state).c_str()), 0U) << state;
  }
  EXPECT_EQ(statisticsOf(fp), (Texts{":1.5% blue 50/0.75 red 0/0 void 0/0 0/0", ":0% blue 10/0 red 0/0 void 0/0 0/0",
                                     ":3% blue 100/3 red 0/0 void 0/0 -100/-3", ":6% blue 0/0 red 0/0 void 0/0 0/0"}));
}

TEST(RollRecord, WorksOutPricesWithTax) {
  const auto withTax = [](const std::string& changes) {
    CKwFpDl fp = parsed(kRoll.with(changes));
    recordOf(fp);
    return valueOf(fp, "hsdj") + " " + valueOf(fp, "hsje");
  };
  EXPECT_EQ(withTax("1.spsl=1|1.dj=100|1.sl=0.015"), "101.449275362319 101.450000");
  // 1.50 at 13% is 1.695 with tax, but the product of the doubles falls short of the half fen, so the amount that the
  // record, the print and the sign text carry is 1.69. Arithmetic wider than a double gives 1.70.
  EXPECT_EQ(withTax("1.spsl=1|1.dj=1.50"), "1.695 1.690000");
  EXPECT_EQ(withTax("1.spsl=|1.dj="), " 113.00");
  EXPECT_EQ(withTax("1.dj=1000000000000000"), "1000000000000000 100.00");
  expectUnfit(parsed(kRoll.with("kplx=-1")), "kplx");
}

TEST(RollPrint, PlacesARedInvoiceOnThe76Roll) {
  CKwFpDl fp = issued(kRoll.asRed().with("ghdwsbh=|1.spmc=" + bytes(24) + "|2.spmc=笔"));
  const std::string layout = printOf(fp);
  EXPECT_EQ(printedTexts(layout),
            "原发票代码:031002000107|原发票号码:87654321||DISK|" + fp.getsKm() +
                "|00012345|24|-|09|-|2021|买方||卖方|SELLER000000001|*文具*" + bytes(7) + "\r\n" + bytes(12) + "\r\n" +
                bytes(5) + "|-2.00|56.50|-113.00|*文具*笔|-2.00|56.50|-113.00|￥-226.00|负贰佰贰拾陆圆整|P|");
  EXPECT_TRUE(layout.starts_with("<OX x=\"0\" y=\"0\" w=\"0\" h=\"0\" s=\"0\" f=\"0\">1</OX>\r\n"));
  EXPECT_TRUE(has(layout, item("*文具*笔", -70, 690, 190, 1000, 80) + item("-2.00", 280, 690, 130, 30, 80)));
  EXPECT_EQ(printOf(fp), layout);
}

TEST(RollPrint, PlacesEveryItemOfEachRoll) {
  const std::string code = "1234567890123456789012";
  CKwFpDl red = issued(kRoll.asRed().with("bz=" + bytes(85)));
  red.setSkm(code);
  EXPECT_EQ(printOf(red), ox(0, 0, 0, 0, 0, "0") + itemsOf({
                                                       {"原发票代码:031002000107", -70, 1175, 0, 0, 80},
                                                       {"原发票号码:87654321", -70, 1215, 0, 0, 80},
                                                       {bytes(85), -70, 1120, 620, 50, 70},
                                                       {"DISK", 380, 225, 0, 0, 80},
                                                       {code, 0, 1335, 0, 0, 80},
                                                       {"00012345", 25, 225, 0, 0, 80},
                                                       {"24", 175, 390, 0, 0, 90},
                                                       {"-", 155, 390, 0, 0, 90},
                                                       {"09", 120, 390, 0, 0, 90},
                                                       {"-", 100, 390, 0, 0, 90},
                                                       {"2021", 30, 390, 0, 0, 90},
                                                       {"买方", 60, 425, 500, 120, 80},
                                                       {"BUYER0000000002", 90, 515, 0, 0, 80},
                                                       {"卖方", 60, 260, 500, 120, 80},
                                                       {"SELLER000000001", 90, 350, 0, 0, 80},
                                                       {"*文具*笔", -70, 600, 190, 1000, 80},
                                                       {"-2.00", 280, 600, 130, 30, 80},
                                                       {"56.50", 125, 600, 150, 30, 80},
                                                       {"-113.00", 415, 600, 160, 30, 80},
                                                       {"￥-113.00", 60, 1255, 0, 0, 80},
                                                       {"负壹佰壹拾叁圆整", 60, 1295, 0, 0, 80},
                                                       {"P", 350, 390, 0, 0, 80},
                                                   }));

  CKwFpDl blue = checked(kRoll.with("2.spmc=" + bytes(18) + "|bz=" + bytes(103)));
  blue.setFpdmhm(kCodeOf57, "00012345");
  issue(blue);
  blue.setSkm(code);
  const std::string brokenName = "*文具*" + bytes(3) + "\r\n" + bytes(8) + "\r\n" + bytes(7);
  EXPECT_EQ(printOf(blue), ox(0, 0, 0, 0, 0, "0") + itemsOf({
                                                        {bytes(103), 160, 1110, 510, 70, 70},
                                                        {"DISK", 300, 265, 0, 0, 80},
                                                        {code, 260, 1340, 0, 0, 80},
                                                        {"00012345", 300, 225, 0, 0, 80},
                                                        {"24", 435, 470, 0, 0, 90},
                                                        {"-", 415, 470, 0, 0, 90},
                                                        {"09", 380, 470, 0, 0, 90},
                                                        {"-", 360, 470, 0, 0, 90},
                                                        {"2021", 290, 470, 0, 0, 90},
                                                        {"买方", 160, 585, 500, 120, 80},
                                                        {"BUYER0000000002", 350, 675, 0, 0, 80},
                                                        {"卖方", 160, 340, 500, 120, 80},
                                                        {"SELLER000000001", 350, 430, 0, 0, 80},
                                                        {"*文具*笔", 160, 755, 135, 1000, 80},
                                                        {"2.00", 430, 755, 90, 30, 80, "宋体", 2},
                                                        {"56.50", 305, 755, 120, 30, 80, "宋体", 1},
                                                        {"113.00", 525, 755, 130, 30, 80},
                                                        {brokenName, 160, 785, 135, 1000, 80},
                                                        {"2.00", 430, 785, 90, 30, 80, "宋体", 2},
                                                        {"56.50", 305, 785, 120, 30, 80, "宋体", 1},
                                                        {"113.00", 525, 785, 130, 30, 80},
                                                        {"￥226.00", 290, 1260, 0, 0, 80},
                                                        {"贰佰贰拾陆圆整", 290, 1300, 0, 0, 80},
                                                        {"P", 260, 515, 0, 0, 80},
                                                    }));
}

TEST(RollPrint, SizesTheRemarkAndTheCapitalsByTheirLength) {
  const std::string code76 = "031002100107";
  const std::tuple<std::size_t, std::string, std::string> cases[] = {
      {84, code76, item(bytes(84), -70, 1120, 620, 60, 80)},
      {85, code76, item(bytes(85), -70, 1120, 620, 50, 70)},
      {96, code76, item(bytes(96), -70, 1120, 620, 50, 70)},
      {97, code76, item(bytes(97), -70, 1120, 620, 60, 60)},
      {102, kCodeOf57, item(bytes(102), 160, 1110, 500, 120, 80)},
      {103, kCodeOf57, item(bytes(103), 160, 1110, 510, 70, 70)},
  };
  for (const auto& [length, code, expected] : cases) {
    CKwFpDl fp = newFacade("025");
    ASSERT_EQ(fp.parseSkpFp(answerWith(bytes(length), "000000002c24", code).c_str()), 0U);
    EXPECT_TRUE(has(printOf(fp), expected)) << length << " bytes on " << code;
  }

  const std::tuple<std::string, std::string, std::string> totals[] = {
      {"0000069f6bc6", code76, item("壹佰壹拾壹万壹仟壹佰壹拾壹圆壹角整", 60, 1295, 0, 0, 80)},
      {"0000069f6bc7", code76, item("壹佰壹拾壹万壹仟壹佰壹拾壹圆壹角壹分", 60, 1295, 0, 0, 70)},
      {"000000a98abc", kCodeOf57, item("壹拾壹万壹仟壹佰壹拾壹圆整", 290, 1300, 0, 0, 80)},
      {"00000010f447", kCodeOf57, item("壹万壹仟壹佰壹拾壹圆壹角壹分", 290, 1300, 0, 0, 70)},
      {"000000a98ac6", kCodeOf57, item("壹拾壹万壹仟壹佰壹拾壹圆壹角整", 290, 1300, 0, 0, 60)},
  };
  for (const auto& [total, code, expected] : totals) {
    CKwFpDl fp = newFacade("025");
    ASSERT_EQ(fp.parseSkpFp(answerWith("", total, code).c_str()), 0U);
    EXPECT_TRUE(has(printOf(fp), expected)) << total << " on " << code;
  }
}

TEST(RollPrint, TurnsCompactAndThenRefuses) {
  const auto read = [](CKwFpDl& fp, const Input& input) {
    CKwFpDl source = checked(input);
    source.setFpdmhm(kCodeOf57, "00012345");
    return fp.parseSkpFp(answerOf(source, 0).c_str());
  };
  CKwFpDl fp = newFacade("025");
  EXPECT_EQ(read(fp, withNames(2, 31)), 0U) << "only an invoice that is to be printed must fit";
  fp.SetIsFpdy();
  EXPECT_TRUE(gave(fp, read(fp, withNames(2, 31)), RollTooLongToPrint));
  ASSERT_EQ(read(fp, withNames(1, 41)), 0U);
  EXPECT_TRUE(has(printOf(fp), item("2.00", 430, 755 + 7 * 25, 90, 30, 70, "宋体", 2)));
  ASSERT_EQ(read(fp, withNames(1, 40)), 0U);
  EXPECT_TRUE(has(printOf(fp), item("2.00", 430, 755 + 9 * 30, 90, 30, 80, "宋体", 2)));
}

TEST(RollPrint, WritesAnyAmountThatFitsAndKnowsItsRolls) {
  CKwFpDl negative = issued(kRoll.with("1.spsl=-2|1.dj=-50"));
  EXPECT_TRUE(has(printedTexts(printOf(negative)), "|-2.00|-56.50|113.00|"));
  CKwFpDl large = issued(kRoll.with("1.spsl=1|1.dj=|1.je=100000000|1.se=13000000"));
  EXPECT_TRUE(has(printedTexts(printOf(large)), "|113000000.00|113000000.00|"));

  CKwFpDl fp = issued(kRoll.with("1.spsl=100000000000000000|1.dj="));
  std::string out;
  int width = 0;
  EXPECT_TRUE(gave(fp, fp.getPrintXml(out, out, width, width), AmountOutOfRange));
  fp.setFpdmhm("031002100105", "00012345");
  EXPECT_EQ(fp.getPrintXml(out, out, width, width), 2U);
  EXPECT_EQ(out, "");
}

}  // namespace
}  // namespace kwfp::test
