#include "core/common_rules.h"

#include "common/amount.h"
#include "common/number.h"

namespace kwfp {

Status checkKind(CKwFp& fp) {
  if (!isAllDigits(fp.m_sKplx, 1)) return Error::BadKind;
  fp.m_kplx = toInt(fp.m_sKplx);
  return {};
}

Status checkOnlyRedHasOriginal(CKwFp& fp) {
  return require(fp.hasRedAmounts() || (isZeroAmount(fp.m_yfpdm) && isZeroAmount(fp.m_yfphm)),
                 Error::OriginalOnBlueInvoice);
}

Status checkRedHasNotice(const CKwFp& fp) {
  return require(fp.m_kplx != kRed || !fp.m_tzdbh.empty(), Error::NoRedNotice);
}

Status dropZeroOriginal(CKwFp& fp) {
  if (isZeroAmount(fp.m_yfpdm) || isZeroAmount(fp.m_yfphm)) {
    fp.m_yfpdm.clear();
    fp.m_yfphm.clear();
  }
  return {};
}

Status checkZeroRateIsMarked(const CKwFp& fp, std::string_view rate, std::string_view slbs) {
  if (!isPlainZero(rate)) return {};
  if (fp.m_blxx == collection::kSmallScale && slbs == zero_rate::kOrdinary && fp.m_sKplx == "0") {
    return Error::OrdinaryZeroRateOfSmallScale;
  }
  return require(!slbs.empty(), Error::NoZeroRateMark);
}

Status checkTotalsAddUp(std::string_view amount, std::string_view tax, std::string_view withTax) {
  const std::optional<Fen> amountFen = toFen(amount);
  const std::optional<Fen> taxFen = toFen(tax);
  const std::optional<Fen> sum = amountFen && taxFen ? addFen(*amountFen, *taxFen) : std::nullopt;
  const std::optional<Fen> given = toFen(withTax);
  if (!sum || !given) return Error::AmountOutOfRange;
  return require(*sum == *given, Error::TotalsDisagree);
}

}  // namespace kwfp
