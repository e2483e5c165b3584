// The rules that hold a line against the goods codes, the lines before it and the invoice.
#include "core/goods/line_rules.h"

#include <utility>

#include "common/number.h"
#include "core/common_rules.h"
#include "core/goods/fuel.h"
#include "core/text_rules.h"

namespace kwfp {
namespace {

constexpr TextRule<GoodsLine> kEmptyInDiscountLine[] = {
    {&GoodsLine::spsm, 0, 0, Error::DiscountWithTaxItem}, {&GoodsLine::ggxh, 0, 0, Error::DiscountWithModel},
    {&GoodsLine::dw, 0, 0, Error::DiscountWithUnit},      {&GoodsLine::spsl, 0, 0, Error::DiscountWithQuantity},
    {&GoodsLine::dj, 0, 0, Error::DiscountWithPrice},
};

bool addTo(Fen& sum, Fen fen) {
  const std::optional<Fen> total = addFen(sum, fen);
  sum = total.value_or(sum);
  return total.has_value();
}

// Rates are told apart by their texts, so "0.1" and "0.10" are two.
RateSum& sumOfRate(LineCheck& check) {
  std::vector<RateSum>& rates = check.sums.rates;
  const auto [entry, isNew] = check.sums.rateIndex.try_emplace(check.line.sl, rates.size());
  if (isNew) {
    rates.push_back({check.line.sl});
    ++check.fp.m_qtxmCount;
  }
  return rates[entry->second];
}

Status addToSums(LineCheck& check, Fen amount, double deviation) {
  LineSums& sums = check.sums;
  if (check.isFirst) sums.zeroRateMark = check.line.slbs;
  if (sums.zeroRateMark != check.line.slbs) sums.zeroRateMark.clear();
  sums.deviation += deviation;

  RateSum& rate = sumOfRate(check);
  const std::optional<Fen> withTax = addFen(amount, check.tax);
  sums.withTax += static_cast<double>(withTax.value_or(0));
  return require(withTax && addTo(sums.amount, amount) && addTo(sums.tax, check.tax) && addTo(rate.je, amount) &&
                     addTo(rate.se, check.tax),
                 Error::AmountOutOfRange);
}

}  // namespace

Status checkZeroRate(const LineCheck& check) { return checkZeroRateIsMarked(check.fp, check.line.sl, check.line.slbs); }

Status checkGoodsCode(LineCheck& check) { return goodsCodeError(check.fp.checkSpbmZzs(check.line, check.fp.m_tspz)); }

// One or more discounted lines of one rate are closed by one discount line of that rate.
Status checkDiscountRun(LineCheck& check) {
  std::optional<std::string>& openRate = check.sums.discountedRate;
  if (check.kind == kOrdinaryLine) return require(!openRate, Error::DiscountLineExpected);
  if (check.kind == kDiscountedLine) {
    if (!openRate) openRate = check.line.sl;
    return require(openRate == check.line.sl, Error::DiscountedRatesDiffer);
  }
  if (!openRate) return Error::DiscountWithoutDiscountedLine;
  KWFP_TRY(checkTexts(check.line, kEmptyInDiscountLine));
  return require(std::exchange(openRate, std::nullopt) == check.line.sl, Error::DiscountRateDiffers);
}

Status checkOilCode(const LineCheck& check) {
  return require(check.fp.isCpySpbm(check.line.spbm) == check.fp.m_isCpy,
                 check.fp.m_isCpy ? Error::NotOilCode : Error::OilCodeOnOtherInvoice);
}

Status countOil(LineCheck& check, bool mayBeInTons) {
  const GoodsLine& line = check.line;
  if (!check.fp.m_isCpy || check.kind == kDiscountLine) return {};
  if (toDouble(line.spsl) == 0) return Error::NoOilQuantity;
  if (line.dw != kLitre && !(mayBeInTons && line.dw == kTon)) return Error::BadOilUnit;
  addLitres({&line, 1}, check.fp.m_sykc);
  return {};
}

Status checkOilRate(const LineCheck& check) {
  if (!check.fp.m_isCpy) return {};
  const double rate = toDouble(check.line.sl);
  return require(rate != 0.005 && rate != 0.05 && rate != 0.06 && rate != 0.09, Error::BadOilRate);
}

Status settleAmounts(LineCheck& check, TaxRule rule) {
  GoodsLine& line = check.line;
  std::optional<Fen> amount = toFen(line.je);
  const std::optional<Fen> tax = toFen(line.se);
  if (!amount || !tax) return Error::AmountOutOfRange;
  check.tax = *tax;

  const auto deviation = check.taxIncluded ? checkLineAmounts(line, rule) : checkLineAmountsAlt(line, rule);
  if (!deviation) return Error::LineAmountsDisagree;
  if (check.taxIncluded) {
    if (!addTo(*amount, -*tax)) return Error::AmountOutOfRange;
    line.je = fenToYuan(*amount);
    completeDecimals(line.se);
    line.hsbz = "0";
  }
  return addToSums(check, *amount, *deviation);
}

}  // namespace kwfp
