#include "support/expect.h"

namespace kwfp::test {
namespace {

struct Print {
  explicit Print(CKwFpDl fp) { must(fp, fp.getPrintXml(layout, kind, taxWidth, amountWidth)); }

  std::string layout;
  std::string kind;
  int taxWidth = 0;
  int amountWidth = 0;
};

TEST(VatPrint, PlacesABlueSpecialInvoice) {
  CKwFpDl fp = issued(Input("004").with("1.se=13|2.spsl=3|2.dj=|2.spmc=" + bytes(34) + "|ghdwmc=" + bytes(51)));
  fp.setSkm(bytes(28, 'a') + bytes(28, 'b') + bytes(28, 'c') + "d");
  const Print print(fp);
  EXPECT_EQ(printedTexts(print.layout),
            "|机器编号：|DISK||3100211130|00012345|日|24|月|09|年|2021|" + bytes(51) +
                "|BUYER0000000002|BA|BB|卖方|SELLER000000001|SA|SB|" + bytes(28, 'a') + "|" + bytes(28, 'b') + "|" +
                bytes(28, 'c') + "|d|*文具*笔|M|支|2|50|100.00|13%|13.00|*文具*" + bytes(34) +
                "|M|支|3|33.3333333333|100.00|13%|13.00|200.00|26.00|226.00|贰佰贰拾陆圆整||P|R|D|");
  EXPECT_TRUE(
      print.layout.starts_with("<OX x=\"610\" y=\"940\" w=\"0\" h=\"0\" s=\"90\" f=\"Courier New\">1</OX>\r\n"));
  EXPECT_TRUE(has(print.layout, item(bytes(51), 340, 270, 800, 60, 80)));
  EXPECT_TRUE(has(print.layout, item("d", 1270, 420, 0, 0, 120, kCourier)));
  EXPECT_TRUE(has(print.layout, item("*文具*" + bytes(34), 20, 573, 500, 60, 60)));
  EXPECT_TRUE(has(print.layout, item("", 1220, 1010, 800, 200, 90)));
  EXPECT_EQ(print.kind, "00");
  EXPECT_EQ(print.amountWidth, 200501);
  EXPECT_EQ(print.taxWidth, 200401);
}

TEST(VatPrint, MarksARedInvoiceAndShowsTheCheckCode) {
  CKwFpDl fp = issued(Input("007").asRed().with("tspz=08|1.dw=升|1.spbm=" + kPetrol));
  fp.getJym() = "11111222223333344444";
  const std::string layout = printOf(fp);
  EXPECT_TRUE(has(layout, item("成品油", 485, 130, 0, 0, 100, "黑体")));
  EXPECT_TRUE(has(layout, item("销项负数", 480, 200, 0, 0, 120, "黑体")));
  EXPECT_TRUE(has(layout, item("(负数)壹佰壹拾叁圆整", 660, 940, 0, 0, 90) +
                              item("校验码 11111 22222 33333 44444", 1220, 1010, 800, 200, 100) +
                              item("", 1220, 1048, 800, 200, 90)));
}

TEST(VatPrint, HidesWhatIsNotTaxedAsUsual) {
  const std::string exempt = "1.sl=0|1.se=0|1.slbs=1|";
  const Print ordinary(issued(Input("007").with(exempt)));
  EXPECT_TRUE(has(printedTexts(ordinary.layout), "|100.00|免税|***|100.00|***|"));
  EXPECT_EQ(ordinary.taxWidth, -1);
  EXPECT_TRUE(has(printedTexts(Print(issued(Input("026").with(exempt))).layout), "|免税|0.00|100.00|0|"));

  const Print farm(issued(Input("026").with(exempt + "tspz=02")));
  EXPECT_TRUE(has(farm.layout, item("BUYER0000000002", 340, 1057, 0, 0, 110, kCourier)));
  EXPECT_EQ(farm.kind, "02");
  EXPECT_EQ(farm.taxWidth, -1);

  const Print deduction(issued(Input("004").with("hsslbs=2|1.kcje=40|1.se=7.8")));
  EXPECT_TRUE(has(printedTexts(deduction.layout), "|100.00|***|7.80|"));
}

TEST(VatListPrint, BreaksIntoPagesOf26Lines) {
  const std::string heading = "买方|卖方|3100211130|00012345|2021年09月24日|";
  const std::string blanks = padded("", 12) + "|" + padded("", 12) + "|" + padded("", 12) + "|" + padded("", 12) + "|";
  const auto lines = [](int first, int last) {
    std::string texts;
    for (int n = first; n <= last; ++n) texts += "*文具*笔|M|支|2|50|100.00|13%|13.00|" + std::to_string(n) + "|";
    return texts;
  };
  const std::string firstPage = lines(1, 26) + "2600.00|338.00|2600.00|338.00|" + heading;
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

TEST(VatListPrint, PutsTheMarksIntoTheDate) {
  const std::pair<std::string, std::string> cases[] = {
      {"20210924", "2021年09月24日"},
      {"2021-09-24", "2021年-0月9-日24"},
  };
  for (const auto& [date, printed] : cases) {
    CKwFpDl fp = checked(Input("004").asList());
    fp.setKprq(date, "113758");
    EXPECT_TRUE(has(listPrintOf(fp), item(printed, 1270, 2252, 500, 50, 110))) << date;
    EXPECT_EQ(fp.getKprq(), date);
  }
}

TEST(VatPrints, LeaveTheInvoiceAsItWas) {
  const Input input = Input("007").asList().with(
      "tspz=12|1.dw=辆|1.spsl=1|1.dj=100.000000000001|1.sl=0|1.se=0|1.slbs=2|1.spbm=" + kCars);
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
  EXPECT_TRUE(has(printedTexts(list), "|100.000000000|100.00|不征税|0|1|机动车|"));
  EXPECT_EQ(listPrintOf(fp), list);

  CKwFpDl other = fresh();
  EXPECT_EQ(xmlOf(fp) + signTextOf(fp) + recordOf(fp), xmlOf(other) + signTextOf(other) + recordOf(other));
  EXPECT_EQ(printOf(other), invoice);
}

}  // namespace
}  // namespace kwfp::test
