/*
 * Lays out a freight invoice for printing, as items at coordinates on the form. getPrintXml turns
 * away what may not be printed, then lets the helpers add heading, parties, fees, totals and
 * footing to one PrintLayout, which produces the output at the end. Most items have a constant
 * place; the fees are placed by calculation, in a grid chosen by their number.
 */
#include "common/date.h"
#include "common/hex.h"
#include "common/number.h"
#include "core/print_layout.h"
#include "vehicle/freight/invoice.h"

namespace kwfp {
namespace {

constexpr PrintItem figuresAt(int x, int y, int size = 120) { return {.x = x, .y = y, .s = size, .f = kCourier}; }
constexpr PrintItem wordsAt(int x, int y, int size = 90) { return {.x = x, .y = y, .s = size, .f = kSongti}; }
// Filled by position, so it depends on the order of the members of PrintItem.
constexpr PrintItem box(int x, int y, int w, int h = 70, int z = 0) { return {x, y, w, h, 90, kSongti, z}; }

// The fees fill the grid row by row.
struct FeeGrid {
  int columns;
  int headingY;
  // There is room for three columns; in a grid of two the last entry is zero and is not read.
  int nameHeadingX[3];
  int amountHeadingX[3];
  int nameX;
  int amountX;
  int columnStep;
  int firstRowY;
  int rowStep;
};

// Ten fees fill five rows, the last at 877 + 4 * 60 = 1117, above the totals at 1205.
constexpr FeeGrid kWideGrid{.columns = 2,
                            .headingY = 815,
                            .nameHeadingX = {138, 738},
                            .amountHeadingX = {563, 1163},
                            .nameX = 110,
                            .amountX = 518,
                            .columnStep = 600,
                            .firstRowY = 877,
                            .rowStep = 60};
// Smaller steps make room for the 18 fees that Check allows: six rows, the last at 852 + 5 * 57 =
// 1137.
constexpr FeeGrid kNarrowGrid{.columns = 3,
                              .headingY = 795,
                              .nameHeadingX = {140, 540, 950},
                              .amountHeadingX = {400, 800, 1200},
                              .nameX = 120,
                              .amountX = 350,
                              .columnStep = 400,
                              .firstRowY = 852,
                              .rowStep = 57};

void printHeading(PrintLayout& layout, const CKwHyZzsFp& fp) {
  const DateText date(fp.m_kprq);
  layout.item(fp.m_fpdm, wordsAt(170, 155, 110));
  layout.item(fp.m_fphm, wordsAt(170, 205, 110));
  layout.item("日", wordsAt(2005, 200, 100));
  layout.item(date.day, figuresAt(1955, 195));
  layout.item("月", wordsAt(1915, 200, 100));
  layout.item(date.month, figuresAt(1865, 195));
  layout.item("年", wordsAt(1823, 200, 100));
  layout.item(date.year, figuresAt(1720, 195));
}

void printParties(PrintLayout& layout, const CKwHyZzsFp& fp) {
  layout.item(fp.m_cyrmc, box(340, 285, 675));
  layout.item(fp.m_cyrsbh, figuresAt(370, 360));
  layout.item(fp.m_spfmc, box(340, 435, 675));
  layout.item(fp.m_spfsbh, figuresAt(370, 510));
  layout.item(fp.m_shrmc, box(340, 585, 675));
  layout.item(fp.m_shrsbh, figuresAt(370, 660));
  layout.item(fp.m_fhrmc, box(1300, 585, 715));
  layout.item(fp.m_fhrsbh, figuresAt(1330, 660));
  layout.item(fp.m_qyd, box(500, 745, 1450));
}

void printFees(PrintLayout& layout, CKwHyZzsFp& fp) {
  const FeeGrid& grid = fp.hasNarrowColumns() ? kNarrowGrid : kWideGrid;
  // A single fee uses just the first column, so the second gets no heading.
  for (int column = 0; column < (fp.m_fyxmCount == 1 ? 1 : grid.columns); ++column) {
    layout.item("费用项目", wordsAt(grid.nameHeadingX[column], grid.headingY));
    layout.item("金额", wordsAt(grid.amountHeadingX[column], grid.headingY));
  }
  int index = 0;
  for (HyFyxm& fee : countedLines(fp.m_fyxm, fp.m_fyxmCount)) {
    // In the wide grid the fourth fee has index 3: 3 % 2 = 1 moves it right by 600 and 3 / 2 = 1
    // moves it down by 60, which puts its name at 710, 937.
    const int right = grid.columnStep * (index % grid.columns);
    // The index advances here, after the column was taken from it, so the two lines cannot be
    // swapped.
    const int y = grid.firstRowY + grid.rowStep * (index++ / grid.columns);
    // The places are kept in the fee as well, which is why fp is not const here.
    fee.prtXmmc = wordsAt(grid.nameX + right, y);
    fee.prtSjje = figuresAt(grid.amountX + right, y, 90);
    layout.item(fee.xmmc, fee.prtXmmc);
    layout.item(fee.sjje, fee.prtSjje);
  }
}

void printTotals(PrintLayout& layout, const CKwHyZzsFp& fp) {
  layout.item(fp.m_hjje, figuresAt(240, 1205));
  layout.item(formatSlv(fp.m_sl), figuresAt(800, 1205));
  layout.item(fp.m_se, figuresAt(1050, 1205));
  layout.item(fp.m_skpbh, figuresAt(1640, 1205));
  layout.item(fp.m_jshj, figuresAt(1560, 1285));
  layout.item(fp.m_jshjCapitals, wordsAt(420, 1295));
}

void printFooting(PrintLayout& layout, const CKwHyZzsFp& fp) {
  layout.item(fp.m_czch, box(240, 1365, 500, 80));
  layout.item(fp.m_ccdw, box(835, 1365, 100, 80, 2));
  layout.item(fp.m_swjgmc, box(340, 1455, 670));
  layout.item(decodePaddedField(fp.m_swjgdm), figuresAt(370, 1530));
  layout.item(fp.m_bz, box(1100, 1365, 950, 200));
  layout.item(fp.m_skr, wordsAt(260, 1605));
  layout.item(fp.m_fhr, wordsAt(830, 1605));
  layout.item(fp.m_kpr, wordsAt(1250, 1605));
}

}  // namespace

ErrorCode CKwHyZzsFp::getPrintXml(std::string& out, std::string& /*kind*/, int& /*seWidthCode*/, int& /*jeWidthCode*/) {
  if (!isPrintable(*this)) return kVoidNotPrinted;
  PrintLayout layout;
  printHeading(layout, *this);
  printParties(layout, *this);
  // Four lines of 36 hold the 144 characters that the record sets aside for this code.
  layout.codeLines(m_skm, 4, 36, figuresAt(1100, 285), 70);
  printFees(layout, *this);
  layout.item(m_yshwxx, box(1400, 815, 670, 390));
  printTotals(layout, *this);
  printFooting(layout, *this);
  // The mark goes just left of the total in capitals, which starts at 420 on the same height.
  if (m_skpKplx == kBlue) layout.crossedCircle(figuresAt(370, 1295, 90));
  return layout.finish(out);
}

}  // namespace kwfp
