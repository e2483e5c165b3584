/*
 * Pins down the exact characters that the hex, date, capitals and check-code functions give,
 * mainly at the edges: widths that are too small, odd lengths, dates out of range and malformed
 * amounts. The tests do not depend on each other. Within the first and the last of them, however,
 * the calls share an output string, so their order matters.
 */
#include <gtest/gtest.h>

#include "common/capitals.h"
#include "common/check_code.h"
#include "common/date.h"
#include "common/hex.h"

namespace kwfp {
namespace {

TEST(Hex, WritesFields) {
  std::string out;
  encodeFixedField("AB", 3, out);
  encodeFixedField("XYZ", 1, out);
  EXPECT_TRUE(encodeVarField("发票", out));
  EXPECT_FALSE(encodeVarField(std::string(256, 'x'), out));
  EXPECT_FALSE(textToHexField("A", 3, out));
  // The two refused calls have added nothing. The short text is filled up with a space (20), the
  // long one is cut, and the variable field starts with its count of GBK bytes, 04.
  EXPECT_EQ(out,
            "414220"
            "58"
            "04b7a2c6b1");

  out.clear();
  EXPECT_TRUE(encodeVarField(std::string(255, 'x'), out));
  EXPECT_EQ(out.substr(0, 4), "FF78");
  // Cut to 12.34 and without its sign, this is 1234, or 4d2.
  EXPECT_EQ(amountToHex("-12.349", 2, 12), "0000000004d2");
  // The width is a minimum: 256 needs three digits and gets them.
  EXPECT_EQ(amountToHex("256", 0, 2), "100");
  EXPECT_EQ(prefixByteCount("4142"), "024142");
  EXPECT_EQ(prefixByteCount("414"), std::nullopt);
}

TEST(Hex, ReadsFields) {
  std::string text;
  hexToText("204A6b20004142", text);
  EXPECT_EQ(text, "Jk");
  EXPECT_EQ(hexToU64("0a1Bff", 4), 2587U);
  // An odd count still reads whole bytes: the last low half is the character after the count, and at the end of
  // the text the zero that ends it, which counts as any character that is no digit: by the low four bits of c - 0x37.
  EXPECT_EQ(hexToU64("abcd", 3), 0xabcdU);
  // The ending zero gives 0 - 0x37, whose low four bits are 9.
  EXPECT_EQ(hexToU64("abc", 3), 0xabc9U);
  EXPECT_EQ(hexToU64("abc", 4), 0xabc9U);
  EXPECT_EQ(hexToU64("7", 2), 0x79U);
  EXPECT_EQ(hexToAmount("000005", 2), "0.05");
  EXPECT_EQ(hexToAmount("000000", 2), "0");
  EXPECT_EQ(hexToAmount("00000g", 2), std::nullopt);
  EXPECT_EQ(hexToAmount("", 2), "0");
  EXPECT_EQ(hexToAmount("  ", 2), std::nullopt);
  EXPECT_EQ(decodePaddedField("200131010400"), "131010400");
  EXPECT_EQ(decodePaddedField("13101040000"), "");
  EXPECT_EQ(hexBytesToDec3("0A1B"), "010027");
  EXPECT_EQ(bytesToHex(hexToBytes("abc")), "0ABC");
}

TEST(Date, StepsBackThroughTheCalendar) {
  const auto minus = [](const char* date, unsigned days) {
    const auto result = bcdDateMinusDays(parseBcdDate(date).value(), days);
    return result ? bytesToHex(*result) : "none";
  };
  // Ten days reach 28 February, 38 reach 31 January and 69 reach 31 December.
  EXPECT_EQ(minus("20210310", 70), "20201230");
  EXPECT_EQ(minus("20240301", 1), "20240229");
  EXPECT_EQ(minus("20000105", 4), "20000101");
  // The calendar starts on 1 January 2000, so a fifth day back has no result.
  EXPECT_EQ(minus("20000105", 5), "none");
  EXPECT_EQ(minus("20210310", ~0U), "none");
  for (const char* invalid : {"20230229", "21000101", "19991231", "20211301", "20210010", "2021011"}) {
    EXPECT_FALSE(parseBcdDate(invalid)) << invalid;
  }
  EXPECT_FALSE(checkBcdDate({0x20, 0x2A, 0x01, 0x01}));
  EXPECT_EQ(daysInMonth(1900, 2), 28U);
}

TEST(Capitals, SpellsAmounts) {
  const std::pair<const char*, const char*> cases[] = {
      {"0.00", "零圆整"},
      {"-0", "负零圆整"},
      {"12.30", "壹拾贰圆叁角整"},
      {"12.03", "壹拾贰圆零叁分"},
      {"0.5", "伍角整"},
      {"0.05", "伍分"},
      {"1001", "壹仟零壹圆整"},
      {"10010", "壹万零壹拾圆整"},
      {"100100", "壹拾万零壹佰圆整"},
      {"100000000", "壹亿圆整"},
      {"1000000001", "壹拾亿零壹圆整"},
      {"4678.949", "肆仟陆佰柒拾捌圆玖角肆分"},
  };
  for (const auto& [amount, words] : cases) EXPECT_EQ(amountToCapitals(amount), words) << amount;
  // Ten digits before the point are still accepted above; the last text here has eleven.
  for (const char* malformed : {"", "+1", "01", "1.", ".5", "1.2.3", "1 ", "10000000000"}) {
    EXPECT_EQ(amountToCapitals(malformed), "") << malformed;
  }
}

TEST(CheckCode, FoldsTheTaxControlCode) {
  std::string jym;
  EXPECT_EQ(calcJym(std::string(112, 'A'), jym), "01229782938247303441");
  EXPECT_EQ(calcJym(std::string(24, '1') + std::string(88, '0'), jym), "00000000073300775185");
  // A code that is too short leaves jym alone, so the previous result comes back.
  EXPECT_EQ(calcJym("short", jym), "00000000073300775185");
  EXPECT_EQ(calcJym(std::string(24, '0') + "9999" + std::string(70, '0') + std::string(10, '0') + "9999", jym),
            std::string(20, '0'));
}

}  // namespace
}  // namespace kwfp
