/*
 * Lays out a roll invoice for the printer. `getPrintXml` takes the roll from the end of the
 * invoice code, picks the matching table of places and fills one `PrintLayout`: first the heading,
 * then the fee lines, then the totals. The tables fix where a text goes, and `printLines` moves
 * the line columns down as names take up room. Normal or compact layout is not decided here but
 * read from `m_normalLayout`, which `parseSkpFp` sets.
 */
#include <cmath>
#include <limits>

#include "common/date.h"
#include "common/number.h"
#include "core/print_layout.h"
#include "roll/form.h"
#include "roll/invoice.h"

namespace kwfp {
namespace {

// No error code either: the invoice code names neither roll.
constexpr ErrorCode kUnknownRollNotPrinted = 2;

constexpr PrintItem at(int x, int y, int size = 80) { return {.x = x, .y = y, .s = size, .f = kSongti}; }
constexpr PrintItem box(int x, int y, int w, int h, int size = 80, int z = 0) { return {x, y, w, h, size, kSongti, z}; }

// Where one width of roll has its texts. The columns give the first line's place in the normal layout.
struct Places {
  PrintItem originalCode, originalNumber;
  // A function and not a fixed place, since the size of the type depends on the length of the
  // text. The same goes for `capitals`.
  PrintItem (*remark)(std::string_view text);
  PrintItem disk, taxControlCode, number;
  // Listed from right to left. On the paper they read year, `firstDash`, month, `secondDash`, day,
  // which is the order of their x values.
  PrintItem day, secondDash, month, firstDash, year;
  PrintItem buyerName, buyerId, sellerName, sellerId;
  PrintItem name;
  // Must stay clear of the price column. On the 76 roll the name starts at -70 and 192 takes it to
  // 122, with the price at 125; on the 57 roll 160 and 140 make 300, with the price at 305.
  int compactNameWidth;
  PrintItem quantity, price, amount;
  PrintItem total;
  PrintItem (*capitals)(std::string_view text);
  PrintItem payee;
};

PrintItem remarkOn76(std::string_view text) {
  return box(-70, 1120, 620, byLength(text, 60, {{85, 50}, {97, 60}}), byLength(text, 80, {{85, 70}, {97, 60}}));
}
PrintItem remarkOn57(std::string_view text) {
  return byLength(text, box(160, 1110, 500, 120), {{103, box(160, 1110, 510, 70, 70)}});
}
PrintItem capitalsOn76(std::string_view text) { return at(60, 1295, byLength(text, 80, {{35, 70}})); }
PrintItem capitalsOn57(std::string_view text) { return at(290, 1300, byLength(text, 80, {{27, 70}, {29, 60}})); }

constexpr Places kPlacesOn76{
    .originalCode = at(-70, 1175),
    .originalNumber = at(-70, 1215),
    .remark = remarkOn76,
    .disk = at(380, 225),
    .taxControlCode = at(0, 1335),
    .number = at(25, 225),
    .day = at(175, 390, 90),
    .secondDash = at(155, 390, 90),
    .month = at(120, 390, 90),
    .firstDash = at(100, 390, 90),
    .year = at(30, 390, 90),
    .buyerName = box(60, 425, 500, 120),
    .buyerId = at(90, 515),
    .sellerName = box(60, 260, 500, 120),
    .sellerId = at(90, 350),
    .name = box(-70, 600, 190, 1000),
    .compactNameWidth = 192,
    .quantity = box(280, 600, 130, 30),
    .price = box(125, 600, 150, 30),
    .amount = box(415, 600, 160, 30),
    .total = at(60, 1255),
    .capitals = capitalsOn76,
    .payee = at(350, 390),
};

constexpr Places kPlacesOn57{
    .originalCode = at(160, 1195),
    .originalNumber = at(160, 1225),
    .remark = remarkOn57,
    .disk = at(300, 265),
    .taxControlCode = at(260, 1340),
    .number = at(300, 225),
    .day = at(435, 470, 90),
    .secondDash = at(415, 470, 90),
    .month = at(380, 470, 90),
    .firstDash = at(360, 470, 90),
    .year = at(290, 470, 90),
    .buyerName = box(160, 585, 500, 120),
    .buyerId = at(350, 675),
    .sellerName = box(160, 340, 500, 120),
    .sellerId = at(350, 430),
    .name = box(160, 755, 135, 1000),
    .compactNameWidth = 140,
    .quantity = box(430, 755, 90, 30, 80, 2),
    .price = box(305, 755, 120, 30, 80, 1),
    .amount = box(525, 755, 130, 30),
    .total = at(290, 1260),
    .capitals = capitalsOn57,
    .payee = at(260, 515),
};

// Two decimals, halves rounded away from zero; nothing when the fen do not fit.
std::optional<std::string> amountText(std::string_view amount, bool keepsMinusOfZero = false) {
  const double value = toDouble(amount);
  // Adding a half before the cast cuts off the rest does the rounding: `-1.125` becomes 112.5,
  // then 113, and prints as `-1.13`.
  const double fen = std::abs(value) * 100 + 0.5;
  // Has to come before the cast, because converting a double that is out of the integer's range is
  // undefined behaviour.
  if (fen >= static_cast<double>(std::numeric_limits<Fen>::max())) return std::nullopt;
  // `-0.00` is not below zero as a number, so its minus can only be found in the text.
  return concat({value < 0 || (keepsMinusOfZero && hasMinus(amount)) ? "-" : "", fenToYuan(static_cast<Fen>(fen))});
}

// The printer wraps Chinese text by itself, so only a line that ends in another character gets a break.
std::string brokenName(std::string_view name, std::size_t bytesInLine) {
  std::string broken;
  for (std::size_t i = 0; i < name.size(); ++i) {
    broken += name[i];
    if (i > 0 && i % bytesInLine == 0 && isAscii(name[i])) broken += "\r\n";
  }
  return broken;
}

void printHeading(PrintLayout& layout, const CKwJsPtfp& fp, const Places& places) {
  if (fp.m_skpKplx == kRed) {
    layout.item("原发票代码:" + fp.m_yfpdm, places.originalCode);
    layout.item("原发票号码:" + fp.m_yfphm, places.originalNumber);
  }
  const DateText date(fp.m_kprq);
  layout.item(fp.m_bz, places.remark(fp.m_bz));
  layout.item(fp.m_skpbh, places.disk);
  layout.item(fp.m_skm, places.taxControlCode);
  layout.item(fp.m_fphm, places.number);
  layout.item(date.day, places.day);
  layout.item("-", places.secondDash);
  layout.item(date.month, places.month);
  layout.item("-", places.firstDash);
  layout.item(date.year, places.year);
  layout.item(fp.m_ghdwmc, places.buyerName);
  // An id of zeros, such as the check puts in for a missing one, prints as blank.
  layout.item(isZeroText(trimmed(fp.m_ghdwsbh)) ? "" : fp.m_ghdwsbh, places.buyerId);
  layout.item(fp.m_xhdwmc, places.sellerName);
  layout.item(fp.m_xhdwsbh, places.sellerId);
}

Status printLines(PrintLayout& layout, CKwJsPtfp& fp, const RollForm& form, const Places& places) {
  const bool compact = !fp.m_normalLayout;
  const NameColumn& column = compact ? form.compact : form.normal;
  // A copy, so that the compact width can be set without touching the shared table.
  PrintItem name = places.name;
  if (compact) name.w = places.compactNameWidth;
  int down = 0;
  const auto cell = [&](std::string_view text, PrintItem place) {
    place.y += down;
    if (compact) place.s = 70;
    layout.item(text, place);
  };

  for (const GoodsLine& line : countedLines(fp.m_fyxm, fp.m_fyxmCount)) {
    const bool priced = !line.spsl.empty() || !line.hsdj.empty();
    // A line without quantity and price gets empty texts, which are still values. Only an amount
    // that does not fit leaves the optional empty and stops the printing. The quantity keeps the
    // minus of a zero only if the amount has a minus too.
    const auto quantity = priced ? amountText(line.spsl, hasMinus(line.hsje)) : "";
    const auto price = priced ? amountText(line.hsdj) : "";
    const auto amount = amountText(line.hsje, true);
    if (!quantity || !price || !amount) return Error::AmountOutOfRange;
    cell(brokenName(line.spmc, column.bytesInLine), name);
    cell(*quantity, places.quantity);
    cell(*price, places.price);
    cell(*amount, places.amount);
    // The next line starts below the whole name. A name of 20 bytes on the 57 roll takes 3 normal
    // lines of 8 bytes and moves it down by 90, or 2 compact lines of 10 bytes and moves it by 50.
    down += static_cast<int>(column.linesOf(line.spmc)) * (compact ? 25 : 30);
  }
  return {};
}

}  // namespace

ErrorCode CKwJsPtfp::getPrintXml(std::string& out, std::string& /*kind*/, int& /*seWidthCode*/, int& /*jeWidthCode*/) {
  if (!isPrintable(*this)) return kVoidNotPrinted;
  const RollForm* form = rollFormOfInvoice(m_fpdm);
  if (form == nullptr) return kUnknownRollNotPrinted;
  // Comparing addresses is enough, as `rollForm` returns a pointer to one of two inline constants,
  // and an inline constant has the same address in every source file.
  const Places& places = form == &kRoll76 ? kPlacesOn76 : kPlacesOn57;

  PrintLayout layout;
  layout.crossedCircle({.f = "0"});  // a roll has none, which its layout says with zeros
  printHeading(layout, *this, places);
  // On failure the layout may already hold some lines, but it is dropped before `finish` can write
  // to `out`.
  if (const ErrorCode failure = report(printLines(layout, *this, *form, places))) return failure;
  layout.item("￥" + m_jshj, places.total);
  layout.item(m_jshjCapitals, places.capitals(m_jshjCapitals));
  layout.item(m_skr, places.payee);
  return layout.finish(out);
}

}  // namespace kwfp
