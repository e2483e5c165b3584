/*
 * Checks the helpers that must treat GBK text as pairs of bytes, the widening of invoice codes and
 * the random texts. hasNoLineBreak also changes its argument, so its test looks at the text after
 * the call.
 */
#include "common/text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace kwfp {
namespace {

TEST(Text, TrimsOnlyAsciiWhiteSpace) {
  std::string text = " \t\r\n\xb0\xa0 \v\f";
  // A0 is the second half of a GBK character here and must not be taken for a space.
  EXPECT_EQ(trim(text), "\xb0\xa0");
  EXPECT_EQ(substrTrim("abc def  ", 3, 100), " def");
  EXPECT_EQ(substrTrim("abc", 20, 1), "");

  text = "line\r\n";
  EXPECT_TRUE(hasNoLineBreak(text));
  EXPECT_EQ(text, "line");
  text = "two\nlines";
  EXPECT_FALSE(hasNoLineBreak(text));
}

TEST(Text, KnowsGbkCharacters) {
  for (const char* valid : {"", "\x81\x40", "A\x81\x7f"}) EXPECT_TRUE(isValidGbk(valid));
  for (const char* invalid : {"\x81", "\x80", "\xff\x41", "\x81\x3f"}) EXPECT_FALSE(isValidGbk(invalid));
  // Four bytes would split the second pair, so three are kept.
  EXPECT_EQ(cutGbk("a\x81\x40\x81\x40", 4), "a\x81\x40");
  EXPECT_EQ(cutGbk("a\x81\x40\x81\x40", 3), "a\x81\x40");
  EXPECT_EQ(withoutHalfCharacter("a\x81\x40\x81"), "a\x81\x40");
  EXPECT_EQ(withoutHalfCharacter("a\x81\x81"), "a\x81\x81");
}

TEST(Text, WidensAndNarrowsOnlyTheOrdinaryInvoicesCode) {
  EXPECT_EQ(padFpdm12("007", "3100211130"), "003100211130");
  EXPECT_EQ(padFpdm12("004", "3100211130"), "3100211130");
  EXPECT_EQ(trimFpdm10("007", "003100211130"), "3100211130");
  // There is no leading 00, so nothing is cut off.
  EXPECT_EQ(trimFpdm10("007", "031002100107"), "031002100107");
  EXPECT_EQ(trimFpdm10("026", "003100211130"), "003100211130");
}

TEST(Text, RandomTextsDifferAndLeaveTheProcessGeneratorAlone) {
  std::srand(7);
  const int expected = std::rand();
  std::srand(7);
  std::set<std::string> texts;
  for (int i = 0; i < 20; ++i) texts.insert(randomText(8));
  // The same seed must still give the same first number after twenty texts.
  EXPECT_EQ(std::rand(), expected);
  // Leaves room for chance repeats.
  EXPECT_GT(texts.size(), 15U);
  for (const std::string& text : texts) {
    ASSERT_EQ(text.size(), 8U);
    for (std::size_t i = 0; i < 8; ++i) {
      EXPECT_TRUE(contains(i % 2 == 0 ? "ABCDEFGHI" : "012345678", text.substr(i, 1)));
    }
  }
}

}  // namespace
}  // namespace kwfp
