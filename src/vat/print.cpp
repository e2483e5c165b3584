// The print of the invoice itself. It changes no value of the invoice.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/date.h"
#include "common/number.h"
#include "vat/invoice.h"
#include "vat/print_columns.h"

namespace kwfp {
namespace {

// Holds views only, so the invoice's texts must outlive it. printParties builds one for each call
// and keeps none.
struct Party {
  std::string_view name;
  std::string_view id;
  std::string_view address;
  std::string_view bank;
};

struct PartyRows {
  int name;
  int id;
  int address;
  int bank;
};
// The lower block is not the upper one moved by a fixed distance: the names lie 745 apart, the
// banks 737. Hence each row has a number of its own.
constexpr PartyRows kUpperBlock{270, 307, 357, 410};
constexpr PartyRows kLowerBlock{1015, 1057, 1101, 1147};

bool isFarmPurchase(const CKwZzs& fp) { return fp.m_tspz == special::kFarmPurchase; }

std::string_view specialKindLabel(std::string_view tspz) {
  if (tspz == special::kRefinedOil) return "成品油";
  if (tspz == special::kMotorVehicle) return "机动车";
  return tspz == special::kRareEarth ? "XT" : "";
}

// Works on the text alone and never rounds: "5" becomes "5.00" and "5.1" becomes "5.10", while
// "5.123" stays as it is.
std::string withTwoDecimals(const std::string& amount) {
  const std::size_t point = amount.find('.');
  if (point == kNotFound) return amount + ".00";
  return point + 2 == amount.size() ? amount + "0" : amount;
}

bool hidesTax(const CKwZzs& fp, std::string_view tax) { return fp.m_fplxdm == type::kVatOrdinary && isPlainZero(tax); }

// Gives stars in two cases: an ordinary invoice with zero tax and at least one fee line, or a farm
// purchase whose recorded tax is zero. Otherwise the result views m_hjse itself, so it holds only
// while that text is unchanged.
std::string_view printedTotalTax(CKwZzs& fp) {
  // A copy, because amountToFenDigits rewrites its argument and the print must leave the invoice's
  // values alone.
  std::string recordedFen = fp.m_hjseSkp;
  amountToFenDigits(recordedFen);
  const bool hidden = (hidesTax(fp, fp.m_hjse) && !countedLines(fp.m_fyxm, fp.m_fyxmCount).empty()) ||
                      (isFarmPurchase(fp) && toInt(recordedFen) == 0);
  return hidden ? kStars : fp.m_hjse;
}

// Tells the client how wide a total prints, so that it can put the currency sign in front. A "1" is a narrow digit.
// The total is the invoice's text, which a client may have made any length: the code stops at the largest int.
int widthCode(std::string_view total) {
  const auto length = static_cast<std::int64_t>(total.size());
  const auto ones = static_cast<std::int64_t>(std::ranges::count(total, '1'));
  // For "1100.50" the length is 7 with two ones, so the code is 100 * 4 + 2 + 200001 = 200403. The
  // base changes above 8 bytes, the same length at which printTotals goes from size 100 to 90. An
  // empty total gives 199901.
  const std::int64_t code = 100 * (length - ones - 1) + ones + (length > 8 ? 190001 : 200001);
  return static_cast<int>(std::min<std::int64_t>(code, std::numeric_limits<int>::max()));
}

void printHeading(PrintLayout& layout, const CKwZzs& fp) {
  const DateText date(fp.m_kprq);
  layout.item(specialKindLabel(fp.m_tspz), {.x = 485, .y = 130, .s = 100, .f = kHeiti});
  layout.item("机器编号：", {.x = 180, .y = 160, .s = 90, .f = kSongti});
  layout.item(fp.m_skpbh, {.x = 180, .y = 208, .s = 110, .f = kCourier});
  // The red mark follows m_skpKplx, not the m_kplx that the line rules use; printTotals does the
  // same, so the two marks agree.
  layout.item(fp.m_skpKplx == kRed ? "销项负数" : "", {.x = 480, .y = 200, .s = 120, .f = kHeiti});
  layout.item(trimFpdm10(fp.m_fplxdm, fp.m_fpdm), {.x = 1820, .y = 100, .s = 90, .f = kSongti});
  layout.item(fp.m_fphm, {.x = 1795, .y = 140, .s = 110, .f = kCourier});
  layout.item("日", {.x = 1937, .y = 195, .s = 90, .f = kCourier});
  layout.item(date.day, {.x = 1899, .y = 190, .s = 90, .f = kCourier});
  layout.item("月", {.x = 1857, .y = 195, .s = 90, .f = kCourier});
  layout.item(date.month, {.x = 1820, .y = 190, .s = 90, .f = kCourier});
  layout.item("年", {.x = 1777, .y = 195, .s = 90, .f = kCourier});
  layout.item(date.year, {.x = 1693, .y = 190, .s = 90, .f = kCourier});
}

// Name, address and bank share a box of fixed width and shrink as they grow: size 90 up to 50
// bytes, then 80, 70 from 57 and 60 from 65. The id has no box, so its size comes from the caller.
void printParty(PrintLayout& layout, const Party& party, const PartyRows& rows, int idSize) {
  const auto boxed = [&](std::string_view text, int y) {
    const int size = byLength(text, 90, {{51, 80}, {57, 70}, {65, 60}});
    layout.item(text, {.x = 340, .y = y, .w = 800, .h = 60, .s = size, .f = kSongti});
  };
  boxed(party.name, rows.name);
  layout.item(party.id, {.x = 340, .y = rows.id, .s = idSize, .f = kCourier});
  boxed(party.address, rows.address);
  boxed(party.bank, rows.bank);
}

// The buyer of farm goods issues the invoice, so the two parties change places.
void printParties(PrintLayout& layout, const CKwZzs& fp) {
  const bool swapped = isFarmPurchase(fp);
  const int idSize = swapped ? 110 : 120;
  printParty(layout, {fp.m_ghdwmc, fp.m_ghdwsbh, fp.m_ghdwdzdh, fp.m_ghdwyhzh}, swapped ? kLowerBlock : kUpperBlock,
             idSize);
  printParty(layout, {fp.m_xhdwmc, fp.m_xhdwsbh, fp.m_xhdwdzdh, fp.m_xhdwyhzh}, swapped ? kUpperBlock : kLowerBlock,
             idSize);
}

// Only fills the line's prt entries; printColumns reads them afterwards, so this has to run first
// for each line. The rate is passed in because the printed text, which may be stars, decides the
// place and size of its column: from 5 bytes it starts at 1593 instead of 1575.
void placeColumns(GoodsLine& line, std::string_view rate, int y) {
  const int nameSize = byLength(line.spmc, 90, {{30, 80}, {34, 70}, {40, 60}});
  const int modelSize = byLength(line.ggxh, 90, {{13, 80}, {15, 70}, {18, 60}});
  const int rateSize = byLength(rate, 80, {{5, 70}});
  line.prt[GoodsLine::kName] = {20, y, byLength(line.spmc, 520, {{40, 500}}), 60, nameSize, kSongti, 0};
  line.prt[GoodsLine::kModel] = {byLength(line.ggxh, 555, {{18, 535}}), y, 250, 60, modelSize, kSongti, 0};
  line.prt[GoodsLine::kUnit] = {805, y, 120, 60, byLength(line.dw, 90, {{6, 70}, {8, 60}}), kSongti, 0};
  line.prt[GoodsLine::kQuantity] = {891, y, 200, 43, byLength(line.spsl, 90, {{11, 80}}), kSongti, 1};
  line.prt[GoodsLine::kPrice] = {1100, y, 200, 43, 80, kSongti, 1};
  line.prt[GoodsLine::kAmount] = {1305, y, 300, 43, 90, kSongti, 1};
  line.prt[GoodsLine::kRate] = {byLength(rate, 1575, {{5, 1593}}), y, 100, 43, rateSize, kSongti, 1};
  line.prt[GoodsLine::kTax] = {1695, y, 300, 43, 90, kSongti, 1};
}

void printFeeLines(PrintLayout& layout, CKwZzs& fp) {
  const bool hidesRate = isOneOf(fp.m_hsslbs, {"1", "2"});
  // Rows are 43 apart, so the eighth line stands at 530 + 7 * 43 = 831, still above the totals at
  // 865. A higher m_maxFyxm would need a new layout.
  int y = 530;
  for (GoodsLine& line : countedLines(fp.m_fyxm, fp.m_fyxmCount)) {
    const std::string rate = hidesRate ? std::string(kStars) : printedRate(line.sl, line.slbs);
    // Decimals are completed before hidesTax looks at the text, so the test and the print see the
    // same value.
    const std::string tax = withTwoDecimals(line.se);
    placeColumns(line, rate, y);
    printColumns(layout, line, rate, hidesTax(fp, tax) ? kStars : tax);
    y += 43;
  }
}

void printTotals(PrintLayout& layout, const CKwZzs& fp, std::string_view totalTax) {
  // walkTotalWithTax takes the negative sign off the capitals when it reads a record, so the mark
  // in front is what shows a red total here.
  const std::string capitals = concat({fp.m_skpKplx == kRed ? "(负数)" : "", fp.m_jshjCapitals});
  layout.item(fp.m_hjje, {1300, 865, 300, 60, byLength(fp.m_hjje, 100, {{9, 90}}), kSongti, 1});
  // The size follows the length of m_hjse even when stars are printed in its place.
  layout.item(totalTax, {1695, 865, 300, 60, byLength(fp.m_hjse, 100, {{9, 90}}), kSongti, 1});
  layout.item(withTwoDecimals(fp.m_jshj), {.x = 1620, .y = 940, .s = 110, .f = kSongti});
  layout.item(capitals, {.x = 660, .y = 940, .s = byLength(capitals, 90, {{51, 80}}), .f = kSongti});
}

void printFooting(PrintLayout& layout, const CKwZzs& fp) {
  if (fp.m_calcJym) {
    std::string checkCode = "校验码";
    // Sets the check code in four groups of five: the group at index 2 starts at character 10.
    for (std::size_t group = 0; group < 4; ++group) checkCode += concat({" ", piece(fp.m_jym, 5 * group, 5)});
    layout.item(checkCode, {.x = 1220, .y = 1010, .w = 800, .h = 200, .s = 100, .f = kSongti});
  }
  // Without a check code the remark moves up into its place, from 1048 to 1010.
  layout.item(fp.m_bz, {.x = 1220, .y = fp.m_calcJym ? 1048 : 1010, .w = 800, .h = 200, .s = 90, .f = kSongti});
  layout.item(fp.m_skr, {.x = 230, .y = 1210, .s = 100, .f = kSongti});
  layout.item(fp.m_fhr, {.x = 750, .y = 1210, .s = 100, .f = kSongti});
  layout.item(fp.m_kpr, {.x = 1220, .y = 1210, .s = 100, .f = kSongti});
}

}  // namespace

ErrorCode CKwZzs::getPrintXml(std::string& out, std::string& kind, int& seWidthCode, int& jeWidthCode) {
  // Returns before any output is touched, so the caller's texts and width codes keep what they
  // held.
  if (!isPrintable(*this)) return kVoidNotPrinted;
  const std::string_view totalTax = printedTotalTax(*this);

  PrintLayout layout;
  layout.crossedCircle({.x = 610, .y = 940, .s = 90, .f = kCourier});
  printHeading(layout, *this);
  printParties(layout, *this);
  layout.codeLines(m_skm, 4, 28, {.x = 1270, .y = 270, .s = 120, .f = kCourier}, 50);
  printFeeLines(layout, *this);
  printTotals(layout, *this, totalTax);
  printFooting(layout, *this);

  jeWidthCode = widthCode(m_hjje);
  // -1 tells the client that stars were printed and that there is no amount to measure.
  seWidthCode = totalTax == kStars ? -1 : widthCode(totalTax);
  // Appended to the caller's text, not assigned.
  kind += isFarmPurchase(*this) ? special::kFarmPurchase : special::kNone;
  return layout.finish(out);
}

}  // namespace kwfp
