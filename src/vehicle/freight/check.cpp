#include <cmath>

#include "common/number.h"
#include "core/common_rules.h"
#include "core/text_rules.h"
#include "vehicle/freight/invoice.h"

namespace kwfp {
namespace {

constexpr int kMostFees = 18;
// Measured in bytes, so a Chinese character uses up more than one.
constexpr std::size_t kLongestCargo = 200;

bool isTaxpayerId(std::string& text) { return isAlnumLen(text, /*longForm=*/true); }

// The numbers are the shortest and the longest length allowed; a minimum of 0, as for the route,
// lets the field stay empty.
constexpr TextRule<CKwHyZzsFp> kPartyRules[] = {
    {&CKwHyZzsFp::m_cyrsbh, 15, 20, Error::BadCarrierId, isTaxpayerId},
    {&CKwHyZzsFp::m_cyrmc, 1, 80, Error::BadCarrierName},
    {&CKwHyZzsFp::m_spfsbh, 15, 20, Error::BadRecipientId, isTaxpayerId},
    {&CKwHyZzsFp::m_spfmc, 1, 80, Error::BadRecipientName},
    {&CKwHyZzsFp::m_shrsbh, 15, 20, Error::BadConsigneeId, isTaxpayerId},
    {&CKwHyZzsFp::m_shrmc, 1, 80, Error::BadConsigneeName},
    {&CKwHyZzsFp::m_fhrsbh, 15, 20, Error::BadConsignorId, isTaxpayerId},
    {&CKwHyZzsFp::m_fhrmc, 1, 80, Error::BadConsignorName},
    {&CKwHyZzsFp::m_qyd, 0, 90, Error::BadRoute},
};

constexpr TextRule<CKwHyZzsFp> kClosingRules[] = {
    {&CKwHyZzsFp::m_czch, 0, 30, Error::BadVehicleNumber},
    {&CKwHyZzsFp::m_ccdw, 0, 8, Error::BadTonnage},
    {&CKwHyZzsFp::m_bz, 0, 200, Error::BadRemark, hasNoQuestionMark},
    {&CKwHyZzsFp::m_skr, 0, 16, Error::BadPayee},
    {&CKwHyZzsFp::m_fhr, 0, 16, Error::BadReviewer},
    {&CKwHyZzsFp::m_kpr, 1, 16, Error::BadDrawer},
};

Status checkFeeFields(CKwHyZzsFp& fp) {
  for (HyFyxm& fee : fp.m_fyxm) {
    // The limit follows the print layout: with 11 fees the names go into three columns and may be
    // 12 long, with 10 fees 20.
    KWFP_TRY(checkText(fee.xmmc, 1, fp.hasNarrowColumns() ? 12 : 20, Error::BadFeeName));
    if (!isOneOf(fee.hsbz, {"0", "1"})) return Error::BadTaxIncludedFlag;
    if (!isDecimalNumber(fee.sjje, 2)) return Error::BadFeeAmount;
    if (fee.sjje.empty()) return Error::NoFeeAmount;
    if (toDouble(fee.sjje) == 0) return Error::ZeroFeeAmount;
  }
  return {};
}

// checkFeeTotals takes the last element of m_fyxm, so an empty list must be refused here first.
Status checkFeeCount(const CKwHyZzsFp& fp) {
  if (fp.m_fyxmCount != std::ssize(fp.m_fyxm)) return Error::FeeCountMismatch;
  return require(fp.m_fyxmCount >= 1 && fp.m_fyxmCount <= kMostFees, Error::FeeCountOutOfRange);
}

Status checkCargo(const CKwHyZzsFp& fp) { return require(fp.m_yshwxx.size() <= kLongestCargo, Error::CargoTooLong); }

Status checkTotalFormats(CKwHyZzsFp& fp) {
  if (fp.m_hjje.empty()) return Error::NoTotalAmount;
  if (!isDecimalNumber(fp.m_hjje, 2)) return Error::BadTotalAmount;
  if (toDouble(fp.m_hjje) == 0) return Error::ZeroTotalAmount;
  if (fp.m_se.empty()) return Error::NoTax;
  if (!isDecimalNumber(fp.m_se, 2)) return Error::BadTax;
  if (!isDecimalNumber(fp.m_jshj, 2)) return Error::BadTotalWithTax;
  return require(!isOneOf(fp.m_jshj, {"", "0"}), Error::NoTotalWithTax);
}

Status mismatch(Error error, std::string_view label, double computed, std::string_view givenLabel, double given) {
  return {error, concat({" ", label, ":", fixedText(computed), "  input", givenLabel, ":", fixedText(given)})};
}

// Of the goods-code rules a freight invoice is held only to those on the code itself, the rate and the policy.
Status checkGoodsCode(const CKwHyZzsFp& fp, const HyFyxm& fee) {
  using enum SpbmResult;
  if (claimsReducedLevy(fee.zzstsgl, fp.m_sl)) return Error::PolicyNotAllowed;
  return goodsCodeError(fp.checkSpbm({fee.spbm, fp.m_sl, fee.zzstsgl, fee.yhzcbs}),
                        {NotVehicleCode, UntaxedCodeWithRate, NotSmallScaleRate, ShortNameMismatch, NotUsable,
                         FormerRate, VersionMismatch, MixedRateClasses, FourPercent, UnknownPolicy,
                         ReducedRateNeedsItsPolicy, NotRareEarthCode, RareEarthCode},
                        Error::None);
}

// The sums stay unrounded until checkFeeTotals, so that the rounding of single fees does not pile
// up.
struct FeeSums {
  double actual = 0;
  double tax = 0;
};

// At a rate of 0.11 an actual amount of 111 that includes the tax gives a net of 100 and a tax of
// 11. An amount of 100 without the tax stays 100 and also adds 11. The given bhsje must equal the
// net.
Status addFee(const HyFyxm& fee, double rate, FeeSums& sums) {
  constexpr double kHair = 0.000001;
  const bool taxIncluded = fee.hsbz == "1";
  const double actual = toDouble(fee.sjje);
  const double net = taxIncluded ? actual / (1 + rate) : actual;
  sums.actual += actual;
  sums.tax += taxIncluded ? actual - net : actual * rate;

  const double expected = taxIncluded ? roundedToFen(net) : net;
  // The margin absorbs the inexactness of double and is far below one fen, so a difference of 0.01
  // fails.
  if (std::abs(expected - toDouble(fee.bhsje)) <= kHair) return {};
  return mismatch(Error::NetFeeMismatch, "Bhsje", expected, "Bhsje", toDouble(fee.bhsje));
}

// The difference is rounded before it is compared, since 100.01 - 100 in double need not be
// exactly 0.01. A gap of 0.01 passes and one of 0.02 fails.
bool isWithinOneFen(double computed, double given) { return std::abs(roundedToFen(computed - given)) <= 0.01; }

Status compareTotal(Error error, std::string_view label, double computed, std::string_view given) {
  if (isWithinOneFen(computed, toDouble(given))) return {};
  return mismatch(error, label, computed, label, toDouble(given));
}

// Whether the fees include the tax is taken from the last one.
Status checkFeeTotals(const CKwHyZzsFp& fp, const FeeSums& sums) {
  const bool taxIncluded = fp.m_fyxm.back().hsbz == "1";
  // The whole sum is divided once: three fees of 5 at 0.11 give 15 / 1.11 = 13.51, where three
  // rounded nets of 4.50 would give 13.50. The tax comes to 1.49, and the two make 15.00.
  const double amount = roundedToFen(taxIncluded ? sums.actual / (1 + toDouble(fp.m_sl)) : sums.actual);
  const double tax = roundedToFen(sums.tax);
  KWFP_TRY(compareTotal(Error::TotalAmountMismatch, "Hjje", amount, fp.m_hjje));
  KWFP_TRY(compareTotal(Error::TotalTaxMismatch, "Hjse", tax, fp.m_se));
  KWFP_TRY(compareTotal(Error::TotalWithTaxMismatch, "Jshj", amount + tax, fp.m_jshj));
  if (!taxIncluded || isWithinOneFen(sums.actual, toDouble(fp.m_jshj))) return {};
  return mismatch(Error::FeeSumMismatch, "Sjje", sums.actual, "Sjhj", toDouble(fp.m_jshj));
}

Status checkAmounts(const CKwHyZzsFp& fp) {
  FeeSums sums;
  for (const HyFyxm& fee : fp.m_fyxm) {
    KWFP_TRY(addFee(fee, toDouble(fp.m_sl), sums));
    KWFP_TRY(checkGoodsCode(fp, fee));
  }
  KWFP_TRY(checkFeeTotals(fp, sums));
  // The comparisons above let a given total be off by one fen, so the given totals are also
  // checked against one another.
  return checkTotalsAddUp(fp.m_hjje, fp.m_se, fp.m_jshj);
}

}  // namespace

ErrorCode CKwHyZzsFp::Check(std::string_view /*date*/) {
  beginCheck();
  return report(inOrder(*this, checkKind, checkOnlyRedHasOriginal, checkRedHasNotice, dropZeroOriginal,
                        texts(kPartyRules), checkFeeFields, checkFeeCount, checkCargo, checkTotalFormats,
                        texts(kClosingRules), checkAmounts));
}

}  // namespace kwfp
