/*
 * Checks how amounts and rates held as text are read, tested, cut, rounded and calculated with.
 * The expectations keep apart functions that look alike: on overflow some clamp and others return
 * nothing, and some keep a sign or refuse surplus decimals where others drop them. Whoever swaps
 * one function for another should compare their cases here first.
 */
#include "common/number.h"

#include <gtest/gtest.h>

#include <limits>

#include "common/amount.h"
#include "common/big_decimal.h"

namespace kwfp {
namespace {

using Pairs = std::initializer_list<std::pair<const char*, const char*>>;

TEST(Number, ReadsTheLeadingNumberAndNeverOverflows) {
  EXPECT_EQ(toDouble(" +1.5e1x"), 15);
  EXPECT_EQ(toDouble("-.5"), -0.5);
  // Text without a leading number gives 0, and so does 1e-999, which is too small for a double. A
  // caller cannot tell these from a real zero.
  for (const char* none : {"", "inf", "-nan", "0x10", "--1", ".", "1e-999"}) EXPECT_EQ(toDouble(none), 0) << none;
  EXPECT_EQ(toDouble(std::string(400, '9')), std::numeric_limits<double>::max());
  EXPECT_EQ(toDouble("0." + std::string(400, '0') + "1"), 0);
  EXPECT_EQ(toInt(" -12.9"), -12);
  // This is 2^32 + 1, which a plain narrowing to 32 bits would turn into 1.
  EXPECT_EQ(toInt("4294967297"), std::numeric_limits<int>::max());
  EXPECT_EQ(toFen("92233720368547758.07"), std::numeric_limits<Fen>::max());
  // One fen more than 64 bits can hold gives no value, where toInt clamps.
  EXPECT_EQ(toFen("92233720368547758.08"), std::nullopt);
  EXPECT_EQ(addFen(std::numeric_limits<Fen>::max(), 1), std::nullopt);
}

TEST(Number, PrintsRatesAsPercentages) {
  // 12.3456789 is rounded to four decimals, and 99.01 comes back as it was, not as a percentage.
  for (const auto& [rate, text] : Pairs{{"0.13", "13%"},
                                        {"0.015", "1.5%"},
                                        {"0", "0%"},
                                        {"0.123456789", "12.3457%"},
                                        {"99.01", "99.01"},
                                        {"", ""}}) {
    EXPECT_EQ(formatSlv(rate), text);
  }
}

TEST(Amount, FormatTests) {
  // An empty text and a lone minus pass, so a caller that needs a digit must look for one itself.
  for (std::string good : {"", "-", "12", "-1.5", " 1.55 "}) EXPECT_TRUE(isDecimalNumber(good, 2)) << good;
  for (std::string bad : {"1.555", "1.", ".5", "1.5x", "1.5.3", " 12", "--1.5", "+1"}) {
    EXPECT_FALSE(isDecimalNumber(bad, 2)) << bad;
  }
  EXPECT_TRUE(isAllDigits("-123", 3));
  EXPECT_FALSE(isAllDigits("1234", 3));

  std::string zero = " -0.00 ";
  // The argument is rewritten: its spaces and its minus are gone afterwards.
  EXPECT_TRUE(isZeroAmount(zero));
  EXPECT_EQ(zero, "0.00");
}

TEST(Amount, ScalesByText) {
  // Drops the sign and the third decimal, while toScaledDigits below keeps the sign and refuses a
  // surplus decimal.
  EXPECT_EQ(amountToInt64("-123.456", 2), 12345);
  EXPECT_EQ(amountToInt64("7", 2), 700);
  EXPECT_EQ(toScaledDigits("-1.5", 2), "-150");
  EXPECT_EQ(toScaledDigits("1.555", 2), std::nullopt);
  EXPECT_EQ(fenToYuan(-5), "-0.05");
  EXPECT_EQ(insertDecimalPoint("", 2), "0.00");
  for (std::string malformed : {"12.", "12.345"}) EXPECT_FALSE(amountToFenDigits(malformed));
}

TEST(Amount, CutsAndRounds) {
  for (const auto& [in, out] : Pairs{{".5", "0.50"},
                                     {"12.349", "12.34"},
                                     {"", "0.00"},
                                     {"-5", "-5.00"},
                                     {"-.5", "-0.50"},
                                     {"-.125", "-0.12"},
                                     {"+.5", "+0.50"}}) {
    EXPECT_EQ(formatDecimals(in, 2), out) << in;
  }
  // With no decimals the point goes too, but the minus stays.
  EXPECT_EQ(formatDecimals("-.5", 0), "-0");
  for (const auto& [in, out] : Pairs{{"2.345", "2.35"},
                                     {"-2.345", "-2.35"},
                                     {"2.344", "2.34"},
                                     {"", "0.00"},
                                     {"-0.001", "-0.00"},
                                     {"-.125", "-0.13"}}) {
    EXPECT_EQ(roundDecimals(in, 2), out) << in;
  }
  // The plus is dropped here, though formatDecimals keeps it.
  for (const auto& [in, out] : Pairs{{"1.123456785", "1.12345679"},
                                     {"12345678901.1", "12345678901.10000000"},
                                     {"-.5", "-0.50000000"},
                                     {"-.125", "-0.12500000"},
                                     {"+.5", "0.50000000"}}) {
    EXPECT_EQ(roundDecimals(in, 8), out) << in;
  }
  // 12.345 is cut, not rounded, and the zero of 120 stays because it stands before the point.
  for (const auto& [in, out] : Pairs{{"12.3400", "12.34"}, {"12.000", "12"}, {"12.345", "12.34"}, {"120", "120"}}) {
    EXPECT_EQ(trimTrailingZeros(in, 2), out);
  }
}

TEST(BigDecimal, RoundsHalvesAwayFromZero) {
  // 9.995 carries into the whole part and then loses its trailing zeros; -0.004 rounds to zero but
  // keeps its sign.
  for (const auto& [in, out] : Pairs{{"0.125", "0.13"},
                                     {"0.124", "0.12"},
                                     {"9.995", "10"},
                                     {"-0.125", "-0.13"},
                                     {"-0.004", "-0"},
                                     {"", "0"},
                                     {"007.10", "7.1"},
                                     {"1x", "0"}}) {
    EXPECT_EQ(BigDecimal(in).toString(2), out);
  }
  EXPECT_EQ(BigDecimal("0.99999999995").toString(10), "1");
}

TEST(BigDecimal, CalculatesExactly) {
  using D = BigDecimal;
  EXPECT_EQ(D("99.99").add(D("0.01")).toString(10), "100");
  EXPECT_EQ(D("-5").add(D("7.5")).toString(10), "2.5");
  EXPECT_EQ(D("-5").add(D("-7.5")).toString(10), "-12.5");
  EXPECT_EQ(D("100").subtract(D("0.01")).toString(10), "99.99");
  EXPECT_EQ(D("5").subtract(D("7.5")).toString(10), "-2.5");
  EXPECT_EQ(D("-2.5").subtract(D("-2.5")).toString(10), "0");
  EXPECT_EQ(D("-0.5").multiplyBigDecimal(D("1388")).toString(10), "-694");
  EXPECT_EQ(D::compare(D("10"), D("9.99")), 1);
  EXPECT_EQ(D::compare(D("-10"), D("-9.99")), -1);
  // Minus zero counts as less than zero, so a result of 0 from compare is no full test for equal
  // amounts.
  EXPECT_EQ(D::compare(D("-0"), D("0")), -1);

  const D huge(std::string(400, '9'));
  // Doubling this number gives an equal one: at this size a sum no longer grows, and nothing
  // reports it.
  EXPECT_EQ(D::compare(huge.add(huge), huge), 0);
}

}  // namespace
}  // namespace kwfp
