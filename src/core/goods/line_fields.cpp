// The rules on a line's fields, each taken by itself.
#include <cmath>

#include "common/number.h"
#include "core/goods/line_rules.h"
#include "core/text_rules.h"

namespace kwfp {
namespace {

constexpr std::size_t kMostDecimals = 16;
constexpr std::size_t kLongestNumber = 18;

constexpr TextRule<GoodsLine> kTextRules[] = {
    {&GoodsLine::spmc, 1, 100, Error::BadGoodsName},
    {&GoodsLine::spsm, 0, 20, Error::BadTaxItem},
    {&GoodsLine::ggxh, 0, 36, Error::BadModel},
    {&GoodsLine::dw, 0, 14, Error::BadUnit},
};

Status checkKindAllowed(const LineCheck& check) {
  if (check.kind > kDiscountedLine) return Error::ReservedLineKind;
  return require(check.fp.m_kplx != kRed || check.kind != kDiscountLine, Error::DiscountOnRedInvoice);
}

Status checkLineTexts(LineCheck& check) { return checkTexts(check.line, kTextRules); }

bool isEmptyOrNotZero(std::string& number) {
  return isDecimalNumber(number, kMostDecimals) && (number.empty() || std::abs(toDouble(number)) > 1e-15);
}

Status checkQuantityAndPrice(LineCheck& check) {
  GoodsLine& line = check.line;
  if (!isEmptyOrNotZero(line.spsl)) return Error::BadQuantity;
  if (!isEmptyOrNotZero(line.dj)) return Error::BadPrice;
  if (withoutMinus(line.spsl).size() > kLongestNumber) return Error::BadQuantity;
  if (line.dj.size() > kLongestNumber) return Error::BadPrice;
  if (check.fp.m_isCpy && check.kind != kDiscountLine) line.spsl = fixedText(toDouble(line.spsl), 5);
  return {};
}

Status checkAmountFormats(LineCheck& check) {
  GoodsLine& line = check.line;
  if (line.je.empty()) return Error::NoAmount;
  if (!isDecimalNumber(line.je, 2)) return Error::BadAmount;
  if (line.se.empty()) return Error::NoTax;
  if (!isDecimalNumber(line.se, 2)) return Error::BadTax;
  const int flag = toInt(line.hsbz);
  check.taxIncluded = flag == 1;
  return require(!line.hsbz.empty() && isAllDigits(line.hsbz) && (flag == 0 || flag == 1), Error::BadTaxIncludedFlag);
}

struct SignErrors {
  Error discountNotNegative;
  Error blueNegative;
  Error redNotNegative;
};
constexpr SignErrors kAmountSignErrors{Error::DiscountAmountNotNegative, Error::NegativeAmount,
                                       Error::RedAmountPositive};
constexpr SignErrors kTaxSignErrors{Error::DiscountTaxNotNegative, Error::NegativeTax, Error::RedTaxPositive};

// The void kinds may have any sign.
Status checkSign(const LineCheck& check, std::string& amount, SignErrors errors) {
  if (isZeroAmount(amount)) return {};
  if (check.fp.m_kplx == kRed) return require(hasMinus(amount), errors.redNotNegative);
  if (check.fp.m_kplx != kBlue) return {};
  if (check.kind == kDiscountLine) return require(hasMinus(amount), errors.discountNotNegative);
  return require(!hasMinus(amount), errors.blueNegative);
}

Status checkSigns(LineCheck& check) {
  GoodsLine& line = check.line;
  KWFP_TRY(checkSign(check, line.je, kAmountSignErrors));
  KWFP_TRY(checkSign(check, line.se, kTaxSignErrors));
  return require(isZeroAmount(line.spsl) || check.fp.m_kplx != kRed || hasMinus(line.spsl), Error::RedQuantityPositive);
}

// A red invoice against a goods list is a single summary line, which has no rate if the list had several.
Status checkRateOrSummary(LineCheck& check) {
  const std::string& rate = check.line.sl;
  if (check.fp.m_kplx != kRed || check.line.spmc != kSummaryLineName) return require(!rate.empty(), Error::NoRate);
  if (rate.empty() && check.fp.m_zhsl != kSeveralRates) return Error::NoRate;
  if (!rate.empty() && check.fp.m_zhsl != rate) return Error::SummaryRateDiffers;
  check.sums.redSummary = true;
  return require(check.isFirst, Error::SummaryLineNotAlone);
}

}  // namespace

Status checkFollowsNoSummary(const LineCheck& check) {
  return require(!check.sums.redSummary, Error::SummaryLineNotAlone);
}

Status checkLineKind(LineCheck& check) {
  check.kind = toInt(check.line.fphxz);
  return require(isAllDigits(check.line.fphxz, 1) && check.kind >= 0 && check.kind <= kLastLineKind,
                 Error::BadLineKind);
}

Status checkLineFields(LineCheck& check) {
  return inOrder(check, checkKindAllowed, checkLineTexts, checkQuantityAndPrice, checkAmountFormats, checkSigns,
                 checkRateOrSummary);
}

Status checkRateFormat(LineCheck& check) {
  GoodsLine& line = check.line;
  if (line.lineClass == GoodsLine::kOrdinary && !isDecimalNumber(line.sl, 2)) return Error::BadRate;
  isZeroAmount(line.sl);  // takes the minus off a zero
  return {};
}

}  // namespace kwfp
