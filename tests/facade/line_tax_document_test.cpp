// What docs/input-xml.md says of the tax of a line is what Check does: each worked line of its two tables, run through
// the facade, passes or fails as its row says, and leaves as its row says.
#include <set>
#include <utility>

#include "support/documents.h"
#include "support/expect.h"

namespace kwfp::test {
namespace {

const std::filesystem::path kDocument = sourceFile("docs/input-xml.md");
const std::string kConsulting = "3040603000000000000";  // 6%

using Figures = std::vector<std::pair<std::string, std::string>>;

// "`je` 113.00, `sl` 0.13" as its tags and values.
Figures figuresIn(const std::string& cell) {
  Figures figures;
  for (std::size_t at = 0; at < cell.size();) {
    const std::size_t end = std::min(cell.find(", ", at), cell.size());
    const std::string part = cell.substr(at, end - at);
    const std::size_t close = part.find('`', 1);
    figures.emplace_back(part.substr(1, close - 1), part.substr(close + 2));
    at = end + 2;
  }
  return figures;
}

std::string goodsCodeOf(const std::string& rate) {
  if (rate == "0.09") return kRice;
  return rate == "0.06" ? kConsulting : kPens;  // 13%, and the reduced levy's 1.5% with its policy
}

// The one fee line of a blue or red invoice, such as "red 007", whose goods code allows the line's rate.
CKwFpDl parsedLine(const std::string& invoice, const std::string& mode, const Figures& line) {
  const bool red = invoice.starts_with("red ");
  const Input input = red ? Input(invoice.substr(4)).asRed() : Input(invoice);
  std::string changes = "hsslbs=" + mode + "|1.spsl=|1.dj=";
  std::string rate;
  for (const auto& [tag, value] : line) {
    changes += "|1." + tag + "=" + value;
    if (tag == "sl") rate = value;
  }
  changes += "|1.spbm=" + goodsCodeOf(rate);
  if (mode == "1") changes += "|1.yhzcbs=1|1.zzstsgl=" + kReducedLevy;
  CKwFpDl fp = parsed(input.with(changes));
  if (mode == "1") fp.SetLxkzxx("0433", 3);
  return fp;
}

TEST(LineTaxDocument, WorksOutTheTaxOfEachRateMode) {
  const std::vector<Texts> rows = tableIn(
      kDocument, {"`hsslbs`", "`hsbz`", "Tax worked out", "The line that leaves `Check`", "Worked line", "Leaves as"});
  std::set<std::pair<std::string, std::string>> modes;
  for (const Texts& row : rows) {
    const std::string mode = quotedIn(row.at(0)).at(0);
    const std::string withTax = quotedIn(row.at(1)).at(0);
    modes.emplace(mode, withTax);
    Figures line = figuresIn(row.at(4));
    line.emplace_back("hsbz", withTax);

    CKwFpDl fp = parsedLine("007", mode, line);
    ASSERT_EQ(fp.Check(kToday), 0U) << row.at(4) << ": " << fp.GetErrMsg();
    const std::string xml = xmlOf(fp);
    for (const auto& [tag, value] : figuresIn(row.at(5))) {
      EXPECT_EQ(valuesOf(xml, tag).at(0), value) << row.at(4) << ": " << tag;
    }
  }
  EXPECT_EQ(modes.size(), 6U) << "each rate mode with and without tax";
}

TEST(LineTaxDocument, PassesOrRefusesEachLineAtTheEdges) {
  const std::vector<Texts> rows = tableIn(kDocument, {"Invoice", "Line", "`Check`", "Why"});
  ASSERT_FALSE(rows.empty());
  for (const Texts& row : rows) {
    const std::string& invoice = row.at(0);
    const std::size_t comma = std::min(invoice.find(", "), invoice.size());
    std::string mode = "0";
    for (const auto& [tag, value] : figuresIn(invoice.substr(std::min(comma + 2, invoice.size())))) {
      if (tag == "hsslbs") mode = value;
    }

    CKwFpDl fp = parsedLine(invoice.substr(0, comma), mode, figuresIn(row.at(1)));
    const std::uint64_t expected = row.at(2) == "passes" ? 0 : codeOf(static_cast<Error>(std::stoi(row.at(2))));
    EXPECT_EQ(fp.Check(kToday), expected) << invoice << ": " << row.at(1) << ": " << fp.GetErrMsg();
  }
}

}  // namespace
}  // namespace kwfp::test
