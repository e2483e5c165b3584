#include "core/goods/invoice_rules.h"

#include "common/number.h"
#include "core/common_rules.h"
#include "core/text_rules.h"

namespace kwfp {
namespace {

constexpr double kMostDeviation = 1.270001;  // yuan, over all the lines

constexpr TextRule<GoodsInvoice> kSellerRules[] = {
    {&GoodsInvoice::m_ghdwmc, 1, 100, Error::BadBuyerName},
    {&GoodsInvoice::m_xhdwdzdh, 1, 100, Error::BadSellerAddress},
    {&GoodsInvoice::m_xhdwyhzh, 0, 100, Error::BadSellerBank},
};

constexpr TextRule<GoodsInvoice> kBuyerContactRules[] = {
    {&GoodsInvoice::m_ghdwdzdh, 0, 100, Error::BadBuyerAddress},
    {&GoodsInvoice::m_ghdwyhzh, 0, 100, Error::BadBuyerBank},
};

constexpr TextRule<GoodsInvoice> kPeopleRules[] = {
    {&GoodsInvoice::m_skr, 0, 16, Error::BadPayee},
    {&GoodsInvoice::m_fhr, 0, 16, Error::BadReviewer},
    {&GoodsInvoice::m_kpr, 1, 16, Error::BadDrawer},
    {&GoodsInvoice::m_jmbbh, 0, 6, Error::BadCipherVersion},
    {&GoodsInvoice::m_zyspmc, 0, 100, Error::BadMainGoodsName},
    {&GoodsInvoice::m_ssyf, 0, 6, Error::BadMonth},
};

bool isAmount(std::string& text) { return !text.empty() && isDecimalNumber(text, 2); }

Status compareTotal(std::string_view label, std::optional<Fen> sum, const std::string& given, Error mismatch) {
  const std::optional<Fen> givenFen = toFen(given);
  if (!sum || !givenFen) return Error::AmountOutOfRange;
  if (*givenFen == *sum) return {};
  return {mismatch, concat({" ", label, ":", std::to_string(*sum), "  Input:", fixedText(100 * toDouble(given)),
                            "  Inputstr:", given})};
}

}  // namespace

Status checkRatesAuthorised(const GoodsInvoice& fp) { return require(fp.m_szsmCount != 0, Error::NoTaxRates); }

Status checkSpecialKind(GoodsInvoice& fp, std::initializer_list<std::string_view> further) {
  if (fp.m_tspz == special::kNone) fp.m_tspz.clear();
  return require(isOneOf(fp.m_tspz, {"", special::kFarmSale, special::kFarmPurchase, special::kRefinedOil}) ||
                     isOneOf(fp.m_tspz, further),
                 Error::BadSpecialKind);
}

Status checkSeller(GoodsInvoice& fp) {
  if (!isAlnumLen(fp.m_xhdwsbh, true)) return Error::BadSellerId;
  return checkTexts(fp, kSellerRules);
}

Status checkBuyerId(const GoodsInvoice& fp, bool longForm) {
  return require(fp.m_ghdwsbh.empty() || isAlnumLen(fp.m_ghdwsbh, longForm), Error::BadBuyerId);
}

Status checkBuyerContact(GoodsInvoice& fp) { return checkTexts(fp, kBuyerContactRules); }

Status checkFeeLinesOnly(const GoodsInvoice& fp) {
  if (fp.m_fyxmCount == 0) return Error::NoFeeLines;
  return require(fp.m_qdxmCount <= 0, Error::ListLinesWithoutFlag);
}

Status checkTotalFormats(GoodsInvoice& fp) {
  if (!isAmount(fp.m_hjjeInput)) return Error::BadTotalAmount;
  if (!isAmount(fp.m_hjseInput)) return Error::BadTax;
  return require(isAmount(fp.m_jshjInput), Error::BadTotalWithTax);
}

Status takeTotalsAsGiven(GoodsInvoice& fp) {
  fp.m_hjje = fp.m_hjjeInput;
  fp.m_hjse = fp.m_hjseInput;
  fp.m_jshj = fp.m_jshjInput;
  return checkTotalsAddUp(fp.m_hjje, fp.m_hjse, fp.m_jshj);
}

Status checkLinesComplete(const GoodsInvoice& fp, const LineSums& sums, Error openDiscount) {
  if (sums.discountedRate) return openDiscount;
  if (!addFen(sums.amount, sums.tax)) return Error::AmountOutOfRange;
  return require(fp.m_kplx != kBlue || toDouble(fp.m_hjjeInput) > 0, Error::BlueTotalNotPositive);
}

Status settleTotals(GoodsInvoice& fp, const LineSums& sums) {
  KWFP_TRY(compareTotal("Jshj", addFen(sums.amount, sums.tax), fp.m_jshjInput, Error::TotalWithTaxMismatch));
  fp.m_jshj = fp.m_jshjInput;
  KWFP_TRY(compareTotal("Hjje", sums.amount, fp.m_hjjeInput, Error::TotalAmountMismatch));
  fp.m_hjje = fp.m_hjjeInput;
  KWFP_TRY(compareTotal("Hjse", sums.tax, fp.m_hjseInput, Error::TotalTaxMismatch));
  if (sums.deviation > kMostDeviation) return Error::TaxDeviationTooLarge;
  fp.m_hjse = fp.m_hjseInput;

  fp.m_qtxm.clear();
  for (const RateSum& rate : sums.rates) fp.m_qtxm.push_back({rate.sl, fenToYuan(rate.je), fenToYuan(rate.se)});
  fp.m_zhsl = sums.commonRate(kSeveralRates);
  return {};
}

Status checkRemark(GoodsInvoice& fp, std::size_t longest) {
  return checkText(fp.m_bz, 0, longest, Error::BadRemark, hasNoQuestionMark);
}

Status checkPeople(GoodsInvoice& fp) {
  if (fp.isVoid() && fp.m_zfr.empty()) return Error::NoVoidPerson;
  KWFP_TRY(checkTexts(fp, kPeopleRules));
  return require(isAllDigits(untilZero(fp.m_kpjh)), Error::BadMachineNumber);
}

}  // namespace kwfp
