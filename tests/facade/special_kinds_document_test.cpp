// What docs/input-xml.md and docs/calls.md say of farm produce, rare earth and refined oil is what Check does. The
// goods-code library here knows every code, so that each rule meets codes of every category and every oil.
#include <algorithm>
#include <cctype>
#include <set>

#include "support/documents.h"
#include "support/expect.h"
#include "support/scripted_goods_codes.h"

namespace kwfp::test {
namespace {

using enum Error;

const std::filesystem::path kInput = sourceFile("docs/input-xml.md");
const std::filesystem::path kCalls = sourceFile("docs/calls.md");

// The rows of the table under that heading row, which must be there.
std::vector<Texts> rowsOf(const std::filesystem::path& document, const Texts& heading) {
  // Read anew from the document on each call. A heading row that no longer matches shows up here
  // as an empty table, and the size assertion in the calling test then ends that test.
  std::vector<Texts> rows = tableIn(document, heading);
  EXPECT_FALSE(rows.empty()) << document;
  return rows;
}

// A value that the invoice leaves empty stands in the table as an empty cell, not as a pair of
// backquotes.
std::string quoted(const std::string& text) { return text.empty() ? "" : "`" + text + "`"; }

// A cell's outcome of a check: "passes", or the error's number.
std::string said(Error error) { return error == None ? "passes" : std::to_string(static_cast<int>(error)); }

// Each call parses into a facade of its own, so no check sees what an earlier one left behind. The
// setup runs after the parse and before Check.
int checkedError(const Input& input, const Preparation& setup = {}) {
  CKwFpDl fp = parsed(input);
  if (setup) setup(fp);
  return checkedNumber(fp);
}

// --- Farm produce

TEST(SpecialKindsDocument, SaysWhichLinesOfFarmProducePass) {
  const ScriptedGoodsCodes library(0);
  struct Row {
    std::string sl, slbs;
    Error sale, purchase, listed;
  };
  // In the order of the document's rows, as the two are compared by position. Rate 0 with mark 1
  // is the one row that passes in all three columns; with no mark, a purchase's fee line gives
  // FarmGoodsNotExempt, where the others give NoZeroRateMark.
  const Row rows[] = {
      {"0.13", "", None, FarmGoodsNotExempt, None},
      {"0", "1", None, None, None},
      {"0", "2", None, FarmGoodsNotExempt, None},
      {"0", "3", None, FarmGoodsNotExempt, None},
      {"0", "", NoZeroRateMark, FarmGoodsNotExempt, NoZeroRateMark},
  };
  const std::vector<Texts> table =
      rowsOf(kInput, {"`sl`", "`slbs`", "Fee line on `01`", "Fee line on `02`", "List line on `01` or `02`"});
  // An assertion, not an expectation: the loop runs to the table's size and indexes rows with it,
  // so a longer table would read past the array.
  ASSERT_EQ(table.size(), std::size(rows));
  for (std::size_t i = 0; i < table.size(); ++i) {
    const Row& row = rows[i];
    EXPECT_EQ(table[i],
              (Texts{quoted(row.sl), quoted(row.slbs), said(row.sale), said(row.purchase), said(row.listed)}));
    // The tax follows the rate, 13.00 at 0.13 and 0 at 0, so that a wrong amount does not stand in
    // for the error that the row is about.
    const std::string line = "1.sl=" + row.sl + "|1.se=" + (row.sl == "0" ? "0" : "13.00") + "|1.slbs=" + row.slbs;
    const Input blue = Input("007").with(line);
    EXPECT_EQ(checkedError(blue.with("tspz=01")), static_cast<int>(row.sale)) << line;
    EXPECT_EQ(checkedError(blue.with("tspz=02")), static_cast<int>(row.purchase)) << line;
    for (const char* kind : {"01", "02"}) {
      // One expected outcome serves both kinds: on a list line, 02 asks no more than 01 does.
      EXPECT_EQ(checkedError(blue.asList().with(std::string("tspz=") + kind)), static_cast<int>(row.listed)) << line;
    }
  }
}

TEST(SpecialKindsDocument, HoldsOnlyTheFeeLinesOfABluePurchase) {
  const ScriptedGoodsCodes library(0);
  // The order of the rules shows here. Mark 1 beside a rate that is not zero gives
  // ZeroRateMarkWithRate, not FarmGoodsNotExempt, and a 004 refuses the zero rate itself even with
  // the mark that exempts a 007.
  expectLineChecks(Input("004").with("tspz=02"), "_FyxmN",
                   {
                       {"", FarmGoodsNotExempt},
                       {"1.slbs=1", ZeroRateMarkWithRate},
                       {"1.sl=0|1.se=0|1.slbs=1", ZeroRateNotAllowed},
                   });
  // The rate is judged by its text: "0.00" is refused, though "0" with the same mark passes in the
  // table above.
  expectLineChecks(Input("007").with("tspz=02"), "_FyxmN",
                   {
                       {"1.slbs=1", ZeroRateMarkWithRate},
                       {"1.sl=0.00|1.se=0|1.slbs=1", RateNotAllowed},
                   });
  // The unchanged line that a blue 004 refused above passes in a goods list, on a red invoice and
  // on a 025.
  for (const char* type : {"004", "007"}) expectChecks(Input(type).asList().with("tspz=02"), {{"", None}});
  expectChecks(Input("007").asRed().with("tspz=02"), {{"", None}});
  expectChecks(Input("025").with("tspz=02"), {{"", None}});
}

// --- Rare earth

// The codes of a category, as the document gives them.
struct Category {
  Texts prefixes;
  std::vector<std::pair<std::string, std::string>> ranges;  // both ends included
  Texts codes;

  // Compares the members in order, so the prefixes and codes in kRareEarth must stand in the order
  // in which the document's cell names them.
  bool operator==(const Category&) const = default;

  // Comparing text gives the order of the numbers only because the codes are all 19 digits long.
  // The end of VE's range, 1080314031400000000, is in; 1080314031400000001 is already out.
  [[nodiscard]] bool has(const std::string& code) const {
    return std::ranges::any_of(prefixes, [&](const std::string& prefix) { return code.starts_with(prefix); }) ||
           std::ranges::any_of(ranges,
                               [&](const auto& range) { return range.first <= code && code <= range.second; }) ||
           std::ranges::find(codes, code) != codes.end();
  }
};

// "those that begin with `102040303`", "those from `A` to `B`, both included", "`A` and `B`".
Category categoryOf(const std::string& cell) {
  // Ranges are taken out of the text first; otherwise quotedIn would find their ends too and add
  // them as single codes.
  Category category;
  std::string rest = cell;
  for (std::size_t from = rest.find("from `"); from != std::string::npos; from = rest.find("from `")) {
    const std::size_t to = rest.find("` to `", from);
    // If "` to `" is not found, to + 6 wraps round to a small offset, so this search is harmless
    // and the next line leaves the loop.
    const std::size_t end = rest.find('`', to + 6);
    if (to == std::string::npos || end == std::string::npos) break;
    category.ranges.emplace_back(rest.substr(from + 6, to - from - 6), rest.substr(to + 6, end - to - 6));
    // Erasing up to and including the closing backquote lets the next search begin at the front
    // again and keeps the loop moving.
    rest.erase(from, end + 1 - from);
  }
  for (const std::string& text : quotedIn(rest))
    (text.size() == 19 ? category.codes : category.prefixes).push_back(text);
  return category;
}

// The samples lie at the edges: the first and last codes that a category takes, and close
// neighbours that it does not.
struct RareEarthRow {
  std::string xtwplb;
  Category codes;
  Texts inside;
  Texts outside;
};

const RareEarthRow kRareEarth[] = {
    {"V2", {{"102040303"}, {}, {}}, {"1020403030200000000", "1020403039900000000"}, {"1020403040100000000"}},
    {"V4", {{"107020304"}, {}, {}}, {"1070203040100000000"}, {"1070203050100000000", "1070203030100000000"}},
    {"VE",
     {{"108031202", "108031203"}, {{"1080314030300000000", "1080314031400000000"}}, {}},
     {"1080312020100000000", "1080312039900000000", "1080314030300000000", "1080314030500000000",
      "1080314031400000000"},
     {"1080312040100000000", "1080314030200000000", "1080314031400000001", "1080314031500000000"}},
    {"VF",
     {{}, {}, {"2010100000000000000", "2010600000000000000"}},
     {"2010100000000000000", "2010600000000000000"},
     {"2010100000000000001", "2010200000000000000"}},
};

Input rareEarth(const std::string& xtwplb, const std::string& spbm) {
  return Input("004").with("tspz=03|xtwplb=" + xtwplb + "|1.dw=吨|1.spbm=" + spbm);
}

// Run before each check of a kind 03 invoice here, so that the goods code, or the quantity,
// decides the outcome.
const Preparation kRareEarthEnterprise = [](CKwFpDl& fp) { fp.SetLxkzxx("01", 2); };

TEST(SpecialKindsDocument, GivesTheCodesOfEachRareEarthCategory) {
  const ScriptedGoodsCodes library(0);
  const std::vector<Texts> table = rowsOf(kInput, {"`xtwplb`", "Its goods codes"});
  ASSERT_EQ(table.size(), std::size(kRareEarth));
  // Kept as one set, since every sample is tried against every category: a code inside one must
  // also be refused by those that do not list it. The pens stand for a code of no category.
  std::set<std::string> samples = {kPens};
  std::vector<Category> categories;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const RareEarthRow& row = kRareEarth[i];
    EXPECT_EQ(table[i].at(0), quoted(row.xtwplb));
    categories.push_back(categoryOf(table[i].at(1)));
    EXPECT_EQ(categories.back(), row.codes) << row.xtwplb;
    for (const std::string& code : row.inside) EXPECT_TRUE(row.codes.has(code)) << code;
    for (const std::string& code : row.outside) EXPECT_FALSE(row.codes.has(code)) << code;
    samples.insert(row.inside.begin(), row.inside.end());
    samples.insert(row.outside.begin(), row.outside.end());
  }

  for (const std::string& code : samples) {
    for (std::size_t i = 0; i < table.size(); ++i) {
      // Expected from the categories read out of the document, so it is the document's wording
      // that Check is held to.
      const Error error = categories[i].has(code) ? None : NotRareEarthCode;
      EXPECT_EQ(checkedError(rareEarth(kRareEarth[i].xtwplb, code), kRareEarthEnterprise), static_cast<int>(error))
          << kRareEarth[i].xtwplb << ' ' << code;
    }
    // Off kind 03 only the ends of a range are free.
    const bool ofACategory = std::ranges::any_of(categories, [&](const Category& c) { return c.has(code); });
    const bool anEnd = std::ranges::any_of(categories, [&](const Category& c) {
      return std::ranges::any_of(c.ranges,
                                 [&](const auto& range) { return code == range.first || code == range.second; });
    });
    // 1080314030300000000 is an end of VE's range and passes; 1080314030500000000, between the
    // ends, is refused. VF's single codes are not ends, so they are refused as well.
    const Error off = ofACategory && !anEnd ? RareEarthCodeOnOtherInvoice : None;
    for (const char* type : {"004", "007", "025", "026"}) {
      EXPECT_EQ(checkedError(Input(type).with("1.spbm=" + code)), static_cast<int>(off)) << type << ' ' << code;
    }
  }
}

TEST(SpecialKindsDocument, TestsNoRareEarthCodeForAnotherCategory) {
  const ScriptedGoodsCodes library(0);
  // With an empty, unknown or lower-case category, even codes of V2 and VF and the plain pens
  // pass: the category is matched by its exact text.
  for (const std::string& code : {kPens, std::string("1020403030200000000"), std::string("2010100000000000000")}) {
    for (const char* xtwplb : {"", "V9", "ve"}) {
      EXPECT_EQ(checkedError(rareEarth(xtwplb, code), kRareEarthEnterprise), 0) << xtwplb << ' ' << code;
    }
  }

  // The element itself is removed, not just emptied. The same XML passes on a new object and is
  // refused once a V2 invoice has gone through it, as DisPose leaves the category in place.
  const std::string missing = replaced(rareEarth("", kPens).xml(), "<xtwplb></xtwplb>", "");
  CKwFpDl fp = newFacade("004");
  kRareEarthEnterprise(fp);
  must(fp, parse(fp, missing));
  EXPECT_EQ(checkedNumber(fp), 0);
  fp.DisPose();
  must(fp, parse(fp, rareEarth("V2", kPens).xml()));
  EXPECT_TRUE(gave(fp, fp.Check(kToday), NotRareEarthCode, "_FyxmN1"));
  fp.DisPose();
  must(fp, parse(fp, missing));
  EXPECT_TRUE(gave(fp, fp.Check(kToday), NotRareEarthCode, "_FyxmN1")) << "the category of the invoice before";

  // The price moves with the quantity, 2.5 times 40 and 0.5 times 200, so the amount stays 100 and
  // only the quantity can be at fault.
  expectChecks(rareEarth("V2", "1020403030200000000"),
               {{"1.spsl=2.5|1.dj=40", None}, {"1.spsl=0.5|1.dj=200", BadQuantity, "_FyxmN1"}}, kRareEarthEnterprise);
}

// --- Refined oil

struct OilRow {
  std::string index;
  std::string spbm;
  std::string litresPerTon;
};

// Indexes are hexadecimal and do not follow the order of the codes: 10 lies between 03 and 04 by
// code. The last, 15, is the 21st row.
const OilRow kOil[] = {
    {"01", "1070101010100000000", "1388"}, {"02", "1070101010200000000", "1388"}, {"03", "1070101010300000000", "1388"},
    {"04", "1070101010500000000", "1388"}, {"05", "1070101020100000000", "1246"}, {"06", "1070101020200000000", "1176"},
    {"07", "1070101030100000000", "1176"}, {"08", "1070101030200000000", "1176"}, {"09", "1070101040100000000", "1015"},
    {"0A", "1070101040200000000", "1015"}, {"0B", "1070101050100000000", "1385"}, {"0C", "1070101050200000000", "1385"},
    {"0D", "1070101060100000000", "1282"}, {"0E", "1070101070100000000", "1126"}, {"0F", "1070101070200000000", "1126"},
    {"10", "1070101010400000000", "1388"}, {"11", "1070101030400000000", "1176"}, {"12", "1070101040300000000", "1015"},
    {"13", "1070101050300000000", "1385"}, {"14", "1070101070300000000", "1126"}, {"15", "1070101030300000000", "1176"},
};

const std::string kDiesel = "1070101030100000000";

// A refined-oil invoice of one line of that code, in tons unless the changes say otherwise.
Input oil(const std::string& spbm, const std::string& changes = "") {
  // The changes come last because a later value for a field replaces an earlier one.
  return Input("007").with("tspz=08|1.dw=吨|1.spsl=1|1.dj=100|1.spbm=" + spbm + (changes.empty() ? "" : "|") + changes);
}

Preparation holding(int count, std::string indexes) {
  // Captures by copy, since the preparation runs after this call has returned. The count is passed
  // on as given, so that a test can make it disagree with the indexes.
  return [=](CKwFpDl& fp) { fp.SetSpbmxx(count, indexes.c_str()); };
}

std::string lowerCase(std::string text) {
  // Goes through unsigned char because tolower is undefined for negative values.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

TEST(SpecialKindsDocument, NamesEachBuiltInOilCodeAndItsLitresPerTon) {
  const ScriptedGoodsCodes library(0);
  const std::vector<Texts> table = rowsOf(kCalls, {"Index", "Goods code", "Litres per ton"});
  ASSERT_EQ(table.size(), std::size(kOil));
  for (std::size_t i = 0; i < table.size(); ++i) {
    const OilRow& row = kOil[i];
    EXPECT_EQ(table[i], (Texts{quoted(row.index), quoted(row.spbm), row.litresPerTon}));
    // Wraps round, so the last row is tried against the first row's code.
    const OilRow& next = kOil[(i + 1) % std::size(kOil)];
    for (const std::string& index : {row.index, lowerCase(row.index)}) {
      CKwFpDl fp = parsed(oil(row.spbm));
      fp.SetSpbmxx(1, index.c_str());
      EXPECT_EQ(checkedNumber(fp), 0) << index;
      // The line is for one ton, so its litres are the table's figure itself.
      EXPECT_EQ(litresOf(fp), Texts{row.spbm + " " + row.litresPerTon}) << index;
      EXPECT_EQ(checkedError(oil(next.spbm), holding(1, index)), static_cast<int>(NotOilCode)) << index;
    }
    // A new object holds every one.
    EXPECT_EQ(checkedError(oil(row.spbm)), 0) << row.spbm;
    EXPECT_EQ(checkedError(Input("007").with("1.spbm=" + row.spbm)), static_cast<int>(OilCodeOnOtherInvoice));
  }
}

TEST(SpecialKindsDocument, SaysWhichIndexesHoldWhichOilCodes) {
  const ScriptedGoodsCodes library(0);
  const std::string first = kOil[0].spbm;
  const std::string last = kOil[20].spbm;
  const int notOil = static_cast<int>(NotOilCode);
  // "0115" is two indexes of two characters each, 01 and 15.
  EXPECT_EQ(checkedError(oil(first), holding(2, "0115")), 0);
  EXPECT_EQ(checkedError(oil(last), holding(2, "0115")), 0);
  EXPECT_EQ(checkedError(oil(kOil[1].spbm), holding(2, "0115")), notOil);
  // 16 is one past the last index. None of these falls back to a code that is held.
  for (const char* index : {"16", "1E", "1F", "00", "FF", "zz", " 1"}) {
    EXPECT_EQ(checkedError(oil(first), holding(1, index)), notOil) << index;
  }
  // An unknown index is passed over, and the one after it still counts.
  EXPECT_EQ(checkedError(oil(first), holding(2, "1601")), 0);
  EXPECT_EQ(checkedError(oil(kDiesel), holding(2, "1601")), notOil);
  EXPECT_EQ(checkedError(oil(first), holding(0, "01")), notOil);
  EXPECT_EQ(checkedError(oil(first), holding(-1, "01")), notOil);
  // A count larger than the text holds just the indexes that are there.
  EXPECT_EQ(checkedError(oil(first), holding(3, "01")), 0);
  EXPECT_EQ(checkedError(oil(kDiesel), holding(3, "01")), notOil);

  const Preparation none = [](CKwFpDl& fp) { fp.ClearSpbmxx(); };
  EXPECT_EQ(checkedError(oil(first), none), notOil);
  // Once cleared, an oil code is no longer recognised on an ordinary invoice either, where a new
  // object gives OilCodeOnOtherInvoice.
  EXPECT_EQ(checkedError(Input("007").with("1.spbm=" + first), none), 0);

  CKwFpDl fp = parsed(oil(first));
  fp.SetSpbmxx(1, "07");
  fp.DisPose();
  must(fp, parse(fp, oil(first).xml()));
  EXPECT_EQ(checkedNumber(fp), notOil) << "the codes stay through DisPose";
}

TEST(SpecialKindsDocument, CountsTheLitresOfEachOilCode) {
  const ScriptedGoodsCodes library(0);
  const std::string petrol = kOil[0].spbm;
  // Tons are multiplied by the code's figure: 2 times 1176 is 2352. A quantity in litres is taken
  // as it is and written to six significant digits, so 1.123456 becomes 1.12346.
  EXPECT_EQ(litresOf(checked(oil(kDiesel, "1.spsl=2|1.dj=50"))), Texts{kDiesel + " 2352"});
  EXPECT_EQ(litresOf(checked(oil(kDiesel, "1.spsl=0.5|1.dj=200"))), Texts{kDiesel + " 588"});
  EXPECT_EQ(litresOf(checked(oil(kDiesel, "1.dw=升|1.spsl=1.123456|1.dj="))), Texts{kDiesel + " 1.12346"});

  // Lines of the same code are added up whatever their unit: 1 ton of diesel is 1176 litres, and
  // 2.5 litres more make 1178.5. Petrol keeps an entry of its own.
  CKwFpDl two = checked(oil(kDiesel, "2.spbm=" + petrol + "|3.spbm=" + kDiesel + "|3.dw=升|3.spsl=2.5|3.dj=40"));
  const Texts litres = {kDiesel + " 1178.5", petrol + " 1388"};
  EXPECT_EQ(litresOf(two), litres);
  must(two, two.Check(kToday));
  EXPECT_EQ(litresOf(two), litres) << "each Check counts anew";
  issue(two);
  EXPECT_EQ(litresOf(two), litres) << "and so does parseSkpFp";

  // A red invoice counts below zero: -2 tons times 1388.
  EXPECT_EQ(litresOf(checked(oil(petrol).asRed().with("1.dj=50"))), Texts{petrol + " -2776"});
  EXPECT_EQ(litresOf(checked(Input("007"))), Texts{});
  EXPECT_EQ(litresOf(checked(Input("025").with("tspz=08|1.dw=升|1.spbm=" + petrol))), Texts{petrol + " 2"});
  expectLineChecks(Input("025").with("tspz=08|1.dw=吨|1.spbm=" + petrol), "_FyxmN", {{"", BadOilUnit}});
  expectLineChecks(oil(petrol), "_FyxmN", {{"1.sl=0.09|1.se=9.00", BadOilRate}, {"1.sl=0.06|1.se=6.00", BadOilRate}});

  CKwFpDl refused = parsed(oil(petrol, "2.spbm=" + kDiesel + "|2.dw=桶"));
  EXPECT_TRUE(gave(refused, refused.Check(kToday), BadOilUnit, "_FyxmN2"));
  EXPECT_EQ(litresOf(refused), Texts{petrol + " 1388"});
}

}  // namespace
}  // namespace kwfp::test
