/*
 * Takes one sample freight invoice, type 009, through the check, the disk record and the output,
 * changing a few fields for each case. The check tests pair such changes with the expected error
 * and, for amounts, the figures in its message. The record tests build the text by hand, compare
 * it with what is written and read altered copies back. The output tests cover the text to sign,
 * the QR text and the place of each printed item.
 */
#include "support/expect.h"

namespace kwfp::test {
namespace {

using enum Error;

const Input kFreight("009");

TEST(FreightCheck, OnItsFields) {
  // The order of the tests shows in some cases: with a bad amount in fee 1 and a bad name in fee
  // 2, the amount is reported, so the fees are gone through one by one. Naming fee 11 or 19 also
  // brings the fees up to that number. That is why a good flag on fee 19 fails by the count, and
  // why a name of 13 bytes is too long among eleven fees although a short invoice takes longer
  // ones.
  expectChecks(kFreight, {
                             {"kplx=10", BadKind},
                             {"kplx=1", NoRedNotice},
                             {"cyrsbh=" + bytes(14), BadCarrierId},
                             {"2.xmmc=", BadFeeName},
                             {"11.xmmc=" + bytes(13), BadFeeName},
                             {"2.hsbz=", BadTaxIncludedFlag},
                             {"1.sjje=100.000|2.xmmc=", BadFeeAmount},
                             {"1.sjje=", NoFeeAmount},
                             {"1.sjje=0.00", ZeroFeeAmount},
                             {"19.hsbz=0", FeeCountOutOfRange},
                             {"", FeeCountMismatch, "", [](CKwFpDl& fp) { parse(fp, "<fp><fyxm count='0'/></fp>"); }},
                             {"yshwxx=" + bytes(201), CargoTooLong},
                             {"hjje=", NoTotalAmount},
                             {"hjje=0", ZeroTotalAmount},
                             {"se=", NoTax},
                             {"jshj=0", NoTotalWithTax},
                             {"bz=a\nb", None},
                         });
  // The limit of 20 for a fee name is that of an invoice with few fees.
  expectLimits(kFreight, {{"cyrmc", 80, BadCarrierName},
                          {"spfsbh", 20, BadRecipientId},
                          {"spfmc", 80, BadRecipientName},
                          {"shrsbh", 20, BadConsigneeId},
                          {"shrmc", 80, BadConsigneeName},
                          {"fhrsbh", 20, BadConsignorId},
                          {"fhrmc", 80, BadConsignorName},
                          {"qyd", 90, BadRoute},
                          {"1.xmmc", 20, BadFeeName},
                          {"czch", 30, BadVehicleNumber},
                          {"ccdw", 8, BadTonnage},
                          {"bz", 200, BadRemark},
                          {"skr", 16, BadPayee},
                          {"fhr", 16, BadReviewer},
                          {"kpr", 16, BadDrawer}});
}

TEST(FreightCheck, OnItsAmountsAndCodes) {
  // A total may differ by 0.01 from what the fees give, so 100.01 passes and 100.02 doesn't. A net
  // fee gets no such room, as 99.99 fails. The three totals must also agree exactly: 109.01 passes
  // with 100.01 + 9.00 but not with 100.00 + 9.00. A fee with tax included is divided by the rate
  // plus one, 109.00 / 1.09 = 100.00; a rate of -1 makes that divisor zero and the message shows
  // inf. The sum of fees takes them as entered, 100 + 109 = 209.00, against a total of 209.74.
  expectChecks(kFreight, {
                             {"1.hsbz=1|1.sjje=109.00", None},
                             {"hjje=100.01|jshj=109.01", None},
                             {"jshj=109.01", TotalsDisagree},
                             {"1.bhsje=99.99", NetFeeMismatch, " Bhsje:100.000000  inputBhsje:99.990000"},
                             {"hjje=100.02", TotalAmountMismatch, " Hjje:100.000000  inputHjje:100.020000"},
                             {"se=9.02", TotalTaxMismatch, " Hjse:9.000000  inputHjse:9.020000"},
                             {"jshj=109.02", TotalWithTaxMismatch, " Jshj:109.000000  inputJshj:109.020000"},
                             {"2.hsbz=1|2.sjje=109|hjje=191.74|se=18|jshj=209.74", FeeSumMismatch,
                              " Sjje:209.000000  inputSjhj:209.740000"},
                             {"sl=0.015|1.zzstsgl=按5%简易征收减按1.5%计征", PolicyNotAllowed},
                             {"1.spbm=1", BadGoodsCodeLength},
                             {"sl=0.07", RateNotAllowed},
                             {"sl=-1|1.hsbz=1|1.bhsje=0", NetFeeMismatch, " Bhsje:inf  inputBhsje:0.000000"},
                             {"1.spbm=1060409000000000000|bmbbbh=1", None},
                         });
}

// The record of the sample invoice, in the form of that version.
std::string freightRecord(const std::string& version) {
  // The form changes once, at 9914, which adds a field to the head and five to each fee. 9916
  // reads the same as 9914.
  const bool codes = version >= "9914";
  const std::string hundred = "000000002710";
  // Amounts are hundredths in hexadecimal: 2710 is 100.00 and 2a94 is 109.00. The 06 before some
  // of them is their length in bytes. 384 is 900 and occurs with two meanings: as the tax it is
  // 9.00, and behind the total 2a94 it is the rate in ten-thousandths, 0.09.
  return kToday + hundred + hundred + zeros(60) +
         "000000000384"
         "013101040000" +
         padded("CARRIER00000001") + padded("RECIPIENT000002") + padded("CARRIER00000001") + frameMiddle() +
         "3100211130"
         "00012345" +
         zeros(18) +
         "0000000384"
         "01" +
         version + "0399" +
         fieldsOf({"DISK", "E", "CONSIGNEE000003", "O", "CONSIGNOR000004", "R", "C", "C", "TAX", "", "", "", "ROUTE",
                   "CARGO", ""}) +
         "06" + hundred + fieldsOf({zeros(12)}) +
         "06000000002a94"
         "06000000000384" +
         fieldsOf({"TRUCK", "8", "", "P", "V", "D", "", "", "1", "9"}) + (codes ? fieldsOf({"33.0"}) : "") + "01" +
         fieldsOf({"运费"}) + "06" + hundred +
         "0130"
         "06" +
         hundred + (codes ? fieldsOf({"3010102010100000000", "", "0", "", ""}) : "") + "00";
}

TEST(FreightRecord, IsWrittenAndReadInEveryVersion) {
  CKwFpDl source = checked(kFreight);
  // A freight invoice is written as 9914, while the VAT types write 9916.
  EXPECT_EQ(recordOf(source), freightRecord("9914"));
  for (const std::string version : {"9912", "9914", "9916"}) {
    CKwFpDl fp = newFacade("009");
    // The code behind the record has 144 characters here, against 112 for the VAT types, and a
    // record framed with another length would be split in the wrong place.
    ASSERT_EQ(fp.parseSkpFp(framed(freightRecord(version) + bytes(144, 'k')).c_str()), 0U) << version;
    EXPECT_EQ(valueOf(fp, "bmbbbh"), version >= "9914" ? "33.0" : "");
    EXPECT_EQ(signTextOf(fp),
              "3100211130"
              "00012345" +
                  kToday + bytes(144, 'k') +
                  "CCARRIER00000001RRECIPIENT000002ECONSIGNEE000003OCONSIGNOR000004ROUTE"
                  "100.000.099.00109.00DISKTRUCK8TAX13101040000PVDCARGON"
                  "1运费100.00");
    // The amount is the total with tax, 109.00, where the VAT types give the total without it. The
    // field for a check code stays empty.
    EXPECT_EQ(qrTextOf(fp), "01,02,3100211130,00012345,109.00,20210924,~");
  }
}

// An amount behind its byte count of no bytes at all is zero, and takes the field's sign of zero.
TEST(FreightRecord, ReadsAnAmountOfAnyByteCount) {
  const std::string fee = fieldsOf({"运费"}) + "06000000002710";
  const std::string totalAndRate =
      "06000000002a94"
      "06000000000384";
  for (const int kind : {0, 1}) {
    // Each 00 is a length of no bytes with nothing after it. Two of them replace the total and the
    // rate, and one the amount of the fee.
    const std::string body =
        replaced(replaced(freightRecord("9914"), totalAndRate, "0000"), fee, fieldsOf({"运费"}) + "00");
    CKwFpDl fp = newFacade("009");
    ASSERT_EQ(fp.parseSkpFp(framed(body + bytes(144, 'k'), kind).c_str()), 0U) << kind;
    const std::string minus = kind == 1 ? "-" : "";
    // The rate takes no minus in a red invoice, but both amounts do.
    EXPECT_EQ(valueOf(fp, "jshj") + " " + valueOf(fp, "sl") + " " + valueOf(fp, "bhsje"),
              minus + "0 0% " + minus + "0");
    EXPECT_TRUE(has(printedTexts(printOf(fp)), kind == 1 ? "|负零圆整|" : "|零圆整|"));
  }
  // However many bytes, the amount is one number, refused only where it does not fit 64 bits.
  for (const auto& [wide, error] : {std::pair<std::string, Error>{"08" + zeros(12) + "2a94", Error::None},
                                    {"09" + zeros(14) + "2a94", Error::None},
                                    {"10" + zeros(28) + "2a94", Error::None},
                                    {"0901" + zeros(12) + "2a94", Error::BadRecord}}) {
    CKwFpDl fp = newFacade("009");
    const std::string record = framed(replaced(freightRecord("9914"), "06000000002a94", wide) + bytes(144, 'k'));
    EXPECT_TRUE(gave(fp, fp.parseSkpFp(record.c_str()), error)) << wide;
    if (error == Error::None) {
      EXPECT_EQ(valueOf(fp, "jshj"), "109.00");
    }
  }
  // The total without tax in the texts is passed over unread, so even one beyond 64 bits is not refused.
  CKwFpDl fp = newFacade("009");
  const std::string total = "06000000002710";
  // The same digits occur again in the fee, which is read. This makes sure that the first match is
  // the total, ahead of totalAndRate.
  ASSERT_LT(freightRecord("9914").find(total), freightRecord("9914").find(totalAndRate));
  const std::string record =
      framed(replaced(freightRecord("9914"), total, "0901" + zeros(12) + "2710") + bytes(144, 'k'));
  EXPECT_EQ(fp.parseSkpFp(record.c_str()), 0U);
}

TEST(FreightRecord, RefusesASignThatItWouldLose) {
  // The fees 200 and -100 still add up to the sample's 100.00, so the check passes. The record has
  // no place for the minus of a single fee, and writing it must fail rather than turn -100 into
  // 100.
  expectUnfit(checked(kFreight.with("1.bhsje=200|1.sjje=200|2.bhsje=-100|2.sjje=-100")), "bhsje");
  CKwFpDl red = checked(kFreight.asRed());
  // The rate is changed after the check, so it is the writing of the record that has to refuse it.
  parse(red, "<fp><sl>-0.09</sl></fp>");
  expectUnfit(red, "sl");
  // The count of fees is one byte in the record, so 255 is the highest it can hold.
  expectUnfit(parsed(kFreight.withLines(256)), "fyxm");
}

TEST(FreightOutput, ShowsAFineRateWholeButSignsItCut) {
  CKwFpDl fp = issued(kFreight.asRed().with("sl=0.015|se=-1.50|jshj=-101.50"));
  // -100.00 at 0.015 is -1.50. The result and the print show the rate as 1.5%, but the text to
  // sign has two decimals and drops the 5, giving 0.01.
  EXPECT_EQ(valueOf(fp, "sl"), "1.5%");
  EXPECT_TRUE(has(printedTexts(printOf(fp)), "|-100.00|1.5%|-1.50|DISK|-101.50|负壹佰零壹圆伍角整|"));
  EXPECT_TRUE(has(signTextOf(fp),
                  "-100.00"
                  "0.01"
                  "-1.50"));
  // A red invoice ends with an ordinary item; the OX element that closes a blue one is absent.
  EXPECT_TRUE(printOf(fp).ends_with("</Item>\r\n"));
}

// The record keeps the tax without its sign, and a red invoice's minus goes back on it even when it is zero.
// The cargo is tested for its length alone, and goes to the record, the result and the print as it came.
TEST(FreightOutput, KeepsTheCargosLineBreaks) {
  // Both parts of the line break must survive, so neither is dropped or turned into a blank.
  CKwFpDl fp = issued(kFreight.with("yshwxx=A\r\nB?"));
  EXPECT_EQ(valueOf(fp, "yshwxx"), "A\r\nB?");
  EXPECT_TRUE(has(printOf(fp), ">A\r\nB?</Item>"));
}

TEST(FreightOutput, GivesARedTaxOfZeroItsMinus) {
  // A zero rate comes with the three policy fields of fee 1 set to match it.
  CKwFpDl fp = issued(kFreight.asRed().with("sl=0|se=0|jshj=-100.00|1.yhzcbs=1|1.slbs=1|1.zzstsgl=免税"));
  EXPECT_EQ(valueOf(fp, "se"), "-0");
  EXPECT_EQ(valueOf(fp, "jshj"), "-100.00");
}

TEST(FreightOutput, PlacesEveryItemOfABlueInvoice) {
  // The second fee is a copy of the first apart from its name, so the totals double to 200.00 and
  // 18.00.
  CKwFpDl fp = issued(kFreight.with("2.xmmc=装卸费|hjje=200.00|se=18.00|jshj=218.00"));
  // The 144 characters are printed in four rows of 36, each 70 below the last. The first row has <
  // and > in it to show that the print escapes them.
  const std::string code[] = {"0123456789+-*/<>0123456789+-*/<>0123", bytes(36, '1'), bytes(36, '2'), bytes(36, '3')};
  fp.setSkm(code[0] + code[1] + code[2] + code[3]);
  // The items are compared in order, and the OX element must come last. The empty remark still
  // gets an item of its own.
  EXPECT_EQ(printOf(fp), itemsOf({
                             {"3100211130", 170, 155, 0, 0, 110},
                             {"00012345", 170, 205, 0, 0, 110},
                             {"日", 2005, 200, 0, 0, 100},
                             {"24", 1955, 195, 0, 0, 120, kCourier},
                             {"月", 1915, 200, 0, 0, 100},
                             {"09", 1865, 195, 0, 0, 120, kCourier},
                             {"年", 1823, 200, 0, 0, 100},
                             {"2021", 1720, 195, 0, 0, 120, kCourier},
                             {"C", 340, 285, 675, 70, 90},
                             {"CARRIER00000001", 370, 360, 0, 0, 120, kCourier},
                             {"R", 340, 435, 675, 70, 90},
                             {"RECIPIENT000002", 370, 510, 0, 0, 120, kCourier},
                             {"E", 340, 585, 675, 70, 90},
                             {"CONSIGNEE000003", 370, 660, 0, 0, 120, kCourier},
                             {"O", 1300, 585, 715, 70, 90},
                             {"CONSIGNOR000004", 1330, 660, 0, 0, 120, kCourier},
                             {"ROUTE", 500, 745, 1450, 70, 90},
                             {"0123456789+-*/&lt;&gt;0123456789+-*/&lt;&gt;0123", 1100, 285, 0, 0, 120, kCourier},
                             {code[1], 1100, 355, 0, 0, 120, kCourier},
                             {code[2], 1100, 425, 0, 0, 120, kCourier},
                             {code[3], 1100, 495, 0, 0, 120, kCourier},
                             {"费用项目", 138, 815, 0, 0, 90},
                             {"金额", 563, 815, 0, 0, 90},
                             {"费用项目", 738, 815, 0, 0, 90},
                             {"金额", 1163, 815, 0, 0, 90},
                             {"运费", 110, 877, 0, 0, 90},
                             {"100.00", 518, 877, 0, 0, 90, kCourier},
                             {"装卸费", 710, 877, 0, 0, 90},
                             {"100.00", 1118, 877, 0, 0, 90, kCourier},
                             {"CARGO", 1400, 815, 670, 390, 90},
                             {"200.00", 240, 1205, 0, 0, 120, kCourier},
                             {"9%", 800, 1205, 0, 0, 120, kCourier},
                             {"18.00", 1050, 1205, 0, 0, 120, kCourier},
                             {"DISK", 1640, 1205, 0, 0, 120, kCourier},
                             {"218.00", 1560, 1285, 0, 0, 120, kCourier},
                             {"贰佰壹拾捌圆整", 420, 1295, 0, 0, 90},
                             {"TRUCK", 240, 1365, 500, 80, 90},
                             {"8", 835, 1365, 100, 80, 90, "宋体", 2},
                             {"TAX", 340, 1455, 670, 70, 90},
                             {"13101040000", 370, 1530, 0, 0, 120, kCourier},
                             {"", 1100, 1365, 950, 200, 90},
                             {"P", 260, 1605, 0, 0, 90},
                             {"V", 830, 1605, 0, 0, 90},
                             {"D", 1250, 1605, 0, 0, 90},
                         }) + ox(370, 1295, 0, 0, 90, kCourier));
}

TEST(FreightOutput, PrintsTheFeesInOneToThreeColumns) {
  CKwFpDl one = issued(kFreight);
  // An empty code doesn't drop its rows: the four empty texts after ROUTE are those items. With
  // one fee, a single pair of headings is printed.
  one.setSkm("");
  EXPECT_EQ(
      printedTexts(printOf(one)),
      "3100211130|00012345|日|24|月|09|年|2021|C|CARRIER00000001|R|RECIPIENT000002|E|CONSIGNEE000003|O|CONSIGNOR000004|"
      "ROUTE|||||费用项目|金额|运费|100.00|CARGO|100.00|9%|9.00|DISK|109.00|壹佰零玖圆整|TRUCK|8|TAX|13101040000||P|V|"
      "D|");
  EXPECT_TRUE(printOf(one).ends_with("<OX x=\"370\" y=\"1295\" w=\"0\" h=\"0\" s=\"90\" f=\"Courier New\">1</OX>\r\n"));

  // Fees run across the columns before going down. Up to ten stand in two columns, so the tenth is
  // in row 5: 877 + 4 x 60 = 1117. From eleven there are three columns with rows 57 apart starting
  // at 852: the eleventh is second in row 4, at 852 + 3 x 57 = 1023, and the nineteenth first in
  // row 7, at 1194.
  for (const auto& [count, x, y, headingY] :
       {std::tuple{10, 710, 1117, 815}, {11, 520, 1023, 795}, {19, 120, 1194, 795}}) {
    // Left unchecked, since the check refuses nineteen fees while the print still places them.
    CKwFpDl fp = parsed(kFreight.with(std::to_string(count) + ".xmmc=last"));
    EXPECT_TRUE(has(printOf(fp), item("last", x, y, 0, 0, 90)));
    EXPECT_TRUE(has(printOf(fp), item("金额", count > 10 ? 1200 : 1163, headingY, 0, 0, 90)));
  }
  CKwFpDl none = parsed(kFreight.withLines(0));  // its headings stand in two columns, as for a few lines
  EXPECT_TRUE(has(printOf(none), item("金额", 1163, 815, 0, 0, 90)));
}

}  // namespace
}  // namespace kwfp::test
