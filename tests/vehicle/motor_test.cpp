/*
 * Runs invoices of type 005 through a facade and pins what comes out at each stage. A sample input
 * with a few fields changed is parsed and checked, and the checked invoice is written as a disk
 * record, which motorRecord spells out by hand. The same record, framed as the disk's answer, is
 * read back and feeds the sign text, the QR text and the print layout. The last tests cover the
 * XML exchanged about a sale and about the original of a red invoice, where the result depends on
 * the order of the calls made on one facade.
 */
#include "support/expect.h"

namespace kwfp::test {
namespace {

using enum Error;

// The sample has a total of 113.00 at 13%, so a net price of 100.00 and a tax of 13.00. The tests
// below spell out its texts, such as CERT and BRAND, so a change to the sample breaks many of them
// together.
const Input kMotor("005");
// At rate 0 the net price equals the total, so bhsj becomes 113 and the tax 0. The closing "|"
// lets a caller append more fields, as PrintsVariants does.
const std::string kUntaxedCar = "zzssl=0|zzsse=0|bhsj=113|";

TEST(MotorCheck, OnItsFields) {
  // A row lists changes to the sample as name=value, separated by "|", and the error that the
  // check must give. Neighbouring rows show how far the check gets: pybs=2 alone fails on the
  // buyer's ID, and with ghfsbh=ID added it fails on the sample flag. The last row breaks both
  // cjhm and dh and so fixes that the frame number is judged before the phone.
  expectChecks(kMotor, {
                           {"kplx=2", BadKind},
                           {"ykprq=20210901", OriginalOnBlueInvoice},
                           {"kplx=1|ykprq=2021091", BadOriginalDate},
                           {"sfzhm=", BadIdentityNumber},
                           {"sfzhm=1", None},
                           {"pybs=1|sfzhm=|ghfsbh=ID", None},
                           {"pybs=2", BadBuyerId},
                           {"pybs=2|ghfsbh=ID", BadSampleFlag},
                           {"zzssl=0.015|zzstsgl=按5%简易征收减按1.5%计征", PolicyNotAllowed},
                           {kUntaxedCar, NoZeroRateMark},
                           {"spbm=" + kPens, NotVehicleCode},
                           {"yhzcbs=1", PolicyFieldsDisagree},
                           // A frame number is whole characters: its record could not give back half of one.
                           {"cjhm=作A", None},
                           {"cjhm=\x81", BadFrameNumber},
                           {"cjhm=ABC\x81", BadFrameNumber},
                           {"cjhm=FRAME00000000000\x81", BadFrameNumber},
                           {"cjhm=FRAME00000000000\x81!", BadFrameNumber},
                           {"cjhm=\x80XYZ", BadFrameNumber},
                           {"cjhm=A\x81\x7f", None},  // a second byte is any from 0x40, though GBK has none at 0x7F
                           {"cjhm=ABC\x81 |dh=" + bytes(41, '1'), BadFrameNumber},
                       });
  // The 23 allowed for cjhm is more than the 17 bytes that the record's fixed field holds. A frame
  // number of 18 to 23 bytes therefore needs the record's extra text field, which motorRecord
  // takes as frameField.
  expectLimits(kMotor, {{"ghdwmc", 72, BadBuyerName},
                        {"scqymc", 80, BadManufacturer},
                        {"cllx", 40, BadVehicleType},
                        {"cpxh", 80, BadBrandAndModel},
                        {"cd", 32, BadOrigin},
                        {"hgzh", 50, BadCertificateNumber},
                        {"jkzmsh", 36, BadImportCertificate},
                        {"sjdh", 32, BadInspectionNumber},
                        {"fdjhm", 60, BadEngineNumber},
                        {"cjhm", 23, BadFrameNumber},
                        {"dh", 40, BadPhone},
                        {"zh", 40, BadAccount},
                        {"dz", 80, BadAddress},
                        {"khyh", 80, BadBank},
                        {"dw", 10, BadVehicleUnit},
                        {"xcrs", 10, BadPassengerLimit},
                        {"kpr", 10, BadDrawer},
                        {"bz", 200, BadRemark},
                        {"wspzhm", 32, BadTaxReceiptNumber},
                        {"sfzhm", 22, BadIdentityNumber}});
}

TEST(MotorCheck, ComparesPriceAndTaxByValue) {
  // The sign is forgiven on the total only: -100 still agrees with a positive net price, but a net
  // price of -88.5 is refused. A total of 100.001 is refused although it rounds to 100.00.
  expectChecks(kMotor.with("jshj=100|bhsj=88.5|zzsse=11.500"), {
                                                                   {"", None},
                                                                   {"bhsj=|zzsse=", None},
                                                                   {"jshj=-100", None},
                                                                   {"bhsj=8.5", NetPriceMismatch, "88.50"},
                                                                   {"bhsj=-88.5", NetPriceMismatch, "88.50"},
                                                                   {"zzsse=1.5", VehicleTaxMismatch, "11.50"},
                                                                   {"jshj=100.001", VehicleTotalMismatch, "100.00"},
                                                               });
}

// The record of the sample invoice, in the form of that version.
std::string motorRecord(const std::string& version, const std::string& frameField = "", const std::string& form = "0") {
  const std::string seller = padded("SELLER000000001");
  // Amounts are hexadecimal counts of hundredths: 2c24 is 11300 for 113.00, 2710 is 10000 for the
  // net 100.00, 514 is 1300 for the tax, and the rate 0d is 13 percent. Versions have four digits,
  // so comparing them as strings orders them correctly. Later versions only append: CARD comes
  // with 9913, kCars with 9914 and ten more fields with 9916.
  return kToday +
         "000000002c24"
         "000000002c24" +
         zeros(60) +
         "000000002710"
         "013101040000" +
         seller + seller + seller + frameMiddle() +
         "031002100107"
         "00012345" +
         zeros(20) + hexOf(padded("ID", 22)) +
         "0000002c24"
         "0000000514"
         "0d"
         "FRAME000000000001" +
         form + "01" + version + "0399" +
         fieldsOf({frameField, "DISK", "买方", "MAKER", "TYPE", "BRAND", "ORIGIN", "CERT", "", "",  "", "卖方",
                   "TEL",      "ACC",  "ADDR", "BANK",  "卖方", "TAX",   "",       "5",    "", "D", "1"}) +
         (version != "9912" ? fieldsOf({"CARD", ""}) : "") +
         (version >= "9914" ? fieldsOf({"33.0", kCars, "", "0", "", ""}) : "") +
         (version >= "9916" ? fieldsOf({"", "", "0", "", "", "0", "", "", "", ""}) : "");
}

// The 190 bytes of k behind the body are the code that comes with the answer. They return in the
// sign text after the date, and in print as five lines of 38.
CKwFpDl fromRecord(const std::string& body) {
  CKwFpDl fp = newFacade("005");
  must(fp, fp.parseSkpFp(framed(body + bytes(190, 'k')).c_str()));
  return fp;
}

// Version 9912 has no CARD field, so the ID of the fixed part is read as sfzhm; from 9913 on CARD
// is sfzhm and the ID becomes ghfsbh. All four records are read with the form digit 1, but only
// 9914 turns it into pybs 1.
TEST(MotorRecord, IsWrittenInTheLatestVersionAndReadInAll) {
  // The sample has no ghfsbh, while motorRecord puts ID into the fixed part, so the two agree only
  // with this change.
  CKwFpDl source = checked(kMotor.with("ghfsbh=ID"));
  EXPECT_EQ(recordOf(source), motorRecord("9916"));
  for (const auto& [version, expected] : {std::pair<std::string, Texts>{"9912", {"ID", "", "0", ""}},
                                          {"9913", {"CARD", "ID", "0", ""}},
                                          {"9914", {"CARD", "ID", "1", kCars}},
                                          {"9916", {"CARD", "ID", "0", kCars}}}) {
    CKwFpDl fp = fromRecord(motorRecord(version, "", "1"));
    EXPECT_EQ((Texts{valueOf(fp, "sfzhm"), valueOf(fp, "ghfsbh"), valueOf(fp, "pybs"), valueOf(fp, "spbm")}), expected);
  }
}

// A frame number of up to 17 bytes fits the fixed field and leaves the text field empty. A longer
// one is stored twice over: its first 17 bytes in the fixed field and the whole number in the text
// field.
TEST(MotorRecord, GivesTheFrameNumberBackOnce) {
  struct Case {
    std::string number;
    std::string alone;  // what the fixed field gives when the disk answers without the rest
  };
  // The third number's 17th byte begins a character, which the fixed field keeps as it stands.
  for (const auto& [number, alone] : {Case{"ABC123", "ABC123"},
                                      {"FRAME000000000001-23456", "FRAME000000000001"},
                                      {"FRAME00000000000作", "FRAME00000000000"}}) {
    const std::string rest = number.size() > 17 ? number.substr(17) : "";
    const auto recordWith = [&](const std::string& longField) {
      return replaced(motorRecord("9916", longField), "FRAME000000000001", padded(number, 17));
    };
    CKwFpDl source = checked(kMotor.with("ghfsbh=ID|cjhm=" + number));
    EXPECT_EQ(recordOf(source), recordWith(rest.empty() ? "" : number));
    // The disk may answer with the whole number, which must not be appended to the fixed part;
    // with the rest alone, such as -23456, which must be; or with nothing. For ABC123 the rest is
    // empty, so the last two cases are the same.
    for (const auto& [answered, expected] : {std::pair{number, number}, {rest, number}, {std::string(), alone}}) {
      CKwFpDl fp = fromRecord(recordWith(answered));
      EXPECT_EQ(valueOf(fp, "cjhm"), expected) << answered;
    }
  }
}

TEST(MotorRecord, DropsAHalfCharacterOnlyWhereTheFixedFieldIsFullAndAlone) {
  struct Case {
    std::string fixed;
    std::string answered;
    std::string expected;
  };
  // The fourth text is 16 bytes and 0x81, which fills all 17, so the last byte may be half of a
  // character that was cut and is dropped. With one zero fewer the field is not full, nothing was
  // cut, and 0x81 stays. When 0x40 is answered, the two halves join into one character and both
  // are kept.
  for (const auto& [fixed, answered, expected] : {Case{"ABC\x81", "", "ABC\x81"},
                                                  {"\x81", "", "\x81"},
                                                  {"FRAME0000000000\x81", "", "FRAME0000000000\x81"},
                                                  {"FRAME00000000000\x81", "", "FRAME00000000000"},
                                                  {"FRAME00000000000\x81", "\x40", "FRAME00000000000\x81\x40"}}) {
    CKwFpDl fp = fromRecord(replaced(motorRecord("9916", answered), "FRAME000000000001", padded(fixed, 17)));
    EXPECT_EQ(valueOf(fp, "cjhm"), expected) << fixed;
  }
}

TEST(MotorRecord, RefusesWhatItWouldFalsify) {
  // In these cases bhsj and zzsse are emptied so that the check does not compare them with the
  // changed values. The invoice then passes the check, and it is the writing of the record that
  // refuses it.
  expectUnfit(checked(kMotor.with("jshj=-113|bhsj=|zzsse=")), "jshj");
  // The record holds the rate as whole percent, 0d for 13, so 1.5 percent has no form there.
  expectUnfit(checked(kMotor.asRed().with("zzssl=0.015|bhsj=|zzsse=")), "zzssl");
  // This is 1099511627776 hundredths, or 2 to the power of 40. The record's shorter field for the
  // total has ten hexadecimal digits, which end one below that.
  expectUnfit(checked(kMotor.with("jshj=10995116277.76|bhsj=|zzsse=")), "jshj");

  // Numbers given after the check are held to the record's limit only.
  CKwFpDl numbers = checked(kMotor);
  // The check allows jkzmsh 36 bytes and fdjhm 60, but SetJDCxx is called after it. Then 255 bytes
  // still go through and 256 are refused. The blanks around IMPORT are kept as given.
  numbers.SetJDCxx(bytes(256), "");
  expectUnfit(numbers, "jkzmsh");
  CKwFpDl engine = checked(kMotor);
  engine.SetJDCxx(" IMPORT ", bytes(255));
  EXPECT_EQ(valueOf(engine, "jkzmsh"), " IMPORT ");
  issue(engine);
  EXPECT_EQ(valueOf(engine, "fdjhm"), bytes(255));
}

TEST(MotorRecord, FeedsTheStatistics) {
  CKwFpDl source = checked(kMotor);
  CKwFpDl fp = newFacade("005");
  // Two blue answers, one red and one voided red are added up, each with 100.00 net and 13.00 tax.
  // The voided red one counts among the void with its minus and not among the red. Reading for
  // statistics does not load the invoice, so ghdwmc stays empty.
  for (const int kind : {0, 0, 1, 4}) ASSERT_EQ(fp.parseSkpFpTjxx(answerOf(source, kind).c_str()), 0U);
  EXPECT_EQ(statisticsOf(fp), Texts{":13% blue 200/26 red -100/-13 void 0/0 -100/-13"});
  EXPECT_EQ(valueOf(fp, "ghdwmc"), "");
}

TEST(MotorOutput, SignTextQrTextAndPrint) {
  CKwFpDl fp = fromRecord(motorRecord("9916"));
  // The code enters the sign text whole, while the QR text leaves the place before "~" empty. The
  // office code 013101040000 of the record loses its leading zero on the way back.
  EXPECT_EQ(signTextOf(fp),
            "031002100107"
            "00012345" +
                kToday + bytes(190, 'k') +
                "DISK买方CARDIDTYPEBRANDORIGINCERTFRAME000000000001113.00卖方SELLER000000001TELACCADDRBANK"
                "0.1313.00TAX13101040000100.005DN");
  EXPECT_EQ(qrTextOf(fp), "01,03,031002100107,00012345,100.00,20210924,~");
  EXPECT_EQ(valueOf(fp, "swjgdm"), "13101040000");

  const std::string line = bytes(38, 'k') + "|";
  const std::string layout = printOf(fp);
  EXPECT_EQ(printedTexts(layout),
            "|24|-|09|-|2021|031002100107|00012345|DISK|" + line + line + line + line + line +
                "买方|CARD|ID|TYPE|BRAND|ORIGIN|CERT||||FRAME000000000001|壹佰壹拾叁圆整|113.00|卖方|TEL|"
                "SELLER000000001|ACC|ADDR|BANK|13%|13.00|TAX|13101040000|100.00|||5|D|");
  // A blue layout opens with the OX mark, just left of the total in words; a red one starts with
  // its first item, as PrintsVariants shows.
  EXPECT_TRUE(layout.starts_with("<OX x=\"210\" y=\"1035\""));
  EXPECT_TRUE(has(layout, item("买方", 180, 610, 660, 150, 100) + item("CARD", 180, 665, 0, 0, 120, kCourier)));
}

TEST(MotorOutput, PlacesEveryItemOfABlueInvoice) {
  CKwFpDl fp =
      issued(kMotor.with("ghdwmc=" + bytes(37) + "|hgzh=" + bytes(25) + "|cd=" + bytes(19) + "|dz=" + bytes(43)));
  // Five lines of 38 characters are joined into one code, and print cuts it at the same places, 45
  // units apart from y 320. The first line contains angle brackets, which are escaped only after
  // the cut; otherwise the longer escaped text would move the line ends.
  const std::string code[] = {"0123456789+-*/<>0123456789+-*/<>012345", bytes(38, '1'), bytes(38, '2'), bytes(38, '3'),
                              bytes(38, '4')};
  fp.setSkm(code[0] + code[1] + code[2] + code[3] + code[4]);
  // The layout is compared as one string, so the order of the items counts as much as their
  // places. Items without text are written too. The date runs day, month, year, and the 37-byte
  // buyer's name is set at 90 and y 607, where a short one has 100 and y 610.
  EXPECT_EQ(printOf(fp), ox(210, 1035, 0, 0, 120, kCourier) +
                             itemsOf({
                                 {"", 325, 239, 0, 0, 120},
                                 {"24", 280, 234, 0, 0, 120, kCourier},
                                 {"-", 245, 239, 0, 0, 120},
                                 {"09", 195, 234, 0, 0, 120, kCourier},
                                 {"-", 158, 239, 0, 0, 120},
                                 {"2021", 60, 234, 0, 0, 120, kCourier},
                                 {"031002100107", 180, 350, 0, 0, 120, kCourier},
                                 {"00012345", 180, 420, 0, 0, 120, kCourier},
                                 {"DISK", 180, 490, 0, 0, 120, kCourier},
                                 {"0123456789+-*/&lt;&gt;0123456789+-*/&lt;&gt;012345", 890, 320, 0, 0, 120, kCourier},
                                 {code[1], 890, 365, 0, 0, 120, kCourier},
                                 {code[2], 890, 410, 0, 0, 120, kCourier},
                                 {code[3], 890, 455, 0, 0, 120, kCourier},
                                 {code[4], 890, 500, 0, 0, 120, kCourier},
                                 {bytes(37), 180, 607, 660, 150, 90},
                                 {"CARD", 180, 675, 0, 0, 120, kCourier},
                                 {"", 1310, 640, 0, 0, 120, kCourier},
                                 {"TYPE", 180, 745, 400, 150, 100},
                                 {"BRAND", 770, 755, 670, 150, 100},
                                 {bytes(19), 1560, 735, 320, 150, 100},
                                 {bytes(25), 180, 825, 410, 150, 100},
                                 {"", 860, 835, 530, 150, 100},
                                 {"", 1560, 845, 320, 150, 100},
                                 {"", 180, 925, 660, 150, 100},
                                 {"FRAME000000000001", 1280, 930, 0, 0, 120, kCourier},
                                 {"壹佰壹拾叁圆整", 260, 1030, 0, 0, 100},
                                 {"113.00", 1510, 1025, 0, 0, 120, kCourier},
                                 {"卖方", 180, 1110, 1050, 150, 100},
                                 {"TEL", 1330, 1110, 550, 150, 100},
                                 {"SELLER000000001", 180, 1200, 0, 0, 120, kCourier},
                                 {"ACC", 1330, 1210, 550, 150, 100},
                                 {bytes(43), 180, 1285, 750, 150, 100},
                                 {"BANK", 1130, 1295, 750, 150, 100},
                                 {"13%", 180, 1395, 0, 0, 120, kCourier},
                                 {"13.00", 660, 1410, 0, 0, 120, kCourier},
                                 {"TAX", 1215, 1390, 650, 120, 100},
                                 {"13101040000", 1215, 1435, 0, 0, 120, kCourier},
                                 {"100.00", 310, 1518, 0, 0, 120, kCourier},
                                 {"", 890, 1515, 470, 120, 90, kCourier},
                                 {"", 1465, 1515, 100, 120, 100},
                                 {"5", 1745, 1515, 150, 120, 100},
                                 {"D", 860, 1600, 0, 0, 100},
                             }));
}

TEST(MotorOutput, PrintsVariants) {
  // With pybs=1 no card number is printed below the name, and the name stands 30 lower, at y 637
  // instead of 607. The untaxed car shows words for its rate and stars for its tax, and the total
  // in words gets a prefix for the negative amount.
  CKwFpDl red = issued(kMotor.asRed().with(kUntaxedCar + "slbs=1|pybs=1|ghfsbh=ID|ghdwmc=" + bytes(37)));
  const std::string layout = printOf(red);
  EXPECT_TRUE(layout.starts_with("<Item"));
  EXPECT_TRUE(has(layout, item(bytes(37), 180, 637, 660, 150, 90) + item("ID", 1310, 640, 0, 0, 120, kCourier)));
  EXPECT_TRUE(has(layout, item("负数：壹佰壹拾叁圆整", 260, 1020, 0, 0, 100)));
  EXPECT_TRUE(has(printedTexts(layout), "|免税|***|"));

  // The input is parsed but not checked, so pybs=7 reaches the print. It is placed as with 1: y
  // 640 instead of 610.
  CKwFpDl unread = parsed(kMotor.with("pybs=7"));
  EXPECT_TRUE(has(printOf(unread), item("买方", 180, 640, 660, 150, 100)));
}

TEST(MotorBusinessInformation, AsksForConfirmationUnlessTheSellerIsTheMaker) {
  CKwFpDl fp = parsed(kMotor.asRed().with("hgzh=&lt;C"));
  // A qualification is a group of 18 characters: a two-digit type, the first day and the last day.
  // The second group here runs to 20210924, and that day is included: a check on it asks for
  // nothing, while one on 20210925 asks.
  fp.SetLxkzxx(zeros(18) +
                   "01"
                   "20210901" +
                   kToday,
               1);
  fp.Check(kToday);
  EXPECT_EQ(fp.GetJDCCheckywxx(), "");
  fp.Check("20210925");
  // hgzh was given in escaped form and must appear escaped in the request, or the request would
  // not be well-formed XML.
  EXPECT_EQ(fp.GetJDCCheckywxx(),
            "<ywxx><clsbdhcjh>FRAME000000000001</clsbdhcjh><wzhgzbh>&lt;C</wzhgzbh><fpztbz>1</fpztbz>"
            "<lzfpdm>031002000107</lzfpdm><lzfphm>87654321</lzfphm></ywxx>");

  EXPECT_EQ(fp.SetJDCxx("IMPORT", "ENGINE"), 0U);
  // The second call changes nothing: the values that the first one set stay.
  fp.SetJDCxx("other", "other");
  EXPECT_EQ(valueOf(fp, "jkzmsh") + valueOf(fp, "fdjhm"), "IMPORTENGINE");
}

TEST(MotorBusinessInformation, AsksUnlessTheSecondQualificationMakesTheSellerAMaker) {
  const std::string blue =
      "<ywxx><clsbdhcjh>FRAME000000000001</clsbdhcjh><wzhgzbh>CERT</wzhgzbh><fpztbz>0</fpztbz><lzfpdm></lzfpdm>"
      "<lzfphm></lzfphm></ywxx>";
  // The same 18 characters do not count as the first group, as the first case shows. The 18 zeros
  // move them into the second group, which is the one that makes the seller a maker.
  const std::string maker = zeros(18) + "012021010120211231";
  struct Case {
    std::string changes;
    std::string qualification;
    std::string request;
  };
  const Case cases[] = {
      {"", "012021010120211231", blue},
      {"", maker, ""},
      {"yfpdm=031002000107|yfphm=87654321", "", blue},              // fails the check, and names no original
      {"kplx=2", maker, replaced(blue, "<fpztbz>0", "<fpztbz>2")},  // fails before the qualification is read
      {"ghdwmc=", maker, ""},                                       // fails after
  };
  for (const Case& test : cases) {
    CKwFpDl fp = parsed(kMotor.with(test.changes));
    // An empty text stands for a facade on which SetLxkzxx is not called.
    if (!test.qualification.empty()) fp.SetLxkzxx(test.qualification, 1);
    fp.Check(kToday);
    EXPECT_EQ(fp.GetJDCCheckywxx(), test.request) << test.changes << test.qualification;
  }
  // Without any parse or Check a request is still given, with all its elements empty.
  EXPECT_EQ(
      newFacade("005").GetJDCCheckywxx(),
      "<ywxx><clsbdhcjh></clsbdhcjh><wzhgzbh></wzhgzbh><fpztbz></fpztbz><lzfpdm></lzfpdm><lzfphm></lzfphm></ywxx>");
}

TEST(MotorBusinessInformation, CarriesTheOriginalsDetailsBothWays) {
  const std::string details = checked(kMotor.asRed().with("dz=A&amp;B|bhsj=100.00|zzsse=")).GetYfpxxywxx();
  // Some elements are named unlike the input fields: hgzh travels as hgzs, bhsj as cjfy and spbm
  // as ssflbm. Whoever renames one must change the writer and the reader together.
  EXPECT_EQ(
      details,
      "<ywxx><fplxdm>005</fplxdm><fpdm>031002000107</fpdm><fphm>87654321</fphm><kprq>20210901</kprq><fpmx>"
      "<ghdw>买方</ghdw><scqymc>MAKER</scqymc><gfsbh></gfsbh><sfzhm>CARD</sfzhm><xhdwmc></xhdwmc>"
      "<nsrsbh>SELLER000000001</nsrsbh><dz>A&amp;B</dz><dh>TEL</dh><khyh>BANK</khyh><zh>ACC</zh><cpxh>BRAND</cpxh>"
      "<cllx>TYPE</cllx><hgzs>CERT</hgzs><jkzmsh></jkzmsh><cd>ORIGIN</cd><sjdh></sjdh><fdjhm></fdjhm>"
      "<cjhm>FRAME000000000001</cjhm><cjfy>100.00</cjfy><zzssl>0.13</zzssl><zzsse></zzsse><jshj>-113.00</jshj>"
      "<dkdwdm/><dkdwmc/><kpr>D</kpr><dw></dw><xcrs>5</xcrs><fpztbz></fpztbz><swjgdm>013101040000</swjgdm>"
      "<swjgmc>TAX</swjgmc><wspzhm></wspzhm><lslbz></lslbz><ssflbm>1090305010100000000</ssflbm><qyzbm></qyzbm>"
      "<yhzcbz>0</yhzcbz><zzstsgl></zzstsgl><pybb>0</pybb></fpmx></ywxx>");
  EXPECT_TRUE(checked(kMotor).GetYfpxxywxx().ends_with("</kprq></ywxx>"));

  CKwFpDl fp = newFacade("005");
  EXPECT_EQ(fp.SetJDCHzFpxx(details), 0U);
  Texts read;
  for (const char* tag : {"dz", "hgzh", "bhsj", "zzsse", "jshj", "spbm", "yhzcbs"}) read.push_back(valueOf(fp, tag));
  // A minus is put before the 100.00 of cjfy, while jshj already has one and gets no second. The 0
  // of yhzcbz is not read into yhzcbs.
  EXPECT_EQ(read, (Texts{"A&amp;B", "CERT", "-100.00", "", "-113.00", kCars, ""}));
}

TEST(MotorBusinessInformation, ReadsTheDetailsInTheirOrder) {
  struct Case {
    std::string details;
    Texts read;  // dz, bhsj, jshj
  };
  // The minus is added to the text and not to a number, so 7 becomes -7 and even 0 becomes -0,
  // while an empty amount stays empty. Blanks around D are removed.
  const Case cases[] = {
      {"<ywxx><fpmx><dz> D </dz><cjfy>-6</cjfy><jshj>7</jshj></fpmx></ywxx>", {"D", "-6", "-7"}},
      {"<ywxx><fpmx><cjfy></cjfy><jshj>0</jshj></fpmx></ywxx>", {"", "", "-0"}},
      // Each element is sought after the one found last: "jshj" stands before "cjfy" and is passed over.
      {"<ywxx><fpmx><jshj>5</jshj><dz>D</dz><cjfy>6</cjfy></fpmx></ywxx>", {"D", "-6", ""}},
      {"<ywxx><fpmx><cjfy>6</cjfy><dz>D</dz></fpmx></ywxx>", {"D", "", ""}},
      {"<fpmx><dz>D</dz></fpmx>", {"D", "", ""}},
      {"<ywxx><dz>D</dz></ywxx>", {"D", "", ""}},
      {"no details", {"", "", ""}},
  };
  for (const Case& test : cases) {
    CKwFpDl fp = newFacade("005");
    // The call returns 0 even for a text without any element, so its result does not tell whether
    // something was read.
    EXPECT_EQ(fp.SetJDCHzFpxx(test.details), 0U);
    EXPECT_EQ((Texts{valueOf(fp, "dz"), valueOf(fp, "bhsj"), valueOf(fp, "jshj")}), test.read) << test.details;
  }
}

TEST(MotorBusinessInformation, DescribesOnlyARedOriginal) {
  // Only the low seven bits of the state count: 0x81 & 0x7F is 1, a red invoice. State 4, a voided
  // red one, gets no details.
  for (const int state : {1, 4, 0x81}) {
    CKwFpDl fp = checked(kMotor.asRed());
    must(fp, fp.parseSkpFp(answerOf(fp, state).c_str()));
    EXPECT_EQ(fp.GetYfpxxywxx().find("<fpmx>") != std::string::npos, (state & 0x7F) == 1) << state;
  }
  // The kind is the one that the last check found.
  CKwFpDl fp = checked(kMotor.asRed());
  // DisPose and the parse of a blue input leave the kind of the red invoice in force, so the
  // details are still written until Check runs again.
  fp.DisPose();
  must(fp, parse(fp, kMotor.xml()));
  EXPECT_TRUE(fp.GetYfpxxywxx().ends_with("</fpmx></ywxx>"));
  must(fp, fp.Check(kToday));
  EXPECT_TRUE(fp.GetYfpxxywxx().ends_with("</kprq></ywxx>"));
}

}  // namespace
}  // namespace kwfp::test
