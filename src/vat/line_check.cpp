/*
 * Checks the fee lines or the goods list of a VAT invoice, and completes each line's amounts once
 * its other rules have passed. checkVatLines picks the array and hands checkLines one callback,
 * which wraps each line in a VatLine and runs either the fee rules or the list rules on it. Some
 * rules also write: cutModel shortens the line's model, noteDeduction adds to the invoice's remark
 * and settleLine rewrites amounts. The order within the two rule lists therefore matters as much
 * as their content.
 */
#include "vat/line_check.h"

#include "common/number.h"
#include "core/common_rules.h"
#include "core/goods/fuel.h"
#include "core/text_rules.h"

namespace kwfp {
namespace {

// Lengths are in bytes, so 36 bytes hold 18 two-byte GBK characters.
constexpr std::size_t kLongestModel = 36;
constexpr std::size_t kLongestNumber = 18;

// Built anew for each line. The invoice is held by reference, so what a rule writes to it is still
// there for the next line.
struct VatLine : LineCheck {
  CKwZzs& vat;
  bool cutsLongModel;
};

// A sale, as opposed to its discount, on a blue invoice of that special kind.
bool sells(const VatLine& check, std::string_view specialKind) {
  return check.vat.m_tspz == specialKind && check.vat.m_kplx == kBlue && isOneOf(check.line.fphxz, {"0", "2"});
}

// A blue invoice names its deduction in the remark, so it must be an amount that the tax can be taken from.
Status checkDeductionGiven(VatLine& check) {
  // Red invoices and the other rate modes pass, whatever kcje holds. An empty deduction has an
  // error of its own, so it is told apart from a malformed or negative one.
  if (check.vat.m_hsslbsValue != kDeduction || check.vat.m_kplx != kBlue) return {};
  std::string& deduction = check.line.kcje;
  if (deduction.empty()) return Error::NoDeduction;
  return require(!hasMinus(deduction) && isDecimalNumber(deduction, 2), Error::BadDeduction);
}

Status cutModel(VatLine& check) {
  std::string& model = check.line.ggxh;
  if (check.cutsLongModel && model.size() > kLongestModel) {
    // The cut must not split a two-byte character. With 35 single-byte characters followed by a
    // two-byte one, 36 bytes would keep half of the last character, so only 35 stay.
    model.resize(isValidGbk(piece(model, 0, kLongestModel)) ? kLongestModel : kLongestModel - 1);
  }
  return {};
}

Status checkReducedLevyRate(const VatLine& check) {
  // The rate is compared as text, so the same number written with other decimals is refused.
  return require(check.vat.m_hsslbsValue != kReducedLevy || check.line.sl == kReducedLevyRate, Error::PolicyNotAllowed);
}

Status checkZeroRateMark(const VatLine& check) {
  return require(isOneOf(check.line.slbs, {"", zero_rate::kExempt, zero_rate::kNotTaxable, zero_rate::kOrdinary}),
                 Error::BadZeroRateMark);
}

Status checkMarkHasZeroRate(const VatLine& check) {
  // The rate is compared as a number here, so "0" and "0.00" both go with a mark.
  return require(check.line.slbs.empty() || toDouble(check.line.sl) == 0, Error::ZeroRateMarkWithRate);
}

Status checkFarmGoodsExempt(const VatLine& check) {
  const bool mustBeExempt = check.vat.m_tspz == special::kFarmPurchase && check.vat.m_sKplx == "0";
  return require(!mustBeExempt || check.line.slbs == zero_rate::kExempt, Error::FarmGoodsNotExempt);
}

Status checkUntaxedCodeMarked(const VatLine& check) {
  // spbm6 stands for a goods code that begins with 6; walkLines sets it when it reads a record.
  return require(!check.line.spbm6 || check.line.slbs == zero_rate::kNotTaxable, Error::UntaxedCodeNotMarked);
}

// A dealer names each vehicle on a line of its own; only its maker may sell several on one.
Status checkVehicle(VatLine& check) {
  if (!sells(check, special::kMotorVehicle)) return {};
  GoodsLine& line = check.line;
  // Only a maker may leave the model empty; the last rule below depends on that.
  if (!VehicleQualification(check.vat, VehicleQualification::kFirst).isMaker()) {
    KWFP_TRY(checkText(line.ggxh, 1, kLongestModel, Error::BadModel));
  }
  KWFP_TRY(checkText(line.spsl, 1, kLongestNumber, Error::BadQuantity));
  KWFP_TRY(checkText(line.dj, 1, kLongestNumber, Error::BadPrice));
  if (line.dw != "辆") return Error::BadUnit;
  if (!isDecimalNumber(line.spsl, 0) || toInt(line.spsl) < 1) return Error::BadQuantity;
  // A line that names a model is for one vehicle. A maker's line with no model and quantity "5"
  // passes, but with a model it fails. The comparison is by text, so "01" fails too.
  return require(line.ggxh.empty() || line.spsl == "1", Error::VehicleQuantityNotOne);
}

Status checkNoRareEarth(const VatLine& check) {
  return require(check.vat.m_tspz != special::kRareEarth, Error::ListOnRareEarthInvoice);
}

Status checkRareEarth(VatLine& check) {
  if (!sells(check, special::kRareEarth)) return {};
  KWFP_TRY(checkText(check.line.spsl, 1, kLongestNumber, Error::BadQuantity));
  if (!isOneOf(check.line.dw, {"公斤", kTon})) return Error::BadUnit;
  return require(toInt(check.line.spsl) >= 1, Error::BadQuantity);
}

Status checkSpecialInvoiceTaxed(const VatLine& check) {
  return require(!isZeroText(check.line.sl) || !check.vat.isSpecialInvoice(), Error::ZeroRateNotAllowed);
}

Status checkRateAndCode(VatLine& check) {
  // A red summary line is exempt from the rules on rate, goods code and discount; settleLine gives
  // it a path of its own as well.
  if (check.sums.redSummary) return {};
  return inOrder(check, checkRateFormat, checkSpecialInvoiceTaxed, checkZeroRate, checkGoodsCode, checkDiscountRun);
}

// A goods list may give something away; the invoice itself only a line that is then discounted.
Status checkAmountNotZero(const VatLine& check) {
  // The list rules run exactly when hasList is true, so here it tells which array the line comes
  // from.
  const bool mayBeZero = check.kind == kDiscountedLine || (check.kind == kOrdinaryLine && check.vat.hasList());
  return require(mayBeZero || !isZeroText(check.line.je), Error::ZeroLineAmount);
}

Status noteDeduction(VatLine& check) {
  CKwZzs& fp = check.vat;
  if (fp.m_hsslbsValue != kDeduction) return {};
  if (fp.m_kplx == kBlue) {
    // The line must repeat the invoice's deduction as the same text. With "100.00" the remark then
    // begins with "差额征税: 100.00。" and a line break, ahead of what it held before.
    if (check.line.kcje != fp.m_kcje) return Error::BadDeduction;
    fp.m_bz = concat({"差额征税: ", fp.m_kcje, "。\n", fp.m_bz});
  }
  if (fp.hasRedAmounts()) fp.m_bz += "\n差额征税";
  return {};
}

Status checkOil(VatLine& check) {
  KWFP_TRY(countOil(check, /*mayBeInTons=*/true));
  KWFP_TRY(checkOilRate(check));
  const bool needsTax = check.vat.m_isCpy && check.vat.isSpecialInvoice();
  return require(!needsTax || toDouble(check.line.sl) != 0, Error::BadOilRate);
}

Status settleSummaryLine(GoodsLine& line) {
  // The conversions serve only as a range test. A summary line's tax is not worked out from its
  // rate; both amounts keep their values and just get their decimals completed.
  if (!toFen(line.je) || !toFen(line.se)) return Error::AmountOutOfRange;
  completeDecimals(line.je);
  completeDecimals(line.se);
  return {};
}

Status settleLine(VatLine& check) {
  if (check.sums.redSummary) return settleSummaryLine(check.line);
  // A red special invoice repeats the figures of its red-letter notice, whatever they are.
  const bool followsNotice = check.vat.m_kplx == kRed && check.vat.m_fplxdm == type::kVatSpecial;
  KWFP_TRY(settleAmounts(check, {check.vat.m_hsslbsValue, followsNotice}));
  if (check.taxIncluded) check.line.se = fenToYuan(check.tax);  // unlike the roll, this drops leading zeros
  return {};
}

// cutModel stands before checkVehicle, which refuses a dealer's model of more than 36 bytes, so a
// model that may be cut is not refused for its length. settleLine comes last because it rewrites
// the amounts that the rules before it look at.
Status checkFeeLine(VatLine& check) {
  return inOrder(check, checkFollowsNoSummary, checkLineKind, checkDeductionGiven, cutModel, checkReducedLevyRate,
                 checkZeroRateMark, checkMarkHasZeroRate, checkFarmGoodsExempt, checkUntaxedCodeMarked, checkVehicle,
                 checkRareEarth, checkLineFields, checkRateAndCode, checkAmountNotZero, noteDeduction, checkOilCode,
                 checkOil, settleLine);
}

// Has no rules on deduction, reduced levy rate, farm goods or oil quantity, and refuses any line
// of a rare earth invoice.
Status checkListLine(VatLine& check) {
  return inOrder(check, checkLineKind, cutModel, checkZeroRateMark, checkMarkHasZeroRate, checkUntaxedCodeMarked,
                 checkVehicle, checkNoRareEarth, checkLineFields, checkRateAndCode, checkAmountNotZero, checkOilCode,
                 settleLine);
}

}  // namespace

Status checkVatLines(CKwZzs& fp, bool cutsLongModels, LineSums& sums) {
  const auto rules = [&](const LineCheck& line) {
    // Both uses of hasList must agree: the rules chosen here have to fit the array and the tag
    // chosen below.
    VatLine check{line, fp, cutsLongModels};
    return fp.hasList() ? checkListLine(check) : checkFeeLine(check);
  };
  if (fp.hasList()) return checkLines(fp, countedLines(fp.m_qdxm, fp.m_qdxmCount), kListLineTag, sums, rules);
  return checkLines(fp, countedLines(fp.m_fyxm, fp.m_fyxmCount), kFeeLineTag, sums, rules);
}

}  // namespace kwfp
