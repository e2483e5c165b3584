/*
 * Checks a roll invoice and brings some of its fields into their final form. `Check` passes the
 * steps to `inOrder`, and each works on the invoice itself, so a step sees what earlier ones have
 * rewritten. The fee lines go through `checkFeeLine` and share one `LineSums`, against which the
 * totals are then settled. Whether the names fit on the paper is tested near the end, after lines
 * and remark.
 */
#include <cmath>

#include "common/number.h"
#include "core/common_rules.h"
#include "core/goods/invoice_rules.h"
#include "core/text_rules.h"
#include "roll/form.h"
#include "roll/invoice.h"

namespace kwfp {
namespace {

constexpr std::size_t kLongestBuyerName = 80;
constexpr std::size_t kLongestRemark = 120;
constexpr int kMostFenOfDrift = 128;

// Passes no further kinds, where the VAT check names motor vehicles and rare earths.
Status checkRollSpecialKind(CKwJsPtfp& fp) { return checkSpecialKind(fp); }

Status checkBuyer(CKwJsPtfp& fp) {
  KWFP_TRY(checkBuyerId(fp, /*longForm=*/false));
  // The id is tested as given and only then replaced, so a zero id ends up as `kNoBuyerId`.
  // `getXml` empties it again.
  if (isZeroAmount(fp.m_ghdwsbh)) fp.m_ghdwsbh = kNoBuyerId;
  KWFP_TRY(checkText(fp.m_ghdwmc, 1, kLongestBuyerName, Error::BadBuyerName));
  return checkBuyerContact(fp);
}

// Unlike on a VAT invoice, any text that reads as 0 will do.
Status checkNoList(CKwJsPtfp& fp) {
  if (fp.m_qdbz.empty()) return Error::BadListFlag;
  fp.m_qdbzValue = toInt(fp.m_qdbz);
  // `2` is no flag at all, while `1` is a proper flag that the next line refuses with
  // `ListOnRoll`.
  if (fp.m_qdbzValue > 1) return Error::BadListFlag;
  return require(fp.m_qdbzValue == 0, Error::ListOnRoll);
}

Status checkRateAndCode(LineCheck& check) {
  if (check.sums.redSummary) return {};
  return inOrder(check, checkRateFormat, checkZeroRate, checkGoodsCode, checkDiscountRun);
}

Status countLitres(LineCheck& check) { return countOil(check, /*mayBeInTons=*/false); }

Status settleLine(LineCheck& check) { return check.sums.redSummary ? Status() : settleAmounts(check, {}); }

// The oil is counted before its code is tested, the other way round from a VAT invoice.
Status checkFeeLine(LineCheck check) {
  return inOrder(check, checkFollowsNoSummary, checkLineKind, checkLineFields, checkRateAndCode, countLitres,
                 checkOilCode, checkOilRate, settleLine);
}

// The lines' amounts with tax may lie one fen for each line beside the exact total.
Status checkDrift(const CKwJsPtfp& fp, const LineSums& sums) {
  const Fen exact = sums.amount + sums.tax;
  // With 3 lines and an exact total of 10000 fen, a sum of 10003 passes and 10004 does not. From
  // 128 lines on the allowance stays at 128 fen.
  if (std::abs(static_cast<double>(exact) - sums.withTax) <= std::min(fp.m_fyxmCount, kMostFenOfDrift)) return {};
  return {Error::LineSumsDisagree, concat({" lJshj:", std::to_string(exact), "  tl_Jshj:", fixedText(sums.withTax)})};
}

void completeInputTotals(CKwJsPtfp& fp) {
  for (std::string* total : {&fp.m_hjjeInput, &fp.m_hjseInput, &fp.m_jshjInput}) completeDecimals(*total);
}

Status checkLinesAndTotals(CKwJsPtfp& fp) {
  LineSums sums;
  KWFP_TRY(checkLines(fp, countedLines(fp.m_fyxm, fp.m_fyxmCount), kFeeLineTag, sums, checkFeeLine));
  if (!sums.redSummary) {
    KWFP_TRY(checkLinesComplete(fp, sums, Error::FeesEndBeforeDiscount));
    KWFP_TRY(checkDrift(fp, sums));
    KWFP_TRY(settleTotals(fp, sums));
  }
  // The status is held back so that the input totals are completed even when `takeTotalsAsGiven`
  // fails. Completing them sooner would hide from the steps above how they were written.
  Status status = sums.redSummary ? takeTotalsAsGiven(fp) : Status();
  completeInputTotals(fp);
  return status;
}

Status checkRollRemark(CKwJsPtfp& fp) { return checkRemark(fp, kLongestRemark); }

// It is enough that the compact layout can print the names.
Status checkNamesFit(CKwJsPtfp& fp) {
  const RollForm* form = rollForm(fp.m_fppy);
  // Names that fill 16 compact lines of `kRoll57` pass without a remark, where 17 fit, but fail
  // with one, where 14 do.
  if (form == nullptr || form->compact.fits(countedLines(fp.m_fyxm, fp.m_fyxmCount), fp.m_bz)) return {};
  return fp.m_bz.empty() ? form->tooLong : form->tooLongWithRemark;
}

}  // namespace

ErrorCode CKwJsPtfp::Check(std::string_view /*date*/) {
  beginCheck();
  return report(inOrder(*this, checkRatesAuthorised, checkKind, checkOnlyRedHasOriginal, dropZeroOriginal,
                        checkRollSpecialKind, checkSeller, checkBuyer, checkNoList, checkFeeLinesOnly,
                        checkTotalFormats, checkLinesAndTotals, checkRollRemark, checkNamesFit, checkPeople));
}

}  // namespace kwfp
