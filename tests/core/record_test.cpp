// What the records of all types have in common.
#include <algorithm>

#include "support/expect.h"

namespace kwfp::test {
namespace {

class Records : public testing::TestWithParam<const char*> {
 protected:
  [[nodiscard]] bool isOneOf(std::initializer_list<std::string> types) const {
    return std::ranges::find(types, m_type) != types.end();
  }

  const std::string m_type = GetParam();
  const Input m_input{m_type};
  const std::size_t m_codeWidth = isOneOf({"004", "009"}) ? 10 : 12;
};

INSTANTIATE_TEST_SUITE_P(OfEveryType, Records, testing::ValuesIn(kTypes), [](const auto& type) { return type.param; });

TEST_P(Records, RefuseAFieldThatWouldShift) {
  const std::pair<std::string, Preparation> cases[] = {
      {"kprq", [](CKwFpDl& fp) { fp.setKprq("2021092", "113758"); }},
      {"kpsj", [](CKwFpDl& fp) { fp.setKprq(kToday, "1137580"); }},
      {"swjgdm", [](CKwFpDl& fp) { fp.setSwjg("13101040000", "TAX"); }},
      {"swjgmc", [](CKwFpDl& fp) { fp.setSwjg("013101040000", bytes(256)); }},
      {"fpdm", [](CKwFpDl& fp) { fp.getFpdm() += "0"; }},
      {"fphm", [](CKwFpDl& fp) { fp.getFphm() = ""; }},
  };
  for (const auto& [tag, spoil] : cases) {
    CKwFpDl fp = checked(m_input);
    spoil(fp);
    expectUnfit(fp, tag);

    std::string out;
    fp.setQmcs("short");
    EXPECT_TRUE(gave(fp, fp.getSkpFp(out), Error::BadSignatureParameter, "short"));
  }
  expectUnfit(checked(m_input.asRed().with("yfphm=123")), "yfphm");
  for (const char* amount : {"1,00", "1.0.0", "2814749767106.56"}) {
    CKwFpDl fp = checked(m_input);
    fp.getHjje() = amount;
    expectUnfit(fp, m_type == "005" ? "bhsj" : m_type == "006" ? "cjhj" : "hjje");
  }
}

TEST_P(Records, HaveZerosForAnOriginalThatIsNotNamed) {
  for (const Input& input : {m_input, m_input.asRed().with("yfpdm=|yfphm=00")}) {
    CKwFpDl fp = checked(input);
    if (!isOneOf({"004", "007", "026"})) fp.setFpdmhmLen(-1, 3);
    EXPECT_EQ(recordOf(fp).substr(264 + m_codeWidth, 8 + m_codeWidth + 8), "00012345" + zeros(m_codeWidth + 8));
    issue(fp);
    EXPECT_EQ(valueOf(fp, "yfpdm") + valueOf(fp, "yfphm"), "");
  }
}

// 21 bytes, of which the 20th is the first of the last character's two.
TEST_P(Records, CutTheVoidPersonWhereACharacterEnds) {
  CKwFpDl fp = checked(m_input);
  fp.setZfxx(kToday, "a作废人作废人作废人作");
  // A used-car invoice has a void person of its own, which only the disk's answer gives.
  const std::string person = m_type == "006" ? "" : "a作废人作废人作废人";
  EXPECT_EQ(recordOf(fp).substr(196, 40), hexOf(padded(person)));
  issue(fp);
  EXPECT_EQ(valueOf(fp, "zfr"), person);
}

TEST_P(Records, GiveKindSignAndUploadFlag) {
  CKwFpDl source = checked(m_input.asRed());
  for (const int kind : {0, 1, 3, 4, 5, 127}) {
    CKwFpDl fp = newFacade(m_type);
    const bool red = kind == 1 || kind == 4;
    ASSERT_EQ(fp.parseSkpFp(answerOf(source, 0x80 + kind).c_str()), 0U);
    EXPECT_EQ(fp.getKplx(), kind);
    EXPECT_EQ(fp.getHjje(), red ? "-100.00" : "100.00");
    EXPECT_EQ(valueOf(fp, "yfphm"), red ? "87654321" : "");
    EXPECT_EQ(valueOf(fp, "fpzt") + valueOf(fp, "scbz"), std::to_string(kind) + "1");
    EXPECT_EQ(fp.GetSCBZ(), isOneOf({"005", "006"}) ? 0 : 1);

    std::string layout;
    int width = 0;
    EXPECT_EQ(fp.getPrintXml(layout, layout, width, width), kind > 1 ? 1U : 0U) << kind;  // all but blue and red
    EXPECT_EQ(layout.empty(), kind > 1);
  }
}

TEST_P(Records, EndWithOrWithoutASignature) {
  CKwFpDl fp = checked(m_input);
  const std::string whole = answerOf(fp, 0);
  const std::string bare = whole.substr(14, whole.size() - 14 - 4);
  ASSERT_EQ(fp.parseSkpFp((framed(bare + "SIG ") + whole).c_str()), 0U);
  EXPECT_EQ(fp.getSkpFpLen(), whole.size()) << "another record may follow";
  ASSERT_EQ(fp.parseSkpFp(framed(bare).c_str()), 0U);
  EXPECT_EQ(fp.getQmz(), "SIG");
  EXPECT_TRUE(gave(fp, fp.parseSkpFp(framed(bare + "SI").c_str()), Error::BadRecord));
}

TEST_P(Records, OfAVoidedBlankEndAfterTheNumber) {
  CKwFpDl source = checked(m_input);
  const std::string body = recordOf(source).substr(0, 264 + m_codeWidth + 8).replace(182, 8, "20210930");
  CKwFpDl fp = newFacade(m_type);
  fp.setFpdmhm("", "");
  ASSERT_EQ(fp.parseSkpFp(framed(body, 2).c_str()), 0U);
  EXPECT_EQ(fp.getFphm() + " " + valueOf(fp, "zfrq"), "00012345 20210930");
  EXPECT_TRUE(has(signTextOf(fp), "Y"));
  EXPECT_EQ(fp.parseSkpFpTjxx(framed(body, 2).c_str()), 0U);
  EXPECT_EQ(statisticsOf(fp), Texts());
  EXPECT_EQ(fp.parseSkpFp(answerOf(source, 2).c_str()), 0U) << "the stand-in answers in the same way";
}

// Each text is exactly as long as its allocation, so that the sanitizer sees any read beyond it.
TEST_P(Records, AreRefusedWhenCutAtAnyLength) {
  CKwFpDl fp = checked(m_input);
  const std::string whole = answerOf(fp, 0);
  const std::uint64_t statistics = isOneOf({"006", "009"}) ? 0 : codeOf(Error::BadRecord);
  const auto expectRefused = [&](const std::string& text) {
    const std::vector<char> exact(text.c_str(), text.c_str() + text.size() + 1);
    ASSERT_EQ(fp.parseSkpFp(exact.data()), codeOf(Error::BadRecord)) << text;
    ASSERT_EQ(fp.parseSkpFpTjxx(exact.data()), statistics) << text;
  };
  for (std::size_t length = 0; length < whole.size(); ++length) {
    expectRefused(whole.substr(0, length));
    if (length >= 14 && length < whole.size() - 4) expectRefused(framed(whole.substr(14, length - 14)));
  }
  expectRefused(std::string(whole).replace(6, 8, "ffffffff"));
  expectRefused(std::string(whole).replace(6, 1, " "));
  expectRefused(std::string(whole).replace(22, 1, "g"));
  expectRefused(replaced(whole, fieldsOf({"DISK"}), "0g" + hexOf("DISK")));
  expectRefused(framed(whole.substr(14) + "00"));
  EXPECT_EQ(statisticsOf(fp), Texts()) << "a refused record adds nothing";
}

// A copy of an amount that the record holds elsewhere is not read, and so not refused.
TEST_P(Records, PassOverTheCopiesOfAnAmount) {
  CKwFpDl source = checked(m_input);
  const std::string answer = answerOf(source, 0);
  const auto read = [&](std::size_t at, std::size_t width) {
    CKwFpDl fp = newFacade(m_type);
    return fp.parseSkpFp(std::string(answer).replace(at, width, width, 'g').c_str());
  };
  EXPECT_EQ(read(34, 12), 0U);
  EXPECT_EQ(read(106, 12), m_type == "009" ? 0U : codeOf(Error::BadRecord)) << "the second amount";
  if (m_type == "005") {
    EXPECT_EQ(read(362, 10), 0U) << "the total with tax, after the buyer's id";
  }
}

TEST_P(Records, FitTheBufferThatTheLibraryAsksFor) {
  CKwFpDl fp = checked(m_input);
  EXPECT_EQ(fp.getKplen(), m_type == "026" ? 80000 : isOneOf({"004", "007", "025"}) ? 8192 : 4096);
  fp.setQmcs("fffe000000000000");
  EXPECT_GT(fp.getKplen(), std::ssize(answerOf(fp, 0)));

  // The reader counts every character of the signature's length by its low four bits, ":" as 3.
  fp.setQmcs("f:00000000000000");
  const std::string answer = framed(answerOf(fp, 0).substr(14) + std::string(0xf300, 'S'));
  EXPECT_GT(fp.getKplen(), std::ssize(answer));
  ASSERT_EQ(fp.parseSkpFp(answer.c_str()), 0U);
  EXPECT_EQ(fp.getQmz().size(), 0xf300U);
}

TEST(Records, OfManyLongLinesGetALargerBuffer) {
  const std::string longLine = "1.spmc=" + bytes(90) + "|1.zxbm=" + bytes(200);
  for (const Input& input :
       {Input("004").with(longLine).asList().withLines(2000), Input("025").with(longLine).withLines(50),
        Input("007").with(longLine).asList().withLines(50)}) {
    CKwFpDl fp = checked(input);
    const int size = fp.getKplen();
    EXPECT_EQ(size, std::ssize(answerOf(fp, 0)) + 1);
  }
}

// No check holds the issuer's id of a vehicle invoice to ASCII, and the fixed part takes it as it is.
TEST(Records, TakeTheIssuersIdOfAVehicleInvoiceAsItIs) {
  const std::string id = "青禾商贸有限公司";
  CKwFpDl motor = checked(Input("005").with("nsrsbh=" + id));
  EXPECT_EQ(recordOf(motor).substr(130 - 14, 60), padded(id) + padded(id) + padded(id));
  CKwFpDl usedCar = checked(Input("006").with("nsrsbh=" + id));
  EXPECT_EQ(recordOf(usedCar).substr(170 - 14, 20), padded(id));
}

TEST(Records, CannotHoldAmountsOfBothSigns) {
  const std::string discount = "1.fphxz=2|2.fphxz=1|2.ggxh=|2.dw=|2.spsl=|2.dj=|2.je=-99.90|2.se=-13.03";
  for (const char* type : {"007", "025"}) expectUnfit(checked(Input(type).with(discount)), "hjse");
  expectUnfit(checked(Input("009").asRed().with("1.bhsje=-200|1.sjje=-200|2.bhsje=100|2.sjje=100")), "bhsje");
  EXPECT_EQ(issued(Input("005").asRed().with("bhsj=100.00")).getHjje(), "-100.00");
}

TEST(Records, AreNotReadOnIntoTheBatchBehindThem) {
  CKwFpDl fp = checked(Input("004"));
  const std::string sound = answerOf(fp, 0);
  std::string batch = replaced(sound, "00000001" + fieldsOf({"0.13"}), "0FFF0001" + fieldsOf({"0.13"}));
  while (batch.size() < 200'000) batch += sound;
  EXPECT_TRUE(gave(fp, fp.parseSkpFp(batch.c_str()), Error::BadRecord));
  EXPECT_TRUE(has(xmlOf(fp), "<qdxm count=\"0\"/>"));
}

TEST(LineContainers, RefuseNumbersOutsideTheirCount) {
  const std::pair<const char*, Error> cases[] = {
      {"<fyxm count='2'><group xh='2'/><group xh='1'/></fyxm>", Error::None},
      {"<fyxm count='1'><group xh='2'/></fyxm>", Error::BadLineCount},
      {"<fyxm count='1'><group xh='0'/></fyxm>", Error::BadLineCount},
      {"<fyxm><group xh='1'/></fyxm>", Error::BadLineCount},
      {"<fyxm count='65536'/>", Error::BadLineCount},
      {"<fyxm count='4294967297'/>", Error::BadLineCount},
      {"<fyxm count='-1'/>", Error::BadLineCount},
      {"<fyxm count='-1'><group xh='1'/></fyxm>", Error::BadLineCount},
      {"<qdxm count='-1'/>", Error::BadLineCount},
  };
  for (const char* type : {"004", "009", "025"}) {
    for (const auto& [lines, error] : cases) {
      const bool withoutList = std::string_view(lines).starts_with("<qdxm") && std::string_view(type) == "009";
      CKwFpDl fp = newFacade(type);
      EXPECT_TRUE(gave(fp, parse(fp, std::string("<fp>") + lines + "</fp>"), withoutList ? Error::None : error))
          << type << lines;
      EXPECT_LT(valuesOf(xmlOf(fp), "group").size(), 4U);
    }
    // A count refused keeps the lines that an earlier input gave.
    CKwFpDl fp = checked(Input(type));
    EXPECT_TRUE(gave(fp, parse(fp, "<fp><fyxm count='-1'/></fp>"), Error::BadLineCount));
    EXPECT_EQ(valuesOf(xmlOf(fp), "group").size(), 2U) << type;
  }

  const std::pair<const char*, Error> stored[] = {
      {"<fyxm count='-1'/>", Error::BadLineCount},
      {"<qtxm count='-1'/>", Error::BadOtherItemCount},
      {"<qtxm count='1'><group xh='2'/></qtxm>", Error::BadOtherItemCount},
  };
  for (const char* type : {"004", "025"}) {
    for (const auto& [lines, error] : stored) {
      CKwFpDl fp = newFacade(type);
      EXPECT_TRUE(gave(fp, parseStored(fp, std::string("<fp><fpsj>") + lines + "</fpsj></fp>"), error))
          << type << lines;
    }
  }
  CKwFpDl fp = newFacade("004");
  EXPECT_TRUE(gave(fp, parseStored(fp, "<fp><fpsj><qdxm count='-1'/></fpsj></fp>"), Error::BadLineCount));
}

TEST(InputXml, IsReadForwardAndKeepsWhatItLeavesOut) {
  CKwFpDl fp = parsed(Input("004"));
  parse(fp,
        "<fp><ghdwmc>early</ghdwmc><xhdwmc> new </xhdwmc><fyxm count='1'><group xh='1'><dw>U</dw></group></fyxm></fp>");
  EXPECT_EQ(valueOf(fp, "ghdwmc") + valueOf(fp, "xhdwmc") + valueOf(fp, "spmc") + valueOf(fp, "dw"), "买方new笔U");
}

}  // namespace
}  // namespace kwfp::test
