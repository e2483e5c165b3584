/*
 * Holds the text form of the disk's VAT records in both directions. A checked invoice is written
 * out and compared with a record built by hand, and such records, framed as an answer of the disk,
 * are read into a fresh object. The statistics reading adds up over several calls on one object,
 * so those tests compare sums at the end. The remaining tests feed stored and input XML to the
 * same kind of object and compare the result XML, the text to be signed and the QR text.
 */
#include "support/expect.h"

namespace kwfp::test {
namespace {

// The record of the sample special invoice, in the form of that version.
std::string specialRecord(const std::string& version) {
  // Versions are four digits each, so comparing them as text orders them as numbers. From 9914 the
  // head has one more field and each goods line five more; 9915 adds one field to the head, and
  // 9916 ten after that.
  const bool codes = version >= "9914";
  // Amounts are hundredths in hexadecimal, twelve digits wide: 2710 is 10000, which is 100.00, and
  // 0514 is 1300, the tax of 13.00. Near the end, 0001 counts the goods lines, 0000 the entries of
  // the goods list and the last 0001 the sums per rate.
  return kToday +
         "000000002710"
         "000000002710" +
         zeros(60) +
         "000000000514"
         "013101040000" +
         padded("SELLER000000001") + padded("BUYER0000000002") + padded("SELLER000000001") + frameMiddle() +
         "3100211130"
         "00012345" +
         zeros(18) + "0001" + version + "0399" +
         fieldsOf({"",       "", "", "DISK", "买方", "BA", "BB", "卖方", "SA", "SB", "",      "0.13",
                   "113.00", "", "", "卖方", "TAX",  "",   "D",  "R",    "P",  "0",  "202109"}) +
         (codes ? fieldsOf({"33.0"}) : "") + (version >= "9915" ? fieldsOf({"0"}) : "") +
         (version >= "9916" ? fieldsOf({"", "", "", "", "", "0", "", "", "", ""}) : "") + "0001" +
         fieldsOf({"1", "0", "100.00", "0.13", "13.00", "*文具*笔", "", "M", "支", "2", "50", "0"}) +
         (codes ? fieldsOf({kPens, "", "0", "", ""}) : "") +
         "0000"
         "0001" +
         fieldsOf({"0.13", "100.00", "13.00"});
}

const std::string kSkm = bytes(112, '1');
const std::string kJym = "01229782938247303441";  // of that code

TEST(VatRecord, IsWrittenInTheLatestVersion) {
  CKwFpDl fp = checked(Input("004"));
  // 9916 is the one form that is written for this type; the older forms matter for reading.
  EXPECT_EQ(recordOf(fp), specialRecord("9916"));
}

// The record is written from what the invoice holds, whatever the check said of it, or whether it ran.
TEST(VatRecord, IsWrittenForAnInvoiceThatTheCheckRefused) {
  CKwFpDl refused = parsed(Input("004").with("1.se=99.00"));
  EXPECT_TRUE(gave(refused, refused.Check(kToday), Error::LineAmountsDisagree, "_FyxmN1"));
  EXPECT_TRUE(has(recordOf(refused), fieldsOf({"1", "0", "100.00", "0.13", "99.00"})));
  CKwFpDl unchecked = parsed(Input("004"));
  // The name is still the bare 笔 here. The *文具* in front of it in the full record is put there by
  // Check, so a record written without a check lacks it.
  EXPECT_TRUE(has(recordOf(unchecked), fieldsOf({"1", "0", "100.00", "0.13", "13.00", "笔"})));
}

TEST(VatRecord, IsReadInEveryVersion) {
  for (const std::string version : {"9912", "9914", "9915", "9916"}) {
    CKwFpDl fp = newFacade("004");
    const std::string answer = framed(specialRecord(version) + kSkm);
    ASSERT_EQ(fp.parseSkpFp(answer.c_str()), 0U) << version;
    EXPECT_EQ(valueOf(fp, "spbm"), version >= "9914" ? kPens : "");
    EXPECT_EQ(valueOf(fp, "hsslbs"), version >= "9915" ? "0" : "");
    // The last part adds nothing to the text: a special invoice has no check code, so getJym is
    // empty.
    EXPECT_EQ(valueOf(fp, "spmc") + fp.getsKm() + fp.getJym(), "*文具*笔" + kSkm);
    EXPECT_EQ(fp.parseSkpFpTjxx(answer.c_str()), 0U);
    // Both readings ran on this object, yet 100/13 is counted once, so parseSkpFp leaves the
    // statistics alone. After "void" the first pair is for blue invoices and the second for red
    // ones.
    EXPECT_EQ(statisticsOf(fp), Texts{"0:13% blue 100/13 red 0/0 void 0/0 0/0"});
  }
}

TEST(VatRecord, GivesBackTheSignsAndLeavesOutWhatIsNotNamed) {
  CKwFpDl red = checked(Input("007").asRed().with("1.sl=0|1.se=0|1.slbs=3|ghdwsbh=" + zeros(15)));
  CKwFpDl fp = newFacade("007");
  // The 1 given to answerOf is the state in the frame, and it marks the invoice as red.
  ASSERT_EQ(fp.parseSkpFp(answerOf(red, 1).c_str()), 0U);
  // The minus goes on the amount and the total, but a tax of zero stays a plain 0, unlike in a
  // freight invoice, which gives -0.
  EXPECT_EQ(valueOf(fp, "hjje") + " " + valueOf(fp, "hjse") + " " + valueOf(fp, "jshj"), "-100.00 0 -100.00");
  // A buyer number of fifteen zeros stands for none and comes back empty. The void date is empty
  // too, since this invoice is not voided.
  EXPECT_EQ(valueOf(fp, "ghdwsbh") + valueOf(fp, "zfrq"), "");

  CKwFpDl oil = checked(Input("007").with("tspz=08|1.dw=升|1.spbm=" + kPetrol + "|2.spsl=3|2.dj="));
  ASSERT_EQ(fp.parseSkpFp(answerOf(oil, 0).c_str()), 0U);
  EXPECT_EQ(litresOf(fp), Texts{kPetrol + " 5"});
}

TEST(VatRecord, StatisticsKnowARateByItsPercent) {
  CKwFpDl twoRates = checked(Input("007").with("1.sl=0.09|1.se=9.00|2.sl=0.03|2.se=3.00"));
  // In a goods line the amount stands before the rate, so this run of fields is found in the sums
  // per rate alone. It turns the 3% sum into a second 9% sum spelled 0.090, and the two must meet
  // under one rate: 100 + 100 and 9 + 9 give 200/18.
  const std::string body =
      replaced(recordOf(twoRates), fieldsOf({"0.03", "100.00", "3.00"}), fieldsOf({"0.090", "100.00", "9.00"}));
  // The tax is taken after the deduction, (100 - 40) x 0.13 = 7.80, while the statistics keep the
  // full amount of 100.
  CKwFpDl deduction = checked(Input("007").with("hsslbs=2|1.kcje=40.00|1.se=7.80"));
  CKwFpDl fp = newFacade("007");
  ASSERT_EQ(fp.parseSkpFpTjxx(framed(body + kSkm).c_str()), 0U);
  ASSERT_EQ(fp.parseSkpFpTjxx(answerOf(deduction, 0).c_str()), 0U);
  EXPECT_EQ(statisticsOf(fp),
            (Texts{"0:9% blue 200/18 red 0/0 void 0/0 0/0", "0:13% blue 100/7.8 red 0/0 void 0/0 0/0"}));
}

// The disk gives its records in one text. Its end reads as a damaged record would, so the loop stops by the offset.
// A red invoice's record keeps its sums per rate with their minus, and so do its statistics.
TEST(VatRecord, StatisticsStepThroughTheRecordsOfOneText) {
  CKwFpDl nine = checked(Input("007").with("1.sl=0.09|1.se=9.00"));
  CKwFpDl red = checked(Input("007").asRed());
  // The second argument is the state of each record. The blue invoice comes with 0, 3 and 2, but
  // its 100/9 shows up once as blue and once as void, so one of the three adds nothing.
  const std::string text =
      answerOf(nine, 0) + answerOf(red, 1) + answerOf(nine, 3) + answerOf(red, 4) + answerOf(nine, 2);
  CKwFpDl fp = newFacade("007");
  int records = 0;
  std::size_t at = 0;
  // getSkpFpLen tells the length of the record just read, so the step must come after the parse.
  for (; at < text.size(); at += fp.getSkpFpLen(), ++records) ASSERT_EQ(fp.parseSkpFpTjxx(text.c_str() + at), 0U);
  EXPECT_EQ(records, 5);
  EXPECT_EQ(at, text.size());
  // The offset now equals the size, so the pointer stands on the closing null and the parser gets
  // an empty text. The refusal must leave the sums below as they were.
  EXPECT_TRUE(gave(fp, fp.parseSkpFpTjxx(text.c_str() + at), Error::BadRecord));
  EXPECT_EQ(statisticsOf(fp),
            (Texts{"0:9% blue 100/9 red 0/0 void 100/9 0/0", "0:13% blue 0/0 red -100/-13 void 0/0 -100/-13"}));
}

// A red invoice of the one summary line is held to its own totals alone, and its record has no sums per rate to add.
TEST(VatRecord, ARedSummaryLinePassesOtherTotalsAndAddsNoStatistics) {
  for (const char* type : {"004", "007", "026"}) {
    // The line says -300.00 and -31.00 against totals of -100.00 and -13.00. The totals agree
    // among themselves, as they make -113.00.
    CKwFpDl red =
        checked(Input(type).asRed().with("zhsl=99.01|1.spmc=（详见销货清单）|1.sl=|1.spsl=|1.dj=|1.je=-300.00|"
                                         "1.se=-31.00|hjje=-100.00|hjse=-13.00|jshj=-113.00"));
    CKwFpDl fp = newFacade(type);
    ASSERT_EQ(fp.parseSkpFpTjxx(answerOf(red, 1).c_str()), 0U) << type;
    EXPECT_EQ(statisticsOf(fp), Texts{}) << type;
  }
}

TEST(VatRecord, NeedsItsWidthsAndSoundCounts) {
  CKwFpDl fp = checked(Input("004"));
  // Sets the count of the goods list to FFFF, 65535, with no such entries behind it. The 0.13
  // field is part of the search because 00000001 alone also occurs earlier, where zeros run into
  // the 0001 before the version.
  const std::string hugeList = replaced(specialRecord("9916"), "00000001" + fieldsOf({"0.13"}), "FFFF0001");
  EXPECT_TRUE(gave(fp, fp.parseSkpFp(framed(hugeList + kSkm).c_str()), Error::BadRecord));
  // The refused count must not leave thousands of empty entries in the object.
  EXPECT_TRUE(has(xmlOf(fp), "<qdxm count=\"0\"/>"));

  fp.setFpdmhmLen(10, -1);
  expectUnfit(fp, "fphm");
  // An empty text would otherwise be a bad record, so this error shows that the widths are tested
  // before the text is looked at. With both widths unset, the code's is reported first.
  EXPECT_TRUE(gave(fp, fp.parseSkpFp(""), Error::RecordNumberLengthUnset));
  fp.setFpdmhmLen(-1, -1);
  expectUnfit(fp, "fpdm");
  EXPECT_TRUE(gave(fp, fp.parseSkpFpTjxx(""), Error::RecordCodeLengthUnset));

  // Nine lines pass the check of type 026 but are refused when read as type 007, and the object
  // can't be written afterwards either.
  CKwFpDl nineLines = checked(Input("026").withLines(9));
  CKwFpDl paper = newFacade("007");
  EXPECT_TRUE(gave(paper, paper.parseSkpFp(answerOf(nineLines, 0).c_str()), Error::BadRecord));
  expectUnfit(paper, "fyxm");
}

TEST(VatRecord, CarriesTheVoidStampAndAWholeGoodsList) {
  CKwFpDl fp = parsed(Input("007").asList().with("kplx=3|2000.spmc=last"));
  fp.setZfxx("20210930", "张");
  ASSERT_EQ(fp.Check(kToday), 0U);
  // The time of issue stands at 176, after 8 characters of date, 108 of amounts, zeros and codes,
  // and three padded numbers of 40 hex digits less their binary half, 20 each; its six digits put
  // the void stamp at 182. The 54 are 8 of date, 6 of time and a name of 20 bytes in hexadecimal.
  // setZfxx gets no time, so the time of issue fills in.
  EXPECT_EQ(recordOf(fp).substr(182, 54), "20210930113758" + hexOf(padded("张")));
  issue(fp);
  // The summary line is the name at index 0, so the 2000 list entries run from 1 to 2000. At
  // 100.00 each they make 200000.00.
  EXPECT_EQ(valuesOf(xmlOf(fp), "spmc").at(2000), "*文具*last");
  EXPECT_EQ(fp.getHjje(), "200000.00");
}

// The disk keeps the void date, the void time and who voided; the stored invoice has no place for the time.
TEST(VatRecord, ReadsAVoidedInvoiceAndWritesItBackWithItsTimeOfIssue) {
  CKwFpDl blue = checked(Input("007"));
  // The frame's byte holds two things: 0x80 is the upload mark, read back as scbz 1, and the low
  // part is the state, 3.
  std::string answer = answerOf(blue, 0x83);
  const std::string voidPerson = hexOf(padded("张三"));
  // The frame puts 14 characters before the record, so the void stamp found at 182 in a bare
  // record is at 196 here.
  answer.replace(196, 54, "20210930150102" + voidPerson);
  CKwFpDl fp = newFacade("007");
  ASSERT_EQ(fp.parseSkpFp(answer.c_str()), 0U);
  EXPECT_EQ(valueOf(fp, "fpzt") + valueOf(fp, "scbz") + " " + valueOf(fp, "kpsj") + " " + valueOf(fp, "zfrq") + " " +
                valueOf(fp, "zfr"),
            "31 113758 20210930 张三");

  CKwFpDl back = newFacade("007");
  must(back, parseStored(back, storedXmlOf(fp)));
  back.SetFpsjxrFlag();
  // After SetFpsjxrFlag the record starts 14 characters later, which moves the time of issue from
  // 176 to 190. The void time 150102 is gone and 113758 stands in its place.
  EXPECT_EQ(recordOf(back).substr(190, 60), "11375820210930113758" + voidPerson);
}

TEST(VatRecord, BringsAnOrdinaryInvoicesCodesToTheDisksWidth) {
  for (const int width : {12, 10}) {
    CKwFpDl fp = checked(Input("007").asRed().with("yfpdm=3100201130"));
    fp.setFpdmhm("003100211130", "00012345");
    fp.setFpdmhmLen(width, 8);
    const std::string record = recordOf(fp);
    // At width 12 both codes get two leading zeros, at width 10 none, although one was set with
    // twelve digits and the other given with ten.
    EXPECT_TRUE(has(record, zeros(width - 10) +
                                "3100211130"
                                "00012345" +
                                zeros(width - 10) +
                                "3100201130"
                                "87654321"
                                "0001"));
    EXPECT_EQ(valueOf(fp, "fpdm") + valueOf(fp, "yfpdm"),
              "3100211130"
              "3100201130");
    // Writing again must not widen or cut the codes a second time.
    EXPECT_EQ(recordOf(fp), record);
  }
}

TEST(VatRecord, GivesAnElectronicInvoiceAnExtractionCode) {
  for (const std::string type : {"026", "007"}) {
    CKwFpDl fp = checked(Input(type));
    fp.SetPTXX("01", "M");
    CKwFpDl reader = newFacade(type);
    reader.parseSkpFp(answerOf(fp, 0).c_str());
    // The reader was never given SetPTXX, so both its code and the M come from the record. Type
    // 007 ignores the call and keeps both empty.
    EXPECT_EQ(fp.GetTQM().size(), type == "026" ? 8U : 0U);
    EXPECT_EQ(reader.GetTQM(), fp.GetTQM());
    EXPECT_EQ(valueOf(reader, "ptxh"), type == "026" ? "M" : "");
  }
}

TEST(VatInvoiceData, FillsTheRecordedFieldsAndTakesTheKindFromTheState) {
  for (const std::string type : {"007", "026"}) {
    const std::string widened = type == "007" ? "00" : "";
    CKwFpDl fp = newFacade(type);
    ASSERT_EQ(parseStored(fp,
                          "<fp><fpsj><fpdm>3100211130</fpdm><fpzt>1</fpzt><tspz>08</tspz><hjje>-7.00</hjje>"
                          "<yfpdm>3100201130</yfpdm></fpsj></fp>"),
              0U);
    EXPECT_EQ(fp.getFpdm(), widened + "3100211130") << type;
    EXPECT_TRUE(has(fp.GetYfpxxywxx(), "<fpdm>" + widened + "3100201130</fpdm>")) << type;
    // Three values in one text: kind 1, taken from fpzt, then 08, then -7.00.
    EXPECT_EQ(fp.getsKplx() + fp.GetTspz() + fp.getHjje(), "108-7.00") << type;
    EXPECT_EQ(fp.getKplx(), 1);
    EXPECT_FALSE(fp.isCpy()) << "only input XML names a refined-oil invoice";

    // The input XML sets the kind to blue, but the empty fpsj that follows brings back 1 from the
    // fpzt still held.
    parse(fp, "<fp><kplx>0</kplx></fp>");
    parseStored(fp, "<fp><fpsj/></fp>");
    EXPECT_EQ(fp.getsKplx(), "1") << "the kind follows the state that was last read";
  }
}

TEST(VatInputXml, TakesTheNoticeOnlyForAKindOtherThanBlue) {
  // One object through several inputs: an absent element keeps what the one before left.
  const std::pair<const char*, const char*> steps[] = {
      {"<kplx>1</kplx><tzdbh> N9 </tzdbh>", "N9"},
      {"<kplx>0</kplx><tzdbh>N8</tzdbh>", ""},
      {"<kplx>1</kplx>", ""},
      {"<tzdbh>N7</tzdbh>", "N7"},
  };
  CKwFpDl fp = newFacade("004");
  // The first step trims the blanks around N9. The second clears the notice rather than hiding it,
  // as the third finds nothing although the kind is 1 again. The fourth names no kind, so the 1 of
  // the third still holds and N7 is taken.
  for (const auto& [elements, notice] : steps) {
    ASSERT_EQ(parse(fp, std::string("<fp>") + elements + "</fp>"), 0U);
    EXPECT_EQ(valueOf(fp, "tzdbh"), notice) << elements;
  }
  CKwFpDl fresh = newFacade("004");
  parse(fresh, "<fp><tzdbh>N6</tzdbh></fp>");
  EXPECT_EQ(valueOf(fresh, "tzdbh"), "N6") << "a kind never given is not blue";
}

TEST(VatInputXml, FillsTheLinesThatItsGroupsName) {
  CKwFpDl fp = newFacade("007");
  ASSERT_EQ(parse(fp,
                  "<fp><fyxm count='3'><group xh='2'><spmc>A</spmc><dw>U</dw></group>"
                  "<group xh='2'><spmc>B</spmc></group></fyxm></fp>"),
            0U);
  const std::string xml = xmlOf(fp);
  EXPECT_EQ(valuesOf(xml, "spmc"), (std::vector<std::string>{"", "B", ""}));
  EXPECT_EQ(valuesOf(xml, "dw"), (std::vector<std::string>{"", "U", ""}));
}

TEST(VatInvoiceData, IsReadWhereTheCursorStandsWithoutItsElement) {
  CKwFpDl fp = newFacade("004");
  ASSERT_EQ(parseStored(fp, "<fp><fpdm>3100299999</fpdm><bz>R</bz></fp>"), 0U);
  EXPECT_EQ(fp.getFpdm() + valueOf(fp, "bz"), "3100299999R");
}

TEST(VatOutput, ResultXml) {
  CKwFpDl fp = newFacade("004");
  // What follows the 112 characters of the code is taken as the signature, and 0x80 gives an
  // uploaded blue invoice.
  fp.parseSkpFp(framed(specialRecord("9916") + kSkm + "SIGN", 0x80).c_str());
  std::string xml = xmlOf(fp);
  std::erase_if(xml, [](char c) { return c == '\r' || c == '\n'; });
  EXPECT_EQ(
      xml,
      "<group xh=\"1\"><fpdm>3100211130</fpdm><fphm>00012345</fphm><fpzt>0</fpzt><ptlx/><ptxh/><tqm/><scbz>1</scbz>"
      "<kprq>20210924</kprq><kpsj>113758</kpsj><tspz/><skpbh>DISK</skpbh><skm>" +
          kSkm +
          "</skm><xhdwsbh>SELLER000000001</xhdwsbh><xhdwmc>卖方</xhdwmc><xhdwdzdh>SA</xhdwdzdh><xhdwyhzh>SB</xhdwyhzh>"
          "<ghdwsbh>BUYER0000000002</ghdwsbh><ghdwmc>买方</ghdwmc><ghdwdzdh>BA</ghdwdzdh><ghdwyhzh>BB</ghdwyhzh>"
          "<bmbbbh>33.0</bmbbbh><hsslbs>0</hsslbs><fyxm count=\"1\"><group "
          "xh=\"1\"><fphxz>0</fphxz><spmc>*文具*笔</spmc>"
          "<spsm/><ggxh>M</ggxh><dw>支</dw><spsl>2</spsl><dj>50</dj><je>100.00</je><sl>0.13</sl><se>13.00</se><hsbz>0</"
          "hsbz>"
          "<spbm>1060401020000000000</spbm><zxbm/><yhzcbs>0</yhzcbs><slbs/><zzstsgl/></group></fyxm><qdxm count=\"0\"/>"
          "<zhsl>0.13</zhsl><hjje>100.00</hjje><hjse>13.00</hjse><jshj>113.00</jshj><bz/><skr>P</skr><fhr>R</"
          "fhr><kpr>D</kpr>"
          "<jmbbh/><zyspmc/><spsm/><qdbz>0</qdbz><ssyf>202109</ssyf><kpjh/><tzdbh/><yfpdm/><yfphm/><zfrq/><zfr/>"
          "<qmcs>0004000000000000</qmcs><qmz>SIGN</qmz><ykfsje>0</ykfsje></group>");
}

TEST(VatOutput, SignTextAndQrText) {
  const std::string figures = "BABB-100.00-13.00-113.00卖方SELLER000000001SASBPRD";
  const std::string line =
      "N"
      "1*文具*笔M支-2.0000000050.00000000-100.000.13-13.00";

  CKwFpDl special = checked(Input("004").asRed());
  special.setSkm(kSkm);
  // The text to sign writes quantity and price with eight decimals. The minus is on the quantity
  // and the amounts, not on the price.
  EXPECT_EQ(signTextOf(special),
            "3100211130"
            "00012345" +
                kToday + kSkm + "DISK买方BUYER0000000002" + figures + "N1" + line);
  EXPECT_EQ(qrTextOf(special), "01,01,3100211130,00012345,-100.00,20210924,~");

  CKwFpDl ordinary = checked(Input("007").asRed().with("ghdwsbh=|yfpdm=3100201130"));
  ordinary.setFpdmhm("003100211130", "00012345");
  ordinary.setSkm(kSkm);
  // An ordinary invoice adds its check code, shows a missing buyer number as fifteen zeros, and
  // names the reversed invoice where the special one has its notice N1.
  EXPECT_EQ(signTextOf(ordinary),
            "3100211130"
            "00012345" +
                kToday + kSkm + kJym + "DISK买方" + zeros(15) + figures +
                "3100201130"
                "87654321" +
                line);
  // The QR text keeps the twelve digits of the code, while the text to sign has ten.
  EXPECT_EQ(qrTextOf(ordinary), "01,04,003100211130,00012345,-100.00,20210924," + kJym + "~");
}

}  // namespace
}  // namespace kwfp::test
