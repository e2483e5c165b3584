#include <array>

#include "support/expect.h"

namespace kwfp::test {
namespace {

TEST(Facade, ServesSevenTypes) {
  CKwFpDl fp;
  for (const std::string type : kTypes) {
    ASSERT_EQ(fp.init(type.c_str()), 0U);
    EXPECT_EQ(fp.GetFplxDm(), type);
    EXPECT_EQ(fp.getKplx(), -3);
    EXPECT_EQ(fp.GetErrCode(), 0U);
    EXPECT_EQ(fp.GetErrMsg(), type == "005" || type == "006" ? "" : "成功");
  }
  for (const char* unknown : {"028", "4", "", static_cast<const char*>(nullptr)}) {
    fp.init("004");
    EXPECT_EQ(fp.init(unknown), kRefused);
    EXPECT_EQ(fp.GetFplxDm(), "");
  }
}

TEST(Facade, CopiesShareOneInvoice) {
  CKwFpDl assigned("007");
  {
    CKwFpDl first("004");
    const CKwFpDl copy = first;
    assigned = copy;
    first.setKprq("20210924", "113758");
    first.init("005");
    EXPECT_EQ(copy.getKprq(), "20210924");
  }
  const CKwFpDl& itself = assigned;
  assigned = itself;
  assigned.SetXmlFpXh(1);
  EXPECT_EQ(valueOf(assigned, "ssyf"), "202109");
}

TEST(Facade, WithoutAnInvoiceRefusesAndKeepsNothing) {
  CKwFpDl fp;
  std::string out;
  fp.setSkm("code");
  fp.getJym() = bytes(100);
  EXPECT_EQ(fp.getsKm() + fp.getJym() + fp.GetErrMsg() + fp.GetBlxx("08") + fp.GetYfpxxywxx(), "");
  for (const std::uint64_t code :
       {fp.GetErrCode(), fp.Check(kToday), fp.getSkpFp(out), fp.parseXml(nullptr), fp.SetJDCxx("", "")}) {
    EXPECT_EQ(code, kRefused);
  }
  EXPECT_EQ(fp.getKplen() + fp.getKplx() + fp.GetSCBZ(), 0);
  EXPECT_EQ(litresOf(fp), Texts());
}

TEST(Facade, TakesNullArguments) {
  for (const char* type : kTypes) {
    CKwFpDl fp = parsed(Input(type).asRed());
    EXPECT_TRUE(gave(fp, fp.parseXml(nullptr), Error::BadInvoiceData));
    EXPECT_TRUE(gave(fp, fp.parseSkpFp(nullptr), Error::BadRecord));
    EXPECT_TRUE(gave(fp, fp.parseFpsjXml(nullptr), Error::BadInvoiceData));
    EXPECT_TRUE(gave(fp, fp.parseSkpFpTjxx(nullptr), Error::BadRecord));
    EXPECT_EQ(fp.getYfpdmhm(nullptr, nullptr), 0U);
    fp.setFpdmhm(nullptr, nullptr);
    fp.setSzSm(nullptr);
    fp.SetSpbmxx(3, nullptr);
    fp.GetSltj(nullptr);
    EXPECT_EQ(fp.getFpdm(), "");
  }
}

// A document that is not there reads as one whose every element is missing: the invoice stays as it was.
TEST(Facade, ReadsNothingFromAnEmptyDocument) {
  for (const char* type : kTypes) {
    CKwFpDl fp = checked(Input(type));
    const std::string before = xmlOf(fp);
    CMarkup empty;
    CMarkup refused;
    EXPECT_FALSE(refused.ParseDocument("<fp>"));
    EXPECT_EQ(fp.parseXml(&empty), 0U) << type;
    EXPECT_EQ(fp.parseXml(&refused), 0U) << type;
    EXPECT_EQ(fp.parseFpsjXml(&empty), 0U) << type;
    EXPECT_EQ(xmlOf(fp), before) << type;
  }
}

TEST(Facade, KeepsTheLastFailureThroughSuccessAndDisposal) {
  CKwFpDl fp = checked(Input("004"));
  fp.DisPose();
  std::string out = "kept";
  EXPECT_EQ(fp.getXml(out), 0x01000073U);
  EXPECT_EQ(out, "kept");

  fp.SetXmlFpXh(3);
  EXPECT_EQ(fp.getXml(out), 0U);
  EXPECT_TRUE(out.starts_with("kept<group xh=\"3\">\r\n"));
  EXPECT_TRUE(has(out, "<ghdwmc>买方</ghdwmc>"));
  EXPECT_TRUE(has(out, "<fyxm count=\"0\"/>"));
  EXPECT_EQ(fp.GetErrCode(), 0x01000073U);
  EXPECT_EQ(fp.GetErrMsg(), "获取发票xml时未设置xh");
}

// DisPose empties the line containers of the families that have them: the next invoice has no lines unless it gives
// some, and a line that leaves a field out has it empty, not as the last invoice had it. The motor-vehicle and
// used-car invoices have no lines.
TEST(Facade, DisposalForgetsTheLastInvoicesLines) {
  for (const std::string type : {"004", "007", "026", "025", "009"}) {
    const bool goods = type != "009";
    const std::string field = goods ? "ggxh" : "zxbm";
    // Both containers of a goods invoice, the fee lines first.
    const auto documents = [&](const Input& input) {
      return goods ? Texts{input.xml(), input.asList().xml()} : Texts{input.xml()};
    };
    CKwFpDl fp = newFacade(type);
    for (const std::string& xml : documents(Input(type).with("1." + field + "=OLD").withLines(2))) parse(fp, xml);
    fp.DisPose();

    parse(fp, "<fp/>");
    fp.SetXmlFpXh(1);
    const std::string empty = xmlOf(fp);
    EXPECT_TRUE(has(empty, "<fyxm count=\"0\"/>")) << type;
    EXPECT_TRUE(!goods || has(empty, "<qdxm count=\"0\"/>")) << type;

    const std::string unnamed = "<" + field + "></" + field + ">";
    for (const std::string& xml : documents(Input(type).with("1." + field + "="))) {
      parse(fp, replaced(xml, unnamed, ""));
    }
    EXPECT_EQ(valuesOf(xmlOf(fp), field), Texts(goods ? 2 : 1, "")) << type;
  }
}

// An answer without the signature that qmcs asks for leaves the one held, on a reused object the invoice before's,
// until the client clears it. A qmcs that asks for none empties it.
TEST(Facade, AnAnswerWithoutSignatureKeepsTheOneHeld) {
  for (const std::string type : kTypes) {
    CKwFpDl fp = issued(Input(type));
    const std::string before = fp.getQmz();
    ASSERT_EQ(before.size(), 4U) << type;
    fp.DisPose();
    fp.SetXmlFpXh(1);
    fp.setFpdmhm(type == "004" || type == "009" ? "3100211130" : "031002100107", "00012346");
    must(fp, parse(fp, Input(type).xml()));
    must(fp, fp.Check(kToday));
    const std::string answer = answerOf(fp, 0);
    const std::string bare = framed(answer.substr(14, answer.size() - 14 - before.size()));
    must(fp, fp.parseSkpFp(bare.c_str()));
    EXPECT_EQ(valueOf(fp, "fphm") + " " + valueOf(fp, "qmz"), "00012346 " + before) << type;
    fp.setFpQm("");
    must(fp, fp.parseSkpFp(bare.c_str()));
    EXPECT_EQ(valueOf(fp, "qmz"), "") << type;

    CKwFpDl unasked = checked(Input(type).with("qmcs=0000000000000000"));
    unasked.setFpQm("HELD");
    must(unasked, unasked.parseSkpFp(answerOf(unasked, 0).c_str()));
    EXPECT_EQ(unasked.getQmz(), "") << type;
  }
}

// A stored invoice gives its kind to getKplx and getsKplx; the result and the print go by the last record read.
TEST(Facade, ShowsAStoredInvoiceByTheLastRecordRead) {
  for (const std::string type : {"004", "007", "026", "025"}) {
    const auto stored = [&](const std::string& kind) {
      CKwFpDl fp = newFacade(type);
      must(fp, parseStored(fp, "<fp><fpsj><fpzt>" + kind + "</fpzt></fpsj></fp>"));
      EXPECT_EQ(fp.getsKplx() + std::to_string(fp.getKplx()), kind + kind) << type;
      EXPECT_EQ(valueOf(fp, "fpzt"), "0") << type << " " << kind;
      return printOf(fp);
    };
    const std::string blue = stored("0");
    EXPECT_EQ(stored("1"), blue) << type;
    EXPECT_EQ(stored("3"), blue) << type;

    CKwFpDl voided = checked(Input(type));
    must(voided, voided.parseSkpFp(answerOf(voided, 3).c_str()));
    must(voided, parseStored(voided, "<fp><fpsj><fpzt>0</fpzt></fpsj></fp>"));
    EXPECT_EQ(valueOf(voided, "fpzt"), "3") << type;

    // A record read for the statistics counts as read too.
    CKwFpDl counted = newFacade(type);
    must(counted, counted.parseSkpFpTjxx(answerOf(voided, 3).c_str()));
    EXPECT_EQ(valueOf(counted, "fpzt"), "3") << type;
  }
}

// A kind outside 0 to 4 is refused by the check of 005 alone; the records of 006 and 025 have no room for a minus.
TEST(Facade, TakesAKindOfMinusOneButOn005) {
  for (const char* type : kTypes) {
    CKwFpDl fp = parsed(Input(type).with("kplx=-1"));
    const bool motor = type == std::string("005");
    EXPECT_TRUE(gave(fp, fp.Check(kToday), motor ? Error::BadKind : Error::None)) << type;
    if (motor) continue;
    std::string record;
    const bool refused = type == std::string("006") || type == std::string("025");
    EXPECT_TRUE(gave(fp, fp.getSkpFp(record), refused ? Error::BadInvoiceData : Error::None, refused ? "kplx" : ""))
        << type;
  }
}

TEST(Facade, CutsTextsAtAZeroByte) {
  CKwFpDl fp("004");
  fp.setSkph(
      std::string("12\0"
                  "34",
                  5));
  EXPECT_EQ(fp.getSkpbh(), "12");
}

TEST(Facade, OperationsOfOneTypeLeaveTheOthersAlone) {
  for (const std::string type : kTypes) {
    CKwFpDl fp = parsed(Input(type));
    const bool vat = type == "004" || type == "007" || type == "026";
    std::string image = "old";
    int length = -1;
    EXPECT_EQ(&fp.Generate_DZFP_EWM(image, length), &image);
    EXPECT_EQ(image != "old" && length == std::ssize(image), vat) << type;
    EXPECT_EQ(listPrintOf(fp).empty(), !vat) << type;
    EXPECT_EQ(fp.GetTspz(), vat ? "00" : "");
    EXPECT_EQ(fp.SetJDCHzFpxx("") == kRefused, type != "005");
    EXPECT_EQ(fp.SetJDCxx("", "") == kRefused, type != "004" && type != "005");
    EXPECT_EQ(fp.GetJDCCheckywxx().empty(), type != "005");
    // Only a red 005 describes its original beyond the code and number, and only 005 has the original's date.
    EXPECT_EQ(checked(Input(type).asRed()).GetYfpxxywxx().ends_with("<kprq></kprq></ywxx>"), type != "005") << type;
  }
}

TEST(Facade, KnowsEachTypesIssuerAndSpareText) {
  struct Case {
    std::string type, issuerId, lengthened;
  };
  for (const Case& c : {Case{"004", "SELLER000000001", "ghdwdzdh"},
                        {"025", "SELLER000000001", "ghdwdzdh"},
                        {"005", "SELLER000000001", "ghdwmc"},
                        {"006", "ISSUER000000003", "gfmc"},
                        {"009", "CARRIER00000001", "bz"}}) {
    CKwFpDl fp = parsed(Input(c.type));
    const std::string before = valueOf(fp, c.lengthened);
    fp.fixSkpErr9();
    EXPECT_EQ(valueOf(fp, c.lengthened), before + "  ");
    EXPECT_EQ(fp.getNsrsbh(), c.issuerId);
  }
}

TEST(Facade, ReportsItsVersionInABufferOf21Bytes) {
  std::array<char, 21> buffer{};
  GetKwfpCompTime(buffer.data());
  EXPECT_EQ(std::string(buffer.data()).rfind(':'), 17U);
  GetKwfpVersion(buffer.data());
  EXPECT_STREQ(buffer.data(), "Inner 2.6.0.3");
}

}  // namespace
}  // namespace kwfp::test
