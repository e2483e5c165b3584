#include "common/date.h"
#include "common/hex.h"
#include "common/number.h"
#include "core/print_layout.h"
#include "vehicle/motor/invoice.h"

namespace kwfp {
namespace {

constexpr PrintItem figuresAt(int x, int y) { return {.x = x, .y = y, .s = 120, .f = kCourier}; }
constexpr PrintItem box(int x, int y, int w, int size = 100) { return {x, y, w, 150, size, kSongti, 0}; }

void printHeading(PrintLayout& layout, const CKwJdcFp& fp) {
  const DateText date(fp.m_kprq);
  layout.item("", {.x = 325, .y = 239, .s = 120, .f = kSongti});
  layout.item(date.day, figuresAt(280, 234));
  layout.item("-", {.x = 245, .y = 239, .s = 120, .f = kSongti});
  layout.item(date.month, figuresAt(195, 234));
  layout.item("-", {.x = 158, .y = 239, .s = 120, .f = kSongti});
  layout.item(date.year, figuresAt(60, 234));
  layout.item(fp.m_fpdm, figuresAt(180, 350));
  layout.item(fp.m_fphm, figuresAt(180, 420));
  layout.item(fp.m_skpbh, figuresAt(180, 490));
  layout.codeLines(fp.m_skm, 5, 38, figuresAt(890, 320), 45);
}

// On the older form the name moves up to make room for the identity card.
void printBuyer(PrintLayout& layout, const CKwJdcFp& fp) {
  const std::string& name = fp.m_ghdwmc;
  const int y = byLength(name, 640, {{37, 637}, {80, 625}}) - (fp.isOlderForm() ? 30 : 0);
  layout.item(name, box(180, y, 660, byLength(name, 100, {{37, 90}, {80, 80}})));
  if (fp.isOlderForm()) layout.item(fp.m_sfzhm, figuresAt(180, byLength(name, 665, {{37, 675}, {80, 680}})));
  layout.item(fp.m_ghfsbh, figuresAt(1310, 640));
}

// A text that needs a second line starts higher.
void printVehicle(PrintLayout& layout, const CKwJdcFp& fp) {
  layout.item(fp.m_cllx, byLength(fp.m_cllx, box(180, 745, 400), {{23, box(180, 735, 400, 90)}}));
  layout.item(fp.m_cpxh, box(770, byLength(fp.m_cpxh, 755, {{39, 735}}), 670));
  layout.item(fp.m_cd, box(1560, byLength(fp.m_cd, 755, {{19, 735}}), 320));
  layout.item(fp.m_hgzh, box(180, byLength(fp.m_hgzh, 830, {{25, 825}}), 410, byLength(fp.m_hgzh, 100, {{49, 90}})));
  layout.item(fp.m_jkzmsh, box(860, byLength(fp.m_jkzmsh, 835, {{31, 825}}), 530));
  layout.item(fp.m_sjdh, box(1560, byLength(fp.m_sjdh, 845, {{19, 825}}), 320));
  layout.item(fp.m_fdjhm, box(180, byLength(fp.m_fdjhm, 925, {{37, 915}}), 660));
  layout.item(fp.m_cjhm, figuresAt(1280, 930));
}

void printTotal(PrintLayout& layout, const CKwJdcFp& fp) {
  const bool red = fp.m_skpKplx == kRed;
  layout.item(concat({red ? kNegativePrefix : "", fp.m_jshjCapitals}),
              {.x = 260, .y = red ? 1020 : 1030, .s = 100, .f = kSongti});
  layout.item(fp.m_jshj, figuresAt(1510, 1025));
}

void printSeller(PrintLayout& layout, const CKwJdcFp& fp) {
  layout.item(fp.m_xhdwmc, box(180, byLength(fp.m_xhdwmc, 1110, {{59, 1100}}), 1050));
  layout.item(fp.m_dh, box(1330, byLength(fp.m_dh, 1110, {{33, 1105}}), 550));
  layout.item(fp.m_nsrsbh, figuresAt(180, 1200));
  layout.item(fp.m_zh, box(1330, byLength(fp.m_zh, 1210, {{33, 1190}}), 550));
  layout.item(fp.m_dz, box(180, byLength(fp.m_dz, 1295, {{43, 1285}}), 750));
  layout.item(fp.m_khyh, box(1130, byLength(fp.m_khyh, 1295, {{43, 1285}}), 750));
}

void printTax(PrintLayout& layout, const CKwJdcFp& fp) {
  const bool untaxed = isPlainZero(fp.m_zzssl) &&
                       isOneOf(fp.m_slbs, {"", zero_rate::kExempt, zero_rate::kNotTaxable, zero_rate::kOrdinary});
  const std::string& office = fp.m_swjgmc;
  layout.item(untaxed ? printedRate(fp.m_zzssl, fp.m_slbs) : formatSlv(fp.m_zzssl), figuresAt(180, 1395));
  layout.item(untaxed ? kStars : fp.m_zzsse, figuresAt(660, 1410));
  layout.item(office,
              {1215, byLength(office, 1390, {{47, 1385}}), 650, 120, byLength(office, 100, {{37, 80}}), kSongti, 0});
  layout.item(decodePaddedField(fp.m_swjgdm), figuresAt(1215, byLength(office, 1435, {{47, 1440}})));
}

void printFooting(PrintLayout& layout, const CKwJdcFp& fp) {
  layout.item(fp.m_hjje, figuresAt(310, 1518));
  layout.item(fp.m_wspzhm, {890, byLength(fp.m_wspzhm, 1515, {{26, 1495}}), 470, 120, 90, kCourier, 0});
  layout.item(fp.m_dw, {1465, byLength(fp.m_dw, 1515, {{6, 1495}}), 100, 120, 100, kSongti, 0});
  layout.item(fp.m_xcrs, {1745, byLength(fp.m_xcrs, 1515, {{9, 1495}}), 150, 120, 100, kSongti, 0});
  layout.item(fp.m_kpr, {.x = 860, .y = 1600, .s = 100, .f = kSongti});
}

}  // namespace

ErrorCode CKwJdcFp::getPrintXml(std::string& out, std::string& /*kind*/, int& /*seWidthCode*/, int& /*jeWidthCode*/) {
  if (!isPrintable(*this)) return kVoidNotPrinted;
  PrintLayout layout;
  if (m_skpKplx == kBlue) layout.crossedCircle(figuresAt(210, 1035));
  for (const auto print : {printHeading, printBuyer, printVehicle, printTotal, printSeller, printTax, printFooting}) {
    print(layout, *this);
  }
  return layout.finish(out);
}

}  // namespace kwfp
