/*
 * Takes invoices of type 006 through check, disk record, answer and print, and compares the
 * results with records and layouts written out by hand. What the check demands depends on who
 * issues, which a blue invoice takes from the facade and a red one from its own kpflx. Several
 * tests use one facade for two invoices in a row, with or without DisPose between them, to pin
 * what may carry over from the first to the second. The disk's own fields, for example, must
 * survive in the record of their invoice and be gone from the next.
 */
#include <tarn.h>

#include "support/expect.h"

namespace kwfp::test {
namespace {

using enum Error;

// The total is 100.00. Dealer and seller are different parties in the sample, which matters for
// issuer type 01.
const Input kUsedCar("006");

// With 0 as its second argument SetLxkzxx takes the issuer type. The lambda copies the type,
// because it runs after this function has returned and the caller's string may be gone.
Preparation issuer(const std::string& type) {
  return [=](CKwFpDl& fp) { fp.SetLxkzxx(type, 0); };
}

TEST(UsedCarCheck, OnItsFields) {
  // Amounts must be plain decimals: a thousands comma and an exponent are refused, and so are 400
  // nines, which exceed the range of a double. The total is judged before the tax, since the row
  // with both broken reports the total. Empty amounts pass.
  expectChecks(kUsedCar, {
                             {"kplx=", BadKind},
                             {"yfphm=1", OriginalOnBlueInvoice},
                             {"gfdm=", BadCarBuyerCode},
                             {"jypmdwsbh=D-I", BadDealerId},
                             {"cjhj=1,000|hjse=x", BadTotalAmount},
                             {"cjhj=" + bytes(400, '9'), BadTotalAmount},
                             {"hjse=1e2", BadTax},
                             {"cjhj=|hjse=|yhzcbs=7", None},
                             {"spbm=" + kPens, NotVehicleCode},
                         });
  expectLimits(kUsedCar, {{"gfmc", 80, BadCarBuyerName},
                          {"gfdm", 22, BadCarBuyerCode},
                          {"gfdz", 80, BadCarBuyerAddress},
                          {"gfdh", 20, BadCarBuyerPhone},
                          {"xfmc", 80, BadCarSellerName},
                          {"xfdm", 22, BadCarSellerCode},
                          {"xfdz", 80, BadCarSellerAddress},
                          {"xfdh", 20, BadCarSellerPhone},
                          {"cpzh", 20, BadPlateNumber},
                          {"djzh", 20, BadRegistrationNumber},
                          {"cllx", 40, BadVehicleType},
                          {"clsbh", 23, BadFrameNumber},
                          {"cpxh", 60, BadBrandAndModel},
                          {"zrdclglsmc", 80, BadVehicleOffice},
                          {"jypmdwmc", 100, BadDealerName},
                          {"jypmdwdz", 200, BadDealerAddress},
                          {"jypmdwsbh", 20, BadDealerId},
                          {"jypmdwyhzh", 160, BadDealerBank},
                          {"jypmdwdh", 40, BadDealerPhone},
                          {"kpr", 20, BadDrawer},
                          {"bz", 400, BadRemark}});
  // The total is rounded to hundredths and loses its trailing zeros, so 100.00 reads 100. Just
  // under half a hundredth gives 0 and not 0.01.
  for (const auto& [given, rounded] : {std::pair{"12.345", "12.35"}, {"100.00", "100"}, {"0.00499999999999", "0"}}) {
    EXPECT_EQ(checked(kUsedCar.with(std::string("cjhj=") + given)).getHjje(), rounded);
  }
}

TEST(UsedCarCheck, DependsOnWhoIssues) {
  // Under type 03 the market's fields are the ones tested, and the invoice passes without a
  // dealer's name and with a blank inside xfdm.
  expectLimits(kUsedCar.with("jypmdwmc=|xfdm=any thing"),
               {{"escscmc", 100, BadMarketName},
                {"escscsbh", 20, BadMarketId},
                {"escscdz", 200, BadMarketAddress},
                {"escscyhzh", 160, BadMarketBank},
                {"escscdh", 40, BadMarketPhone}},
               issuer("03"));
  // Under type 01 the dealer must be the seller, so the four dealer fields are first made equal to
  // the seller's; a single different phone is then refused. kpflx=04 does no harm here, because a
  // blue invoice's own kpflx is not used.
  expectChecks(kUsedCar.with("jypmdwmc=卖方|jypmdwsbh=S2|jypmdwdz=SA|jypmdwdh=ST"),
               {{"kpflx=04", None}, {"jypmdwdh=DT", DealerIsNotSeller}}, issuer("01"));
  // On a red invoice kpflx decides: 04 is refused, and 03 demands the market's name.
  expectChecks(kUsedCar.asRed(),
               {{"kpflx=04", BadIssuerType}, {"kpflx=01", None}, {"kpflx=03|escscmc=", BadMarketName}});
}

TEST(UsedCarCheck, LendsARedInvoicesIssuerTypeToNoOther) {
  CKwFpDl fp = checked(kUsedCar.asRed().with("kpflx=03"));
  // There is no DisPose between the two invoices. The blue one must end with 02, the type of a
  // facade that was told nothing, and with neither the 03 left by the red one nor the 01 that it
  // gives itself.
  parse(fp, kUsedCar.with("kpflx=01").xml());
  EXPECT_EQ(fp.Check(kToday), 0U);
  EXPECT_EQ(valueOf(fp, "kpflx"), "02");
}

// The record of the sample invoice, in the form of that version.
std::string usedCarRecord(const std::string& version) {
  // 2710 is 10000 hundredths, the total of 100.00. The buyer's code loses its hyphen in the fixed
  // part, B1, and keeps it in the text field, B-1. Each 00 is one empty field, so zeros(26) stands
  // for 13 of them. Three empty fields at the end belong to 9914 alone; 9915 goes without them,
  // and 9916 has two before the goods fields and ten others after them.
  return kToday +
         "000000002710"
         "000000002710" +
         zeros(72) + "013101040000" + padded("S2") + padded("B1") + padded("ISSUER000000003") + frameMiddle() +
         "031002100107"
         "00012345" +
         zeros(20) + hexOf(padded("FRAME", 40)) + "0000" + version + "0399" +
         fieldsOf({"DISK",  "买方", "B-1",  "BA",    "BT",     "02", "卖方", "S2", "SA", "ST",
                   "PLATE", "REG",  "TYPE", "BRAND", "OFFICE", "DN", "DA",   "DI", "DB", "DT",
                   "MN",    "MI",   "MA",   "MB",    "MT",     "D",  "",     "1",  "TAX"}) +
         zeros(26) + (version >= "9916" ? zeros(4) : "") +
         (version >= "9914" ? fieldsOf({"33.0", kCars, "", "0", "", ""}) : "") + (version == "9914" ? zeros(6) : "") +
         (version >= "9916" ? zeros(10) + "0130" + zeros(8) : "");
}

TEST(UsedCarRecord, IsWrittenInTheLatestVersionAndReadInAll) {
  CKwFpDl source = checked(kUsedCar);
  EXPECT_EQ(recordOf(source), usedCarRecord("9916"));

  // In the answer two more characters stand between the record and this code. They must be
  // skipped, since neither the sign text nor the QR text may contain them.
  const std::string skm = "12345678901234567890";
  for (const std::string version : {"9912", "9914", "9915", "9916"}) {
    CKwFpDl fp = newFacade("006");
    ASSERT_EQ(fp.parseSkpFp(framed(usedCarRecord(version) + "??" + skm).c_str()), 0U) << version;
    EXPECT_EQ(valueOf(fp, "spbm"), version >= "9914" ? kCars : "");
    EXPECT_EQ(signTextOf(fp),
              "031002100107"
              "00012345" +
                  kToday + skm + "DISK买方B-1BABT卖方S2SASTPLATEREGTYPEFRAMEBRANDOFFICEDNDADIDBDTMNMIMAMBMT100.00DN");
    EXPECT_EQ(qrTextOf(fp), "01,15,031002100107,00012345,100.00,20210924," + skm + "~");
  }
}

TEST(UsedCarRecord, CanBeWrittenAgainButNotFalsely) {
  CKwFpDl fp = checked(kUsedCar.asRed());
  const std::string record = recordOf(fp);
  // Issuing changes the kind to the two characters 01, and the record written from that must equal
  // the one written before.
  issue(fp);
  EXPECT_EQ(fp.getsKplx(), "01");
  EXPECT_EQ(recordOf(fp), record);
  // An empty or a negative kind has no form in the record and is refused, not replaced by a
  // default.
  for (const char* kind : {"", "-1"}) {
    fp.setsKplx(kind);
    expectUnfit(fp, "kplx");
  }
  expectUnfit(checked(kUsedCar.with("cjhj=-1")), "cjhj");
  // The check allows 400 bytes of remark, but a text field of the record ends at 255, so 256 pass
  // the one and fail the other.
  expectUnfit(checked(kUsedCar.with("bz=" + bytes(256))), "bz");
}

// The kind read back keeps both its characters, and so is no kind that an input may give.
TEST(UsedCarRecord, LeavesAKindThatTheNextInputMustReplace) {
  CKwFpDl fp = issued(kUsedCar);
  EXPECT_EQ(fp.getsKplx(), "00");
  fp.DisPose();
  // With its element removed the input gives no kind, so the check meets the 00 that the last
  // invoice left.
  must(fp, parse(fp, replaced(kUsedCar.xml(), "<kplx>0</kplx>", "")));
  EXPECT_TRUE(gave(fp, fp.Check(kToday), BadKind));
}

// Only the disk fills the twelve fields after the purchase-tax receipt, and the void date and person of a voided
// answer. They stay on the road of the invoice that it answered for, and the next invoice starts without them.
TEST(UsedCarRecord, KeepsTheDisksOwnFieldsToTheirInvoice) {
  // These are the twelve values in the record's order, among them kpbs 1, zzswspzhm W1 and, at the
  // end, wspzse 3.00. They take the place of 24 zeros, which are twelve empty fields of two
  // digits.
  const std::string given =
      fieldsOf({"1", "1", "031002100100", "00012300", "100.00", "0.03", "3.00", "1", "W1", "100.00", "0.03", "3.00"});
  CKwFpDl fp = checked(kUsedCar);
  const std::string before = fieldsOf({"TAX"}) + "00";  // swjgmc and cgswspzhm
  std::string answered = replaced(recordOf(fp), before + zeros(24), before + given);
  // Both replacements keep the length, 8 characters of date and 40 hexadecimal digits for a name
  // of 20 bytes, so what follows them stays at its offset.
  answered.replace(182, 8, "20210930").replace(196, 40, hexOf(padded("张")));  // and it was voided
  must(fp, fp.parseSkpFp(tarn::answer("006", answered, 3).c_str()));
  EXPECT_EQ(valueOf(fp, "kpbs") + valueOf(fp, "zzswspzhm") + valueOf(fp, "wspzse"), "1W13.00");
  EXPECT_EQ(valueOf(fp, "zfrq") + valueOf(fp, "zfr"), "20210930张");
  EXPECT_TRUE(has(recordOf(fp), before + given));
  EXPECT_EQ(recordOf(fp).substr(196, 40), hexOf(padded("张")));

  // The same facade now takes the next invoice. DisPose has to come before the new input, and the
  // invoice number is set before the check.
  fp.DisPose();
  fp.SetXmlFpXh(1);
  fp.setFpdmhm("031002100107", "00012346");
  must(fp, parse(fp, kUsedCar.xml()));
  must(fp, fp.Check(kToday));
  // This facade never saw an answer and serves as the measure: anything left over from the voided
  // invoice would show as a difference in the record or, after issuing, in the XML.
  CKwFpDl fresh = checked(kUsedCar);
  fresh.setFpdmhm("031002100107", "00012346");
  EXPECT_EQ(recordOf(fp), recordOf(fresh));
  issue(fp);
  issue(fresh);
  EXPECT_EQ(xmlOf(fp), xmlOf(fresh));
}

TEST(UsedCarPrint, PlacesEveryItemOfABlueInvoice) {
  // These lengths make the texts shrink: 17 bytes of gfdh are set at 110 where the short xfdh has
  // 120, and 13 bytes of jypmdwdh at 100 where escscdh has 110. The three longest go down to 80,
  // 70 and 90 and end in 0 instead of 2.
  CKwFpDl fp = issued(kUsedCar.with("gfdh=" + bytes(17) + "|cpxh=" + bytes(23) + "|zrdclglsmc=" + bytes(53) +
                                    "|jypmdwdh=" + bytes(13) + "|bz=" + bytes(111)));
  const std::string code = "1234567890123456789012";
  fp.setSkm(code);
  EXPECT_EQ(printOf(fp), ox(510, 937, 0, 0, 90, kCourier) + itemsOf({
                                                                {"2021-09-24", 105, 190, 300, 40, 120, kCourier, 0},
                                                                {"031002100107", 160, 260, 600, 40, 120, kCourier, 0},
                                                                {"00012345", 160, 330, 600, 40, 120, kCourier, 0},
                                                                {"DISK", 160, 400, 600, 40, 120, kCourier, 0},
                                                                {code, 1010, 340, 920, 40, 120, kCourier, 2},
                                                                {"买方", 360, 469, 635, 65, 100, "宋体", 2},
                                                                {"B-1", 1395, 469, 540, 65, 110, kCourier, 2},
                                                                {"BA", 360, 547, 1010, 65, 100, "宋体", 2},
                                                                {bytes(17), 1512, 547, 420, 65, 110, kCourier, 2},
                                                                {"卖方", 360, 625, 635, 65, 100, "宋体", 2},
                                                                {"S2", 1395, 625, 540, 65, 110, kCourier, 2},
                                                                {"SA", 360, 703, 1010, 65, 100, "宋体", 2},
                                                                {"ST", 1512, 703, 420, 65, 120, kCourier, 2},
                                                                {"PLATE", 360, 781, 320, 65, 120, kCourier, 2},
                                                                {"REG", 890, 781, 385, 65, 110, kCourier, 2},
                                                                {"TYPE", 1512, 781, 420, 65, 100, "宋体", 2},
                                                                {"FRAME", 360, 859, 320, 65, 110, kCourier, 2},
                                                                {bytes(23), 890, 859, 385, 65, 80, "宋体", 0},
                                                                {bytes(53), 1512, 859, 420, 65, 70, "宋体", 0},
                                                                {"壹佰圆整", 460, 937, 910, 65, 100, "宋体", 2},
                                                                {"100.00", 1602, 937, 330, 65, 120, kCourier, 2},
                                                                {"DN", 360, 1015, 1570, 65, 100, "宋体", 2},
                                                                {"DA", 360, 1093, 830, 65, 100, "宋体", 2},
                                                                {"DI", 1395, 1093, 540, 65, 110, kCourier, 2},
                                                                {"DB", 360, 1171, 1130, 65, 100, "宋体", 2},
                                                                {bytes(13), 1630, 1171, 300, 65, 100, kCourier, 2},
                                                                {"MN", 360, 1249, 590, 130, 100, "宋体", 2},
                                                                {"MA", 1150, 1327, 780, 65, 100, "宋体", 2},
                                                                {"MI", 1150, 1249, 780, 65, 110, kCourier, 2},
                                                                {"MB", 360, 1405, 1130, 65, 100, "宋体", 2},
                                                                {"MT", 1630, 1405, 300, 65, 110, kCourier, 2},
                                                                {bytes(111), 130, 1483, 1790, 65, 90, "宋体", 0},
                                                                {"D", 1395, 1561, 470, 65, 100, "宋体", 2},
                                                            }));
}

TEST(UsedCarPrint, ShrinksAndThenWrapsLongTexts) {
  // The two lengths lie on either side of a limit. A name of 38 bytes is set at 90 and still has 2
  // as its last value; one of 39 bytes keeps the 90 but has 0.
  CKwFpDl blue = issued(kUsedCar.with("gfmc=" + bytes(38) + "|xfmc=" + bytes(39)));
  const std::string layout = printOf(blue);
  EXPECT_EQ(printedTexts(layout),
            "2021-09-24|031002100107|00012345|DISK|" + blue.getsKm() + "|" + bytes(38) + "|B-1|BA|BT|" + bytes(39) +
                "|S2|SA|ST|PLATE|REG|TYPE|FRAME|BRAND|OFFICE|壹佰圆整|100.00|DN|DA|DI|DB|DT|MN|MA|MI|MB|MT||D|");
  EXPECT_TRUE(layout.starts_with("<OX x=\"510\" y=\"937\""));
  EXPECT_TRUE(has(layout, item(bytes(38), 360, 469, 635, 65, 90, "宋体", 2)));
  EXPECT_TRUE(has(layout, item(bytes(39), 360, 625, 635, 65, 90, "宋体", 0)));
  EXPECT_TRUE(has(layout, item("", 130, 1483, 1790, 65, 100, "宋体", 2)));

  CKwFpDl red = issued(kUsedCar.asRed());
  EXPECT_TRUE(printOf(red).starts_with("<Item"));
  EXPECT_TRUE(has(printedTexts(printOf(red)), "|负数：壹佰圆整|-100.00|"));
  // A red invoice sets its remark at 80 even when it is empty, where a blue one has 100.
  EXPECT_TRUE(has(printOf(red), item("", 130, 1483, 1790, 65, 80)));
}

}  // namespace
}  // namespace kwfp::test
