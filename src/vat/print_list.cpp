// The print of the goods list, page by page. It changes no value of the invoice.
#include "common/date.h"
#include "common/number.h"
#include "vat/invoice.h"
#include "vat/print_columns.h"

namespace kwfp {
namespace {

// With rows 75 apart the last line of a page stands at 35 + 75 * 25 = 1910, above the page sums at
// 2013. The number of lines and the spacing must be changed together.
constexpr std::size_t kLinesOnPage = 26;

constexpr PrintItem kPageAmountPlace{970, 2013, 500, 50, 90, kSongti, 1};
constexpr PrintItem kPageTaxPlace{1305, 2013, 500, 50, 90, kSongti, 1};
constexpr PrintItem kSumAmountPlace{970, 2068, 500, 50, 90, kSongti, 1};
constexpr PrintItem kSumTaxPlace{1305, 2068, 500, 50, 90, kSongti, 1};

// Adds without rounding; the sums are cut to two decimals only when they are turned into text.
struct Sums {
  double amount = 0;
  double tax = 0;

  void add(const GoodsLine& line) {
    amount += toDouble(line.je);
    tax += toDouble(line.se);
  }
};

void placeColumns(GoodsLine& line, int y) {
  // That nine bytes print smaller than ten is no slip of the pen.
  const auto narrowSize = [](std::string_view text) {
    return byLength(text, 90, {{9, 60}, {10, 80}, {11, 70}, {12, 60}});
  };
  const int priceSize = byLength(line.dj, 80, {{10, 70}, {12, 60}});
  line.prt[GoodsLine::kName] = {20, y, 440, 50, byLength(line.spmc, 90, {{30, 80}, {34, 70}}), kSongti, 0};
  line.prt[GoodsLine::kModel] = {495, y, 210, 50, byLength(line.ggxh, 90, {{11, 80}, {14, 70}, {18, 60}}), kSongti, 0};
  line.prt[GoodsLine::kUnit] = {750, y, 120, 50, narrowSize(line.dw), kSongti, 0};
  line.prt[GoodsLine::kQuantity] = {820, y, 200, 50, narrowSize(line.spsl), kSongti, 1};
  line.prt[GoodsLine::kPrice] = {byLength(line.dj, 1010, {{12, 1020}}), y, 200, 50, priceSize, kSongti, 1};
  line.prt[GoodsLine::kAmount] = {1160, y, 300, 50, byLength(line.je, 90, {{8, 80}, {10, 70}, {12, 60}}), kSongti, 1};
  line.prt[GoodsLine::kRate] = {1472, y, 100, 50, 80, kSongti, 1};
  line.prt[GoodsLine::kTax] = {1500, y, 300, 50, 90, kSongti, 1};
  line.prt[GoodsLine::kNumber] = {-50, y, 500, 50, 90, kSongti, 0};
}

// Unlike the invoice itself, the list believes a zero-rate mark only at a zero rate.
std::string listRate(const GoodsLine& line) {
  // A goods code that begins with 6 prints as not taxable, whatever mark the line has. For other
  // lines a mark counts only at rate zero: with a rate of "0.13" it is ignored and the rate is
  // printed.
  if (line.spbm6) return printedRate(line.sl, zero_rate::kNotTaxable);
  return isPlainZero(line.sl) ? printedRate(line.sl, line.slbs) : formatSlv(line.sl);
}

void printLine(PrintLayout& layout, GoodsLine& line, std::size_t index) {
  // The row starts again on each page while the printed number runs on: index 27 goes to row 1, at
  // 110, with number 28.
  placeColumns(line, 35 + 75 * static_cast<int>(index % kLinesOnPage));
  printColumns(layout, line, listRate(line), line.se);
  layout.item(std::to_string(index + 1), line.prt[GoodsLine::kNumber]);
}

void printSums(PrintLayout& layout, const std::array<std::string_view, 4>& texts) {
  layout.item(texts[0], kPageAmountPlace);
  layout.item(texts[1], kPageTaxPlace);
  layout.item(texts[2], kSumAmountPlace);
  layout.item(texts[3], kSumTaxPlace);
}

// Stores the four texts in the page's last line, so the views passed to printSums point to strings
// that outlive the layout.
void printPageEnd(PrintLayout& layout, GoodsLine& last, const Sums& page, const Sums& running) {
  last.pageJe = fixedText(page.amount, 2);
  last.pageSe = fixedText(page.tax, 2);
  last.sumJe = fixedText(running.amount, 2);
  last.sumSe = fixedText(running.tax, 2);
  printSums(layout, {last.pageJe, last.pageSe, last.sumJe, last.sumSe});
}

void printPageHeading(PrintLayout& layout, const CKwZzs& fp) {
  const DateText date(fp.m_kprq);
  if (fp.m_tspz == special::kMotorVehicle) layout.item("机动车", {78, -330, 264, 50, 110, kSongti, 0});
  layout.item(fp.m_ghdwmc, {190, -268, 1000, 50, 110, kSongti, 0});
  layout.item(fp.m_xhdwmc, {190, -203, 1000, 50, 110, kSongti, 0});
  layout.item(trimFpdm10(fp.m_fplxdm, fp.m_fpdm), {390, -138, 500, 50, 110, kSongti, 0});
  layout.item(fp.m_fphm, {1010, -138, 500, 50, 110, kSongti, 0});
  // The marks are put into the date as it stands, so that nothing of a longer text is lost.
  const std::string printedDate = concat({date.year, "年", date.month, "月", date.day, "日", piece(fp.m_kprq, 8)});
  layout.item(printedDate, {1270, 2252, 500, 50, 110, kSongti, 0});
}

}  // namespace

ErrorCode CKwZzs::getPrintQdXml(std::string& out, std::uint64_t* pages) {
  if (!isPrintable(*this)) return kVoidNotPrinted;
  constexpr std::string_view kBlank = "            ";
  const std::span<GoodsLine> lines = countedLines(m_qdxm, m_qdxmCount);
  // Rounds up: 26 lines make one page and 27 make two. An empty list has no pages.
  const std::size_t pageCount = (lines.size() + kLinesOnPage - 1) / kLinesOnPage;

  PrintLayout layout;
  Sums page;
  Sums running;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    printLine(layout, lines[i], i);
    page.add(lines[i]);
    running.add(lines[i]);
    if ((i + 1) % kLinesOnPage != 0) continue;
    // The exchange hands over the finished page's sums and resets them to zero for the next page,
    // while the running sums go on. The line was added to both before this point, so it is
    // included.
    printPageEnd(layout, lines[i], std::exchange(page, {}), running);
    printPageHeading(layout, *this);
    if ((i + 1) / kLinesOnPage + 1 >= pageCount) printSums(layout, {kBlank, kBlank, kBlank, kBlank});
  }
  // A list of fewer than 26 lines never reaches a page end in the loop, so its heading is printed
  // here.
  if (pageCount == 1) printPageHeading(layout, *this);
  // The page sums cover the lines since the last full page. The totals are the invoice's own
  // texts, not the sums added up here, so they match the totals on the invoice.
  printSums(layout, {fixedText(page.amount, 2), fixedText(page.tax, 2), m_hjje, m_hjse});
  layout.item(m_bz, {60, 2138, 1730, 70, 100, kSongti, 0});

  // A caller that does not need the number of pages passes null.
  if (pages != nullptr) *pages = pageCount;
  return layout.finish(out);
}

}  // namespace kwfp
