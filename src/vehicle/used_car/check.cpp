#include <algorithm>

#include "common/big_decimal.h"
#include "core/common_rules.h"
#include "core/text_rules.h"
#include "vehicle/used_car/invoice.h"

namespace kwfp {
namespace {

constexpr std::string_view kDealer = "01";
constexpr std::string_view kAuctionHouse = "02";
constexpr std::string_view kMarket = "03";

constexpr std::size_t kLongestPartyCode = 22;
constexpr std::size_t kLongestTaxpayerId = 20;

// A party's code may be an organisation code, which has a hyphen.
bool isAlnumMax(std::string_view text, std::size_t most) {
  const auto allowed = [most](char c) { return isAlnum(c) || (c == '-' && most == kLongestPartyCode); };
  return !text.empty() && text.size() <= most && std::ranges::all_of(text, allowed);
}

bool isPartyCode(std::string& text) { return isAlnumMax(text, kLongestPartyCode); }
bool isTaxpayerId(std::string& text) { return isAlnumMax(text, kLongestTaxpayerId); }

constexpr TextRule<CKwEsJdcFp> kSaleRules[] = {
    {&CKwEsJdcFp::m_gfmc, 1, 80, Error::BadCarBuyerName},
    {&CKwEsJdcFp::m_gfdm, 1, kLongestPartyCode, Error::BadCarBuyerCode, isPartyCode},
    {&CKwEsJdcFp::m_gfdz, 0, 80, Error::BadCarBuyerAddress},
    {&CKwEsJdcFp::m_gfdh, 0, 20, Error::BadCarBuyerPhone},
    {&CKwEsJdcFp::m_xfmc, 1, 80, Error::BadCarSellerName},
    {&CKwEsJdcFp::m_xfdz, 0, 80, Error::BadCarSellerAddress},
    {&CKwEsJdcFp::m_xfdh, 0, 20, Error::BadCarSellerPhone},
    {&CKwEsJdcFp::m_cpzh, 1, 20, Error::BadPlateNumber},
    {&CKwEsJdcFp::m_djzh, 1, 20, Error::BadRegistrationNumber},
    {&CKwEsJdcFp::m_cllx, 1, 40, Error::BadVehicleType},
    {&CKwEsJdcFp::m_clsbh, 1, 23, Error::BadFrameNumber},
    {&CKwEsJdcFp::m_cpxh, 1, 60, Error::BadBrandAndModel},
    {&CKwEsJdcFp::m_zrdclglsmc, 1, 80, Error::BadVehicleOffice},
};

constexpr TextRule<CKwEsJdcFp> kMarketRules[] = {
    {&CKwEsJdcFp::m_escscmc, 1, 100, Error::BadMarketName},
    {&CKwEsJdcFp::m_escscsbh, 1, kLongestTaxpayerId, Error::BadMarketId, isTaxpayerId},
    {&CKwEsJdcFp::m_escscdz, 1, 200, Error::BadMarketAddress},
    {&CKwEsJdcFp::m_escscyhzh, 1, 160, Error::BadMarketBank},
    {&CKwEsJdcFp::m_escscdh, 1, 40, Error::BadMarketPhone},
};

constexpr TextRule<CKwEsJdcFp> kDealerRules[] = {
    {&CKwEsJdcFp::m_xfdm, 1, kLongestPartyCode, Error::BadCarSellerCode, isPartyCode},
    {&CKwEsJdcFp::m_jypmdwmc, 1, 100, Error::BadDealerName},
    {&CKwEsJdcFp::m_jypmdwdz, 1, 200, Error::BadDealerAddress},
    {&CKwEsJdcFp::m_jypmdwsbh, 1, kLongestTaxpayerId, Error::BadDealerId, isTaxpayerId},
    {&CKwEsJdcFp::m_jypmdwyhzh, 1, 160, Error::BadDealerBank},
    {&CKwEsJdcFp::m_jypmdwdh, 1, 40, Error::BadDealerPhone},
};

constexpr TextRule<CKwEsJdcFp> kClosingRules[] = {
    {&CKwEsJdcFp::m_kpr, 1, 20, Error::BadDrawer},
    {&CKwEsJdcFp::m_esjdcBz, 0, 400, Error::BadRemark},
};

// A red invoice has the issuer type of its original; any other has the one that the client has set.
Status settleIssuerType(CKwEsJdcFp& fp) {
  if (fp.m_kplx == kRed) return require(isOneOf(fp.m_kpflx, {kDealer, kAuctionHouse, kMarket}), Error::BadIssuerType);
  fp.m_kpflx = fp.m_lxkzxx[kUsedCarIssuer];
  return {};
}

Status checkIssuer(CKwEsJdcFp& fp) {
  if (fp.m_kpflx != kMarket) return checkTexts(fp, kDealerRules);
  return fp.m_xfdm.empty() ? Error::BadCarSellerCode : checkTexts(fp, kMarketRules);
}

// A dealer can only invoice its own cars.
Status checkDealerIsSeller(const CKwEsJdcFp& fp) {
  if (fp.m_kpflx != kDealer || fp.m_kplx != kBlue) return {};
  return require(fp.m_jypmdwmc == fp.m_xfmc && fp.m_jypmdwsbh == fp.m_xfdm && fp.m_jypmdwdz == fp.m_xfdz &&
                     fp.m_jypmdwdh == fp.m_xfdh,
                 Error::DealerIsNotSeller);
}

// The third decimal alone decides.
void roundAmount2(std::string& amount) { amount = BigDecimal(formatDecimals(amount, 3)).toString(2); }

Status settleAmounts(CKwEsJdcFp& fp) {
  const bool fits = splitDecimal(fp.m_hjje).whole.size() <= BigDecimal::kCapacity - BigDecimal::kScale;
  if (!isDecimalText(fp.m_hjje) || !fits) return Error::BadTotalAmount;
  if (!isDecimalText(fp.m_esjdcHjse)) return Error::BadTax;
  roundAmount2(fp.m_hjje);
  return {};
}

Status checkGoodsCode(const CKwEsJdcFp& fp) {
  using enum SpbmResult;
  return goodsCodeError(
      fp.checkSpbm({fp.m_spbm, "0", fp.m_zzstsgl, fp.m_yhzcbs}),
      {NoSuchTable, CodeMismatch, ShortNameMismatch, FormerRate, MixedRateClasses, NotRareEarthCode, RareEarthCode});
}

}  // namespace

ErrorCode CKwEsJdcFp::Check(std::string_view /*date*/) {
  beginCheck();
  return report(inOrder(*this, checkKind, checkOnlyRedHasOriginal, texts(kSaleRules), settleIssuerType, checkIssuer,
                        checkDealerIsSeller, texts(kClosingRules), settleAmounts, checkGoodsCode));
}

}  // namespace kwfp
