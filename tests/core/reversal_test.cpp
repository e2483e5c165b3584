#include <array>

#include "support/expect.h"

namespace kwfp::test {
namespace {

CKwFpDl toBeVoided(const std::string& amount = "19.99") {
  CKwFpDl fp = newFacade("004");
  fp.getHjje() = amount;
  fp.setZfxx("20210930", "张");
  return fp;
}

void reportedAt(CKwFpDl& fp, const std::string& time) {
  fp.SetNewCos();
  fp.setNewCosZfxx(kToday + time);
}

Preparation withTotal(const std::string& total) {
  return [total](CKwFpDl& fp) { fp.getHjje() = total; };
}

TEST(Voiding, IsChecked) {
  struct Case {
    std::string amount, reportDate;
    Error error;
    Preparation setup = {};
  };
  const std::string tooMany = "99999999999999999999";  // yuan, whose fen no signed 64-bit count holds
  const Case cases[] = {
      {"19.999", kToday, Error::None},
      {"19.98", kToday, Error::VoidAmountDiffers},
      {"1999x", kToday, Error::VoidAmountDiffers},
      {"-19.99", kToday, Error::VoidAmountDiffers},
      {"+19.99", kToday, Error::None},
      {"-1.00", kToday, Error::None, withTotal("-1.00")},
      {"1.00", kToday, Error::VoidAmountDiffers, withTotal("-1.00")},
      {"+1.00", kToday, Error::VoidAmountDiffers, withTotal("-1.00")},
      {"1.00", kToday, Error::None, withTotal("+1.00")},
      {"92233720368547758.07", kToday, Error::None, withTotal("92233720368547758.079")},  // the largest count
      {"92233720368547758.08", kToday, Error::VoidAmountDiffers, withTotal("92233720368547758.08")},
      {tooMany, kToday, Error::VoidAmountDiffers, withTotal("99999999999999999998")},
      {tooMany, kToday, Error::VoidAmountDiffers, withTotal(tooMany)},
      {"19.99", kToday, Error::NoVoidDate, [](CKwFpDl& fp) { fp.setZfxx("", "张"); }},
      {"19.99", kToday, Error::NoInvoiceDate, [](CKwFpDl& fp) { fp.setKprq("", ""); }},
      {"19.99", kToday, Error::VoidInOtherMonth, [](CKwFpDl& fp) { fp.setZfxx("20220901", "张"); }},
      {"19.99", "20210925", Error::VoidAfterReport},
      {"19.99", kToday, Error::VoidAfterReport, [](CKwFpDl& fp) { reportedAt(fp, "113759"); }},
      {"19.99", kToday, Error::None, [](CKwFpDl& fp) { reportedAt(fp, "113758"); }},
  };
  for (const Case& c : cases) {
    CKwFpDl fp = toBeVoided();
    if (c.setup) c.setup(fp);
    EXPECT_TRUE(gave(fp, fp.checkZffp(c.amount, c.reportDate), c.error)) << c.amount;
  }
}

TEST(Voiding, IsBarredByARedInvoiceUntilTheNextInput) {
  for (const char* type : kTypes) {
    CKwFpDl fp = checked(Input(type));
    ASSERT_EQ(fp.parseSkpFp(answerOf(fp, 0).replace(250, 12, "000000000001").c_str()), 0U);
    fp.setZfxx(kToday, "张");
    EXPECT_TRUE(gave(fp, fp.checkZffp("100", kToday), Error::VoidAfterRedInvoice)) << type;
    parse(fp, Input(type).xml());
    EXPECT_EQ(valueOf(fp, "ykfsje"), "") << type;
  }
}

// Voiding looks at no state: an invoice voided already passes again. Its date and person stay for the next invoice.
TEST(Voiding, TakesAVoidedInvoiceAndLeavesItsPersonToTheNext) {
  for (const char* type : kTypes) {
    CKwFpDl fp = checked(Input(type));
    ASSERT_EQ(fp.parseSkpFp(answerOf(fp, 3).c_str()), 0U);
    fp.setZfxx(kToday, "张");
    EXPECT_EQ(fp.checkZffp("100", kToday), 0U) << type;
    std::string voidRecord;
    fp.getSkpZffp(voidRecord);
    EXPECT_TRUE(has(voidRecord, hexOf(padded("张")))) << type;

    fp.DisPose();
    fp.SetXmlFpXh(1);
    must(fp, parse(fp, Input(type).xml()));
    must(fp, fp.Check(kToday));
    const bool usedCar = type == std::string("006");
    EXPECT_EQ(recordOf(fp).substr(196, 40), hexOf(padded(usedCar ? "" : "张"))) << type;
    issue(fp);
    EXPECT_EQ(valueOf(fp, "zfr"), usedCar ? "" : "张") << type;
    fp.setZfxx("", "");
    EXPECT_EQ(recordOf(fp).substr(196, 40), hexOf(padded(""))) << type;
  }
}

TEST(Voiding, WritesItsRecord) {
  const auto recordOf = [](CKwFpDl fp) {
    std::string out;
    fp.getSkpZffp(out);
    return out;
  };
  CKwFpDl fp = toBeVoided("-12.34");
  fp.setQmcs("Q");
  const std::string rest = zeros(60) + hexOf(padded("张")) + "3100211130" + "00012345" + "Q";
  EXPECT_EQ(recordOf(fp),
            "20210930"
            "0000000004d2"
            "0000000004d2" +
                rest);

  fp.setsKplx("2");
  EXPECT_EQ(std::to_string(fp.getKplx()) + fp.getsKplx(), "-32") << "only the text of the kind is set";
  fp.SetNewCos();
  fp.SetZffs("10");
  EXPECT_EQ(recordOf(fp), "20210930" + zeros(24) + rest + "0000000a");

  // 21 bytes: the 20th is the first of the last character's two, which must not stand alone.
  fp.setZfxx("20210925", "a作废人作废人作废人作");
  EXPECT_EQ(recordOf(fp), "20210925" + zeros(84) +
                              "61"
                              "d7f7b7cfc8cb"
                              "d7f7b7cfc8cb"
                              "d7f7b7cfc8cb"
                              "20"
                              "3100211130"
                              "00012345"
                              "Q"
                              "0000000a");
  EXPECT_EQ(recordOf(parsed(Input("005"))).substr(0, 12), "000000002c24") << "the total with tax, 113.00";
}

// The invoice before leaves its amounts in a reused object, but a blank has none: its void record is a new object's.
TEST(Voiding, GivesABlankNoAmountAfterAnotherInvoice) {
  const auto blankVoidOf = [](CKwFpDl& fp) {
    fp.setsKplx("2");
    fp.setFpdmhm("031002100107", "00012346");
    fp.setQmcs("0004000000000000");
    fp.setZfxx(kToday, "张");
    std::string out;
    must(fp, fp.getSkpZffp(out));
    return out;
  };
  for (const char* type : kTypes) {
    CKwFpDl reused = issued(Input(type));
    reused.DisPose();
    CKwFpDl fresh = newFacade(type);
    const std::string record = blankVoidOf(reused);
    EXPECT_EQ(record, blankVoidOf(fresh)) << type;
    EXPECT_EQ(record.substr(8, 24), zeros(24)) << type;
  }
}

TEST(RedInvoice, HandsOutItsOriginal) {
  struct Case {
    std::string type, changes;
    Error error;
    std::string code = {};
  };
  const Case cases[] = {
      {"004", "", Error::None, "3100201130"},
      {"004", "yfpdm=031002000107", Error::None, "0000000000"},
      {"007", "yfpdm=any", Error::None, "any"},
      {"004", "yfphm=", Error::NoOriginal},
      {"004", "yfpdm=123", Error::BadOriginalCode},
      {"004", "yfphm=1234567", Error::BadOriginalNumber},
      {"004", "yfphm=1234567x", Error::BadOriginalNumber},
  };
  for (const Case& c : cases) {
    CKwFpDl fp = parsed(Input(c.type).asRed().with(c.changes));
    std::array<char, 16> code{};
    std::array<char, 16> number{};
    EXPECT_TRUE(gave(fp, fp.getYfpdmhm(code.data(), number.data()), c.error)) << c.changes;
    EXPECT_EQ(code.data(), c.code);
    EXPECT_STREQ(number.data(), c.error == Error::None ? "87654321" : "");
  }
}

// An original of 100.00.
std::string original(const std::string& date, const std::string& reversedFen = "000000000000") {
  return zeros(14) + date + "000000002710" + zeros(216) + reversedFen;
}

TEST(RedInvoice, IsHeldAgainstItsOriginal) {
  struct Case {
    std::string amount, record;
    Error error;
  };
  const Case cases[] = {
      {"-100.00", original("20210914"), Error::None},
      {"-100.01", original("20210914"), Error::RedAmountTooLarge},
      {"-70.01", original("20210914", "000000000bb8"), Error::RedAmountTooLarge},
      {"-0.01", original("20210914", "000000002711"), Error::RedAmountTooLarge},
      // 99.00 and 99.01 already issued leave 1.00 and 0.99; a red total counts without its sign.
      {"-1.00", original("20210914", "0000000026ac"), Error::None},
      {"+1.00", original("20210914", "0000000026ac"), Error::None},
      {"-1.00", original("20210914", "0000000026ad"), Error::RedAmountTooLarge},
      {"+1.00", original("20210914", "0000000026ad"), Error::RedAmountTooLarge},
      {"-1", original("20210913"), Error::RedInvoiceTooLate},
      // The state is not read: a voided original, uploaded or not, passes.
      {"-1", "810103" + original("20210914").substr(6), Error::None},
      {"-1", "810183" + original("20210914").substr(6), Error::None},
      {"-1", original("20210914").substr(0, 261), Error::BadRecord},
      {"-1", original("20210914", "00000000000g"), Error::BadRecord},
  };
  CKwFpDl fp = newFacade("007");
  for (const Case& c : cases) {
    fp.getHjje() = c.amount;
    EXPECT_TRUE(gave(fp, fp.checkHzfpxx(c.record.c_str(), 10), c.error)) << c.amount;
  }
  EXPECT_TRUE(gave(fp, fp.checkHzfpxx(nullptr, 10), Error::BadRecord));
  fp.setKprq("20210931", "");
  EXPECT_EQ(fp.checkHzfpxx(original("20000101").c_str(), 10), 0U) << "no valid date, no limit";
  fp.setFpdmhmLen(-1, -1);
  EXPECT_TRUE(gave(fp, fp.checkHzfpxx("", 10), Error::CodeLengthUnset));

  CKwFpDl motor = parsed(Input("005").asRed());
  EXPECT_TRUE(gave(motor, motor.checkHzfpxx(original(kToday).c_str(), 10), Error::RedAmountTooLarge))
      << "113.00 counts";
}

TEST(RedInvoice, PutsItsNoteBeforeTheRemark) {
  for (const std::string type : kTypes) {
    const bool namesNotice = type == "004" || type == "009";
    const std::string code = type == "007" ? "3100201130" : "003100201130";
    const std::string note = namesNotice ? "红字发票信息表编号:N1" : "对应正数发票代码:" + code + "号码:87654321";
    const Input red = Input(type).asRed().with("yfpdm=003100201130");
    for (const std::string& remark : {std::string(), bytes(198 - note.size())}) {
      CKwFpDl fp = parsed(red.with("bz=" + remark));
      EXPECT_EQ(fp.setHzfpBz(), 0U);
      EXPECT_EQ(valueOf(fp, "bz"), remark.empty() ? note : note + "\r\n" + remark);
    }
    CKwFpDl fp = parsed(red.with("bz=" + bytes(199 - note.size())));
    EXPECT_TRUE(gave(fp, fp.setHzfpBz(), Error::RemarkTooLong));
    EXPECT_EQ(valueOf(fp, "bz"), bytes(199 - note.size()));
  }
}

TEST(RedInvoice, DescribesItsOriginalInEscapedXml) {
  EXPECT_EQ(parsed(Input("004").with("yfpdm=&lt;/a&gt;&amp;\"")).GetYfpxxywxx(),
            "<ywxx><fplxdm>004</fplxdm><fpdm>&lt;/a&gt;&amp;\"</fpdm><fphm></fphm><kprq></kprq></ywxx>");
}

}  // namespace
}  // namespace kwfp::test
