/*
 * Checks a VAT invoice of any class, with the differences between classes taken from members such
 * as `m_needTzdbh`, `m_qdAllowed` and `m_maxFyxm`. `Check` passes the steps to `inOrder`: the kind
 * of invoice and the seller's qualifications come first, then the buyer, the flags and the counts,
 * and last the lines with their totals. An invoice with a goods list comes in without fee lines
 * and leaves with one, which sums up the list.
 */
#include "common/host_folder.h"
#include "common/number.h"
#include "core/common_rules.h"
#include "core/goods/invoice_rules.h"
#include "platform/platform.h"
#include "vat/invoice.h"
#include "vat/line_check.h"

namespace kwfp {
namespace {

constexpr int kMostListLines = 2000;
constexpr int kMostOtherItems = 255;
constexpr std::size_t kLongestRemark = 184;

Status checkNotice(const CKwZzs& fp) { return fp.m_needTzdbh ? checkRedHasNotice(fp) : Status(); }

Status checkVatSpecialKind(CKwZzs& fp) { return checkSpecialKind(fp, {special::kMotorVehicle, special::kRareEarth}); }

// The first qualification alone decides whether the seller may issue: its kind must be one of the
// five and cover the date. The second can only make `m_jdcQy` true.
Status checkVehicleSeller(CKwZzs& fp, std::string_view date) {
  if (fp.m_tspz != special::kMotorVehicle) return {};
  if (fp.m_hsslbsValue != kNormalRates) return Error::BadRateMode;
  const VehicleQualification first(fp, VehicleQualification::kFirst);
  if (!isOneOf(first.kind, {"01", "02", "03", "04", "05"}) || !first.covers(date)) return Error::NotVehicleEnterprise;
  fp.m_jdcQy = first.isMaker() || VehicleQualification(fp, VehicleQualification::kSecond).isMakerOn(date);
  return {};
}

Status checkRareEarthSeller(const CKwZzs& fp) {
  if (fp.m_tspz != special::kRareEarth) return {};
  if (fp.m_hsslbsValue != kNormalRates) return Error::BadRateMode;
  // Unlike the vehicle qualification, this one is not tested against a date.
  return require(isOneOf(fp.m_lxkzxx[kRareEarthQualification], {"01", "02", "03"}), Error::NotRareEarthEnterprise);
}

Status checkVatBuyerId(const CKwZzs& fp) {
  const bool mustBeTaxpayer = fp.GetFplxDm() == type::kVatSpecial;
  if (mustBeTaxpayer && fp.m_ghdwsbh.empty()) return Error::NoBuyerId;
  return checkBuyerId(fp, mustBeTaxpayer);
}

Status checkListFlag(CKwZzs& fp) {
  // Compares the text itself, so `00`, which a roll accepts, is refused here.
  if (!isOneOf(fp.m_qdbz, {"0", "1"})) return Error::BadListFlag;
  fp.m_qdbzValue = toInt(fp.m_qdbz);
  return {};
}

Status checkOilInvoice(const CKwZzs& fp) {
  if (!fp.m_isCpy) return {};
  if (fp.hasList()) return Error::ListOnOilInvoice;
  return require(fp.m_hsslbsValue == kNormalRates, Error::OilInSpecialRateMode);
}

Status checkRateMode(const CKwZzs& fp) {
  // A rate mode that is not to be checked passes whatever its text is.
  return require(!fp.m_chkHsslbs || isOneOf(fp.m_hsslbs, {"0", "1", "2"}), Error::BadRateMode);
}

Status checkListOrFeeLines(const CKwZzs& fp) {
  if (!fp.hasList()) return checkFeeLinesOnly(fp);
  if (!fp.m_qdAllowed) return Error::ListNotAllowed;
  if (fp.m_kplx == kRed) return Error::ListOnRedInvoice;
  if (fp.m_qdxmCount == 0) return Error::NoListLines;
  // Fee lines are refused because `makeSummaryLine` later puts its own single line in their place.
  if (fp.m_fyxmCount > 0) return Error::FeeLinesWithList;
  return require(!fp.m_chkHsslbs || fp.m_hsslbs == "0", Error::ListInSpecialRateMode);
}

Status checkCounts(const CKwZzs& fp) {
  // Goes by the number of lines read, while the limit below goes by `m_fyxmCount`.
  if (fp.m_hsslbsValue == kDeduction && fp.m_fyxmRead > 1) return Error::DeductionNeedsOneLine;
  if (fp.m_fyxmCount > fp.m_maxFyxm) return Error::TooManyFeeLines;
  if (fp.m_qdxmCount > kMostListLines) return Error::TooManyListLines;
  return require(fp.m_qtxmCount <= kMostOtherItems, Error::TooManyOtherItems);
}

// The invoice itself shows its goods list as one line.
void makeSummaryLine(CKwZzs& fp, const LineSums& sums) {
  // The totals are completed first, since they are copied into the line below.
  completeDecimals(fp.m_hjje);
  completeDecimals(fp.m_hjse);
  fp.m_fyxmCount = 1;
  fp.m_fyxm.resize(1);
  GoodsLine& line = fp.m_fyxm.front();
  // After the resize the first line may still hold old values, and the fields not set below must
  // be empty.
  line.clear();
  line.fphxz = "3";
  line.spmc = kSummaryLineName;
  line.sl = sums.commonRate("");
  line.je = fp.m_hjje;
  line.se = fp.m_hjse;
  line.slbs = sums.zeroRateMark;
}

// Read anew for every invoice, so that a change takes effect at once.
bool cutsLongModels() { return toInt(platform::profileString(hostFolder() / "Config.ini", "cczdjd", "ggxh")) == 1; }

Status checkLinesAndTotals(CKwZzs& fp) {
  LineSums sums;
  KWFP_TRY(checkVatLines(fp, cutsLongModels(), sums));
  // A red summary has no sums to settle, so its totals stand as given and the steps below are left
  // out.
  if (sums.redSummary) return takeTotalsAsGiven(fp);
  KWFP_TRY(checkLinesComplete(fp, sums, fp.hasList() ? Error::ListEndsBeforeDiscount : Error::FeesEndBeforeDiscount));
  KWFP_TRY(settleTotals(fp, sums));
  // Must come last: it copies the settled totals and overwrites the fee lines.
  if (fp.hasList()) makeSummaryLine(fp, sums);
  return {};
}

Status checkVatRemark(CKwZzs& fp) { return checkRemark(fp, kLongestRemark); }

}  // namespace

ErrorCode CKwZzs::Check(std::string_view date) {
  beginCheck();
  if (m_normTspz && m_tspz == special::kNone) m_tspz.clear();
  // The steps take only the invoice, so the date is bound here.
  const auto checkVehicleSellerToday = [date](CKwZzs& fp) { return checkVehicleSeller(fp, date); };
  return report(inOrder(*this, checkRatesAuthorised, checkKind, checkOnlyRedHasOriginal, checkNotice, dropZeroOriginal,
                        checkVatSpecialKind, checkVehicleSellerToday, checkRareEarthSeller,  //
                        checkSeller, checkVatBuyerId, checkBuyerContact,                     //
                        checkListFlag, checkOilInvoice, checkRateMode, checkListOrFeeLines, checkCounts,
                        checkTotalFormats, checkLinesAndTotals, checkVatRemark, checkPeople));
}

}  // namespace kwfp
