#include "common/date.h"
#include "core/print_layout.h"
#include "vehicle/used_car/invoice.h"

namespace kwfp {
namespace {

// The longer a text, the smaller its font, until it is wrapped instead of centred in its box.
struct Fit {
  int size;
  int z;
};
constexpr int kCentred = 2;
constexpr int kWrapped = 0;

struct Box {
  int x;
  int y;
  int w;
  int h = 65;
};

using Steps = std::initializer_list<FromLength<Fit>>;

void cell(PrintLayout& layout, std::string_view text, Box box, std::string_view font, int size, Steps steps = {}) {
  const Fit fit = byLength(text, Fit{size, kCentred}, steps);
  layout.item(text, {box.x, box.y, box.w, box.h, fit.size, font, fit.z});
}

// The commonest cell: Chinese text that shrinks once, and wraps from a second length on.
void words(PrintLayout& layout, std::string_view text, Box box, std::size_t shrinksFrom, std::size_t wrapsFrom) {
  cell(layout, text, box, kSongti, 100, {{shrinksFrom, {90, kCentred}}, {wrapsFrom, {90, kWrapped}}});
}

void printHeading(PrintLayout& layout, const CKwEsJdcFp& fp) {
  const DateText date(fp.m_kprq);
  layout.item(concat({date.year, "-", date.month, "-", date.day}), {105, 190, 300, 40, 120, kCourier, 0});
  layout.item(fp.m_fpdm, {160, 260, 600, 40, 120, kCourier, 0});
  layout.item(fp.m_fphm, {160, 330, 600, 40, 120, kCourier, 0});
  layout.item(fp.m_skpbh, {160, 400, 600, 40, 120, kCourier, 0});
  cell(layout, fp.m_skm, {1010, 340, 920, 40}, kCourier, 120);
}

struct Party {
  std::string_view name;
  std::string_view code;
  std::string_view address;
  std::string_view phone;
};

void printParty(PrintLayout& layout, const Party& party, int upperRow, int lowerRow) {
  words(layout, party.name, {360, upperRow, 635}, 37, 39);
  cell(layout, party.code, {1395, upperRow, 540}, kCourier, 110);
  words(layout, party.address, {360, lowerRow, 1010}, 57, 63);
  cell(layout, party.phone, {1512, lowerRow, 420}, kCourier, 120, {{17, {110, kCentred}}, {19, {100, kWrapped}}});
}

void printCar(PrintLayout& layout, const CKwEsJdcFp& fp) {
  cell(layout, fp.m_cpzh, {360, 781, 320}, kCourier, 120,
       {{13, {110, kCentred}}, {15, {90, kCentred}}, {17, {80, kWrapped}}});
  cell(layout, fp.m_djzh, {890, 781, 385}, kCourier, 110, {{17, {100, kCentred}}, {19, {90, kWrapped}}});
  words(layout, fp.m_cllx, {1512, 781, 420}, 23, 27);
  cell(layout, fp.m_clsbh, {360, 859, 320}, kCourier, 110, {{15, {90, kCentred}}, {17, {80, kWrapped}}});
  cell(layout, fp.m_cpxh, {890, 859, 385}, kSongti, 100,
       {{21, {90, kCentred}}, {23, {80, kWrapped}}, {45, {70, kWrapped}}});
  cell(layout, fp.m_zrdclglsmc, {1512, 859, 420}, kSongti, 100,
       {{23, {90, kCentred}}, {27, {80, kWrapped}}, {53, {70, kWrapped}}, {61, {60, kWrapped}}});
}

void printPrice(PrintLayout& layout, const CKwEsJdcFp& fp) {
  cell(layout, concat({fp.m_skpKplx == kRed ? kNegativePrefix : "", fp.m_cjhjCapitals}), {460, 937, 910}, kSongti, 100);
  cell(layout, fp.m_hjje, {1602, 937, 330}, kCourier, 120);
}

void printBankAndPhone(PrintLayout& layout, std::string_view bank, std::string_view phone, int y) {
  words(layout, bank, {360, y, 1130}, 65, 71);
  cell(layout, phone, {1630, y, 300}, kCourier, 110, {{13, {100, kCentred}}, {15, {80, kWrapped}}});
}

void printIssuers(PrintLayout& layout, const CKwEsJdcFp& fp) {
  cell(layout, fp.m_jypmdwmc, {360, 1015, 1570}, kSongti, 100);
  words(layout, fp.m_jypmdwdz, {360, 1093, 830}, 47, 51);
  cell(layout, fp.m_jypmdwsbh, {1395, 1093, 540}, kCourier, 110);
  printBankAndPhone(layout, fp.m_jypmdwyhzh, fp.m_jypmdwdh, 1171);
  cell(layout, fp.m_escscmc, {360, 1249, 590, 130}, kSongti, 100, {{33, {100, kWrapped}}});
  words(layout, fp.m_escscdz, {1150, 1327, 780}, 45, 49);
  cell(layout, fp.m_escscsbh, {1150, 1249, 780}, kCourier, 110);
  printBankAndPhone(layout, fp.m_escscyhzh, fp.m_escscdh, 1405);
}

// A red invoice's remark begins with a line of its own, so it always prints as the longest do.
void printFooting(PrintLayout& layout, const CKwEsJdcFp& fp) {
  const std::size_t smallestFrom = fp.m_skpKplx == kRed ? 0 : 221;
  cell(layout, fp.m_esjdcBz, {130, 1483, 1790}, kSongti, 100,
       {{101, {90, kCentred}}, {111, {90, kWrapped}}, {smallestFrom, {80, kWrapped}}});
  cell(layout, fp.m_kpr, {1395, 1561, 470}, kSongti, 100);
}

}  // namespace

ErrorCode CKwEsJdcFp::getPrintXml(std::string& out, std::string& /*kind*/, int& /*seWidthCode*/, int& /*jeWidthCode*/) {
  if (!isPrintable(*this)) return kVoidNotPrinted;
  PrintLayout layout;
  if (m_skpKplx == kBlue) layout.crossedCircle({.x = 510, .y = 937, .s = 90, .f = kCourier});
  printHeading(layout, *this);
  printParty(layout, {m_gfmc, m_gfdm, m_gfdz, m_gfdh}, 469, 547);
  printParty(layout, {m_xfmc, m_xfdm, m_xfdz, m_xfdh}, 625, 703);
  printCar(layout, *this);
  printPrice(layout, *this);
  printIssuers(layout, *this);
  printFooting(layout, *this);
  return layout.finish(out);
}

}  // namespace kwfp
