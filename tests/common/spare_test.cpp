/*
 * Checks the conversions of numbers, pieces of text, Base64 and packed decimal times, with round
 * trips and with inputs just past a limit.
 */
#include <gtest/gtest.h>

#include "common/spare/conversions.h"
#include "common/spare/date_time.h"

namespace kwfp {
namespace {

TEST(Spare, Conversions) {
  EXPECT_EQ(decimalText(1.0 / 3), "0.333333333333333");
  // Widened to a double, 0.1F would print as 0.100000001490116.
  EXPECT_EQ(decimalText(0.1F), "0.1");
  EXPECT_EQ(decimalText(~std::uint64_t{0}), "18446744073709551615");
  EXPECT_EQ(hexPieceToU32("xx1Fxx", 2, 2), 31U);
  // The third character is no hex digit, and all bits set reports that.
  EXPECT_EQ(hexPieceToU32("xx1Fxx", 2, 3), 0xFFFFFFFFU);
  EXPECT_EQ(leftBytes("abc", 2) + rightBytes("abc", 9) + middleBytes("abc", 1, 1), "ababcb");
}

TEST(Spare, Base64) {
  for (const auto& [bytes, text] :
       {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xff\xfe\xfd", "Zm9v//79"}}) {
    EXPECT_EQ(encodeBase64(bytes), text);
    EXPECT_EQ(decodeBase64(text), bytes);
  }
  EXPECT_EQ(decodeBase64("Zm\r\n8=\n"), "fo");
  EXPECT_EQ(decodeBase64("Zm*8"), std::nullopt);
}

TEST(Spare, DateTimes) {
  constexpr BcdDateTime kLeapDay{0x20, 0x00, 0x02, 0x29, 0x01, 0x02, 0x03};
  // Counted from the start of 2000: 59 whole days, then 01:02:03 as 3723 seconds.
  constexpr std::int64_t kSeconds = (31 + 28) * 86400 + 3723;
  EXPECT_EQ(bcdDateTimeToSeconds(kLeapDay), kSeconds);
  EXPECT_EQ(secondsToBcdDateTime(kSeconds), kLeapDay);
  EXPECT_EQ(bcdDateTimePlusDays(kLeapDay, 365), (BcdDateTime{0x20, 0x01, 0x02, 0x28, 0x01, 0x02, 0x03}));
  // 59 days have passed since the start of 2000, so 60 back falls before it.
  EXPECT_EQ(bcdDateTimeMinusDays(kLeapDay, 60), std::nullopt);
  EXPECT_FALSE(checkBcdDateTime({0x20, 0x21, 0x09, 0x24, 0x24, 0x00, 0x00}));
  EXPECT_TRUE(checkBcdDateTime(currentBcdDateTime()));
  EXPECT_TRUE(checkDateText("20240229"));
  EXPECT_FALSE(isLeapYear(2100));
}

}  // namespace
}  // namespace kwfp
