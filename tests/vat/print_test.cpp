/*
 * Compares the print layouts of invoices and goods lists with what they should hold, item by item.
 * An input goes through check and disk, gets its cipher text or check code set where needed, and
 * is then printed through Print, printOf or listPrintOf. Layouts are compared as a whole where
 * order and position count, by single items where one place or size does, or by their bare texts.
 * Where the check would not let a value through, the test edits the disk's record and parses it
 * back. The last test makes sure that printing changes nothing in the invoice.
 */
#include <tarn.h>

#include <limits>

#include "support/expect.h"

namespace kwfp::test {
namespace {

// Prints once, straight into its own members, and throws if the print is refused, so that an
// existing Print always holds a finished layout. The kind and the two width codes come from the
// same call.
struct Print {
  explicit Print(CKwFpDl fp) { must(fp, fp.getPrintXml(layout, kind, taxWidth, amountWidth)); }

  std::string layout;
  std::string kind;
  int taxWidth = 0;
  int amountWidth = 0;
};

TEST(VatPrint, PlacesABlueSpecialInvoice) {
  CKwFpDl fp = issued(Input("004").with("1.se=13|2.spsl=3|2.dj=|2.spmc=" + bytes(34) + "|ghdwmc=" + bytes(51)));
  // The cipher text is printed in rows of 28 bytes. These 85 bytes fill three rows and leave one
  // byte for the fourth.
  fp.setSkm(bytes(28, 'a') + bytes(28, 'b') + bytes(28, 'c') + "d");
  const Print print(fp);
  EXPECT_EQ(printedTexts(print.layout),
            "|机器编号：|DISK||3100211130|00012345|日|24|月|09|年|2021|" + bytes(51) +
                "|BUYER0000000002|BA|BB|卖方|SELLER000000001|SA|SB|" + bytes(28, 'a') + "|" + bytes(28, 'b') + "|" +
                bytes(28, 'c') + "|d|*文具*笔|M|支|2|50|100.00|13%|13.00|*文具*" + bytes(34) +
                "|M|支|3|33.3333333333|100.00|13%|13.00|200.00|26.00|226.00|贰佰贰拾陆圆整||P|R|D|");
  EXPECT_TRUE(
      print.layout.starts_with("<OX x=\"610\" y=\"940\" w=\"0\" h=\"0\" s=\"90\" f=\"Courier New\">1</OX>\r\n"));
  // The 51 bytes of the buyer's name no longer fit at the usual size of 90 and are printed at 80.
  EXPECT_TRUE(has(print.layout, item(bytes(51), 340, 270, 800, 60, 80)));
  EXPECT_TRUE(has(print.layout, item("d", 1270, 420, 0, 0, 120, kCourier)));
  EXPECT_TRUE(has(print.layout, item("*文具*" + bytes(34), 20, 573, 500, 60, 60)));
  // A special invoice has no check code to show, but its item is still placed, with an empty text.
  EXPECT_TRUE(has(print.layout, item("", 1220, 1010, 800, 200, 90)));
  EXPECT_EQ(print.kind, "00");
  // 200.00 has six bytes and no digit 1, which gives 100 × (6 - 0 - 1) + 0 + 200001 = 200501. The
  // tax of 26.00, one byte shorter, gives 200401.
  EXPECT_EQ(print.amountWidth, 200501);
  EXPECT_EQ(print.taxWidth, 200401);
}

TEST(VatPrint, PlacesEveryItemOfARedInvoice) {
  CKwFpDl fp = issued(Input("007").asRed().with(
      "ghdwmc=" + bytes(57) + "|ghdwdzdh=" + bytes(51) + "|xhdwyhzh=" + bytes(65) + "|2.spmc=" + bytes(34) +
      "|2.ggxh=" + bytes(18) + "|2.dw=" + bytes(8) + "|2.sl=0|2.se=0|2.slbs=2|2.spbm=" + kUntaxed));
  // The first row has exactly 28 bytes and contains < and >. The text must be cut into rows before
  // these are escaped, or the row would break too early.
  const std::string code[] = {"0123456789+-*/<>0123456789+-", bytes(28, '1'), bytes(28, '2'), bytes(28, '3')};
  fp.setSkm(code[0] + code[1] + code[2] + code[3]);
  // getJym returns a reference, so this writes the check code into the invoice. It is printed in
  // groups of five digits.
  fp.getJym() = "11111222223333344444";
  const Print print(fp);
  const std::string heiti = "黑体";
  // The whole layout is compared, so the order of the items counts as well as their places. Goods
  // lines are 43 apart, starting at 530. The minus sign of the total becomes a word in front of
  // the amount in capitals.
  EXPECT_EQ(print.layout, ox(610, 940, 0, 0, 90, kCourier) +
                              itemsOf({
                                  {"", 485, 130, 0, 0, 100, heiti},
                                  {"机器编号：", 180, 160, 0, 0, 90},
                                  {"DISK", 180, 208, 0, 0, 110, kCourier},
                                  {"销项负数", 480, 200, 0, 0, 120, heiti},
                                  {"031002100107", 1820, 100, 0, 0, 90},
                                  {"00012345", 1795, 140, 0, 0, 110, kCourier},
                                  {"日", 1937, 195, 0, 0, 90, kCourier},
                                  {"24", 1899, 190, 0, 0, 90, kCourier},
                                  {"月", 1857, 195, 0, 0, 90, kCourier},
                                  {"09", 1820, 190, 0, 0, 90, kCourier},
                                  {"年", 1777, 195, 0, 0, 90, kCourier},
                                  {"2021", 1693, 190, 0, 0, 90, kCourier},
                                  {bytes(57), 340, 270, 800, 60, 70},
                                  {"BUYER0000000002", 340, 307, 0, 0, 120, kCourier},
                                  {bytes(51), 340, 357, 800, 60, 80},
                                  {"BB", 340, 410, 800, 60, 90},
                                  {"卖方", 340, 1015, 800, 60, 90},
                                  {"SELLER000000001", 340, 1057, 0, 0, 120, kCourier},
                                  {"SA", 340, 1101, 800, 60, 90},
                                  {bytes(65), 340, 1147, 800, 60, 60},
                                  {"0123456789+-*/&lt;&gt;0123456789+-", 1270, 270, 0, 0, 120, kCourier},
                                  {code[1], 1270, 320, 0, 0, 120, kCourier},
                                  {code[2], 1270, 370, 0, 0, 120, kCourier},
                                  {code[3], 1270, 420, 0, 0, 120, kCourier},
                                  {"*文具*笔", 20, 530, 520, 60, 90},
                                  {"M", 555, 530, 250, 60, 90},
                                  {"支", 805, 530, 120, 60, 90},
                                  {"-2", 891, 530, 200, 43, 90, "宋体", 1},
                                  {"50", 1100, 530, 200, 43, 80, "宋体", 1},
                                  {"-100.00", 1305, 530, 300, 43, 90, "宋体", 1},
                                  {"13%", 1575, 530, 100, 43, 80, "宋体", 1},
                                  {"-13.00", 1695, 530, 300, 43, 90, "宋体", 1},
                                  {"*预付卡销售*" + bytes(34), 20, 573, 500, 60, 60},
                                  {bytes(18), 535, 573, 250, 60, 60},
                                  {bytes(8), 805, 573, 120, 60, 60},
                                  {"-2", 891, 573, 200, 43, 90, "宋体", 1},
                                  {"50", 1100, 573, 200, 43, 80, "宋体", 1},
                                  {"-100.00", 1305, 573, 300, 43, 90, "宋体", 1},
                                  {"不征税", 1593, 573, 100, 43, 70, "宋体", 1},
                                  {"***", 1695, 573, 300, 43, 90, "宋体", 1},
                                  {"-200.00", 1300, 865, 300, 60, 100, "宋体", 1},
                                  {"-13.00", 1695, 865, 300, 60, 100, "宋体", 1},
                                  {"-213.00", 1620, 940, 0, 0, 110},
                                  {"(负数)贰佰壹拾叁圆整", 660, 940, 0, 0, 90},
                                  {"校验码 11111 22222 33333 44444", 1220, 1010, 800, 200, 100},
                                  {"", 1220, 1048, 800, 200, 90},
                                  {"P", 230, 1210, 0, 0, 100},
                                  {"R", 750, 1210, 0, 0, 100},
                                  {"D", 1220, 1210, 0, 0, 100},
                              }));
  EXPECT_EQ(print.kind, "00");
  EXPECT_EQ(print.amountWidth, 200601);
  // -13.00 has six bytes, one of them a 1: 100 × (6 - 1 - 1) + 1 + 200001 = 200402.
  EXPECT_EQ(print.taxWidth, 200402);
}

TEST(VatPrint, MarksARedInvoiceAndShowsTheCheckCode) {
  CKwFpDl fp = issued(Input("007").asRed().with("tspz=08|1.dw=升|1.spbm=" + kPetrol));
  fp.getJym() = "11111222223333344444";
  const std::string layout = printOf(fp);
  // The label of the special kind and the mark of a red invoice have separate places, so both
  // appear. Without a label the first item is still there, but empty.
  EXPECT_TRUE(has(layout, item("成品油", 485, 130, 0, 0, 100, "黑体")));
  EXPECT_TRUE(has(layout, item("销项负数", 480, 200, 0, 0, 120, "黑体")));
  EXPECT_TRUE(has(layout, item("(负数)壹佰壹拾叁圆整", 660, 940, 0, 0, 90) +
                              item("校验码 11111 22222 33333 44444", 1220, 1010, 800, 200, 100) +
                              item("", 1220, 1048, 800, 200, 90)));
}

// A record may hold a special kind that the check does not take, as from an invoice issued elsewhere: it prints none.
TEST(VatPrint, LabelsThreeSpecialKinds) {
  CKwFpDl fp = checked(Input("007").with("tspz=01"));
  const std::string answer = answerOf(fp, 0);
  for (const auto& [kind, label] : {std::pair{"01", ""}, {"03", "XT"}, {"06", ""}, {"12", "机动车"}}) {
    // The two empty fields in front make sure that the kind is replaced, and not some other 01 in
    // the answer.
    must(fp, fp.parseSkpFp(replaced(answer, fieldsOf({"", "", "01"}), fieldsOf({"", "", kind})).c_str()));
    EXPECT_TRUE(has(printOf(fp), item(label, 485, 130, 0, 0, 100, "黑体"))) << kind;
  }
}

TEST(VatPrint, HidesWhatIsNotTaxedAsUsual) {
  const std::string exempt = "1.sl=0|1.se=0|1.slbs=1|";
  // The name of the zero rate replaces the percentage, and the tax is starred out on the line and
  // in the total. With no tax in figures, its width code is -1. Type 026 differs and prints 0.00
  // and 0.
  const Print ordinary(issued(Input("007").with(exempt)));
  EXPECT_TRUE(has(printedTexts(ordinary.layout), "|100.00|免税|***|100.00|***|"));
  EXPECT_EQ(ordinary.taxWidth, -1);
  EXPECT_TRUE(has(printedTexts(Print(issued(Input("026").with(exempt))).layout), "|免税|0.00|100.00|0|"));

  const Print farm(issued(Input("026").with(exempt + "tspz=02")));
  // For kind 02 the buyer's number is printed where other invoices have the seller's, and in a
  // smaller size.
  EXPECT_TRUE(has(farm.layout, item("BUYER0000000002", 340, 1057, 0, 0, 110, kCourier)));
  EXPECT_EQ(farm.kind, "02");
  EXPECT_EQ(farm.taxWidth, -1);

  // With a deduction, 13% of the printed amount would not give the printed tax, as 7.80 is 13% of
  // 60.00. The rate is therefore starred out, while the tax stays.
  const Print deduction(issued(Input("004").with("hsslbs=2|1.kcje=40|1.se=7.8")));
  EXPECT_TRUE(has(printedTexts(deduction.layout), "|100.00|***|7.80|"));
}

// Each length at which a print moves or shrinks an item, with a row on either side of it.
TEST(VatPrint, ChangesAtEachThreshold) {
  struct Total {
    std::string amount;
    int amountWidth;
    int size;
  };
  // A tax of 13000.00 passes at 13% of either amount; its eight bytes, one a 1, give 100 × (8 − 1 − 1) + 1 + 200001.
  for (const auto& [amount, amountWidth, size] : {Total{"99999.99", 200701, 100}, {"100000.00", 190702, 90}}) {
    // 99999.99 has eight bytes and no 1: 700 + 200001 = 200701. 100000.00 has nine bytes and one
    // 1, and starts from a base lower by 10000: 700 + 1 + 190001 = 190702. The printed size drops
    // from 100 to 90 at the same step.
    const Print print(issued(Input("004").with("1.spsl=|1.dj=|1.je=" + amount + "|1.se=13000.00")));
    EXPECT_EQ(print.amountWidth, amountWidth) << amount;
    EXPECT_EQ(print.taxWidth, 200602) << amount;
    EXPECT_TRUE(has(print.layout, item(amount, 1300, 865, 300, 60, size, "宋体", 1))) << amount;
  }

  // A client may write any text into the total, and the code then stops at the largest int.
  CKwFpDl written = issued(Input("004"));
  // 22,000,000 bytes without a 1 would give about 2.2 thousand million, just above the largest int
  // of 2,147,483,647. The layout serves for both text outputs, as only the width is looked at.
  written.getHjje().assign(22'000'000, '2');
  std::string layout;
  int taxWidth = 0;
  int amountWidth = 0;
  ASSERT_EQ(written.getPrintXml(layout, layout, taxWidth, amountWidth), 0U);
  EXPECT_EQ(amountWidth, std::numeric_limits<int>::max());

  struct Rate {
    std::string changes;
    std::string recorded;  // the line's rate as the disk's record gives it, when not as checked
    std::string printed;
    int x;
    int size;
  };
  // A rate that passes the check has at most two decimals and prints in four bytes or fewer, but a record may carry a
  // third decimal. The name of a zero rate is longer too.
  const Rate rates[] = {
      {"1.sl=0.09|1.se=9.00", "", "9%", 1575, 80},
      {"1.sl=0|1.se=0|1.slbs=1", "", "免税", 1575, 80},
      {"", "0.125", "12.5%", 1593, 70},
      {"1.sl=0|1.se=0|1.slbs=2|1.spbm=" + kUntaxed, "", "不征税", 1593, 70},
  };
  for (const auto& [changes, recorded, printed, x, size] : rates) {
    CKwFpDl fp = issued(Input("007").with(changes));
    if (!recorded.empty()) {
      // The amount is part of the search text so that the rate of the line is the one replaced.
      // The edited record is then wrapped in a new answer, since parseSkpFp reads answers and not
      // bare records.
      const std::string record = replaced(recordOf(fp), fieldsOf({"100.00", "0.13"}), fieldsOf({"100.00", recorded}));
      must(fp, fp.parseSkpFp(tarn::answer("007", record, 0).c_str()));
    }
    EXPECT_TRUE(has(printOf(fp), item(printed, x, 530, 100, 43, size, "宋体", 1))) << printed;
  }

  struct Price {
    std::string dj;
    int x;
    int size;
  };
  // Nine bytes print at size 80, ten and eleven at 70, and from twelve on at 60 with the item
  // moved right from 1010 to 1020. The trailing zeros count, because the price is printed as it
  // was given.
  for (const auto& [dj, x, size] : {Price{"50.000000", 1010, 80},
                                    {"50.0000000", 1010, 70},
                                    {"50.00000000", 1010, 70},
                                    {"50.000000000", 1020, 60}}) {
    CKwFpDl fp = issued(Input("004").asList().with("1.dj=" + dj));
    EXPECT_TRUE(has(listPrintOf(fp), item(dj, x, 35, 200, 50, size, "宋体", 1))) << dj;
  }
}

TEST(VatListPrint, BreaksIntoPagesOf26Lines) {
  const std::string heading = "买方|卖方|3100211130|00012345|2021年09月24日|";
  // Twelve blanks stand in each of the four places for sums. They come once, after the last full
  // page.
  const std::string blanks = padded("", 12) + "|" + padded("", 12) + "|" + padded("", 12) + "|" + padded("", 12) + "|";
  const auto lines = [](int first, int last) {
    std::string texts;
    for (int n = first; n <= last; ++n) texts += "*文具*笔|M|支|2|50|100.00|13%|13.00|" + std::to_string(n) + "|";
    return texts;
  };
  const std::string firstPage = lines(1, 26) + "2600.00|338.00|2600.00|338.00|" + heading;
  // A page ends with its own sums and then the running ones: page two of 53 lines shows 2600.00
  // and 5200.00. With exactly 26 lines the count is one page, yet the layout goes on with a
  // closing block whose own sums are 0.00.
  const std::tuple<int, std::uint64_t, std::string> cases[] = {
      {25, 1, lines(1, 25) + heading + "2500.00|325.00|2500.00|325.00||"},
      {26, 1, firstPage + blanks + heading + "0.00|0.00|2600.00|338.00||"},
      {53, 3,
       firstPage + lines(27, 52) + "2600.00|338.00|5200.00|676.00|" + heading + blanks + lines(53, 53) +
           "100.00|13.00|5300.00|689.00||"},
  };
  for (const auto& [count, expectedPages, texts] : cases) {
    CKwFpDl fp = issued(Input("004").asList().withLines(count));
    std::string layout;
    std::uint64_t pages = 0;
    ASSERT_EQ(fp.getPrintQdXml(layout, &pages), 0U);
    EXPECT_EQ(pages, expectedPages);
    EXPECT_EQ(printedTexts(layout), texts);
    EXPECT_TRUE(has(layout, item(std::to_string(count), -50, 35 + 75 * ((count - 1) % 26), 500, 50, 90)));
  }
}

TEST(VatListPrint, PlacesEveryItemOfAFullPage) {
  CKwFpDl fp = issued(Input("004").asList().withLines(26).with("2.spmc=" + bytes(24) + "|2.ggxh=" + bytes(11) +
                                                               "|2.dw=" + bytes(9) + "|2.dj=50.0000000000"));
  Placings expected;
  for (int number = 1; number <= 26; ++number) {
    const int y = 35 + 75 * (number - 1);
    const bool other = number == 2;
    expected.insert(expected.end(),
                    {
                        {other ? "*文具*" + bytes(24) : "*文具*笔", 20, y, 440, 50, other ? 80 : 90},
                        {other ? bytes(11) : "M", 495, y, 210, 50, other ? 80 : 90},
                        {other ? bytes(9) : "支", 750, y, 120, 50, other ? 60 : 90},
                        {"2", 820, y, 200, 50, 90, "宋体", 1},
                        {other ? "50.0000000000" : "50", other ? 1020 : 1010, y, 200, 50, other ? 60 : 80, "宋体", 1},
                        {"100.00", 1160, y, 300, 50, 90, "宋体", 1},
                        {"13%", 1472, y, 100, 50, 80, "宋体", 1},
                        {"13.00", 1500, y, 300, 50, 90, "宋体", 1},
                        {std::to_string(number), -50, y, 500, 50, 90},
                    });
  }
  const Placings heading = {
      {"买方", 190, -268, 1000, 50, 110},           {"卖方", 190, -203, 1000, 50, 110},
      {"3100211130", 390, -138, 500, 50, 110},      {"00012345", 1010, -138, 500, 50, 110},
      {"2021年09月24日", 1270, 2252, 500, 50, 110},
  };
  const auto sums = [](const std::string& pageJe, const std::string& pageSe, const std::string& sumJe,
                       const std::string& sumSe) {
    return Placings{{pageJe, 970, 2013, 500, 50, 90, "宋体", 1},
                    {pageSe, 1305, 2013, 500, 50, 90, "宋体", 1},
                    {sumJe, 970, 2068, 500, 50, 90, "宋体", 1},
                    {sumSe, 1305, 2068, 500, 50, 90, "宋体", 1}};
  };
  const std::string blank = padded("", 12);
  std::string layout;
  std::uint64_t pages = 0;
  ASSERT_EQ(fp.getPrintQdXml(layout, &pages), 0U);
  EXPECT_EQ(pages, 1U);
  // The closing block follows the full page even though nothing is left to list: blanks, the
  // heading again, zero sums for the page, the running sums and the empty last item.
  EXPECT_EQ(layout, itemsOf(expected) + itemsOf(sums("2600.00", "338.00", "2600.00", "338.00")) + itemsOf(heading) +
                        itemsOf(sums(blank, blank, blank, blank)) + itemsOf(heading) +
                        itemsOf(sums("0.00", "0.00", "2600.00", "338.00")) + item("", 60, 2138, 1730, 70, 100));
}

TEST(VatListPrint, PutsTheMarksIntoTheDate) {
  // The marks go in by position, after four, six and eight bytes, without reading the date. A date
  // with hyphens therefore comes out torn, as the second row shows.
  const std::pair<std::string, std::string> cases[] = {
      {"20210924", "2021年09月24日"},
      {"2021-09-24", "2021年-0月9-日24"},
  };
  for (const auto& [date, printed] : cases) {
    CKwFpDl fp = checked(Input("004").asList());
    fp.setKprq(date, "113758");
    EXPECT_TRUE(has(listPrintOf(fp), item(printed, 1270, 2252, 500, 50, 110))) << date;
    // The marks belong to the print alone; the invoice keeps its date as it was set.
    EXPECT_EQ(fp.getKprq(), date);
  }
}

TEST(VatPrints, LeaveTheInvoiceAsItWas) {
  const Input input = Input("007").asList().with(
      "tspz=12|1.dw=辆|1.spsl=1|1.dj=100.000000000001|1.sl=0|1.se=0|1.slbs=2|1.spbm=" + kCars);
  // issued() has no place for a qualification, which a vehicle invoice needs before its check, so
  // the steps are taken here one by one.
  const auto fresh = [&] {
    CKwFpDl fp = parsed(input);
    fp.SetLxkzxx("022021010120211231", 1);
    must(fp, fp.Check(kToday));
    issue(fp);
    return fp;
  };
  CKwFpDl fp = fresh();
  const std::string list = listPrintOf(fp);
  const std::string invoice = printOf(fp);
  // The list shortens the price of 100.000000000001 to nine decimals. This is the kind of change
  // that must not find its way back into the invoice.
  EXPECT_TRUE(has(printedTexts(list), "|100.000000000|100.00|不征税|0|1|机动车|"));
  EXPECT_TRUE(has(list, item("机动车", 78, -330, 264, 50, 110)));
  EXPECT_EQ(listPrintOf(fp), list);

  // The second invoice takes the same road but is not printed before the comparison, so any trace
  // of printing in the first would make the texts differ. Its own print comes last and shows that
  // printing the list first did not alter the invoice's layout.
  CKwFpDl other = fresh();
  EXPECT_EQ(xmlOf(fp) + signTextOf(fp) + recordOf(fp), xmlOf(other) + signTextOf(other) + recordOf(other));
  EXPECT_EQ(printOf(other), invoice);
}

}  // namespace
}  // namespace kwfp::test
