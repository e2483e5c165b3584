#include "common/number.h"
#include "core/common_rules.h"
#include "core/record.h"
#include "core/text_rules.h"
#include "vehicle/motor/invoice.h"

namespace kwfp {
namespace {

constexpr std::size_t kLongestBuyerId = 22;

// The record keeps the frame number's first bytes in a field of fixed width, and a full field that ends on the first
// byte of a character is taken for one that cut it: only whole characters read back as they were given.
bool isWholeCharactersOnOneLine(std::string& text) { return isOneLine(text) && isValidGbk(text); }

constexpr TextRule<CKwJdcFp> kTextRules[] = {
    {&CKwJdcFp::m_ghdwmc, 1, 72, Error::BadBuyerName},
    {&CKwJdcFp::m_scqymc, 1, 80, Error::BadManufacturer},
    {&CKwJdcFp::m_cllx, 1, 40, Error::BadVehicleType},
    {&CKwJdcFp::m_cpxh, 1, 80, Error::BadBrandAndModel},
    {&CKwJdcFp::m_cd, 1, 32, Error::BadOrigin},
    {&CKwJdcFp::m_hgzh, 0, 50, Error::BadCertificateNumber},
    {&CKwJdcFp::m_jkzmsh, 0, 36, Error::BadImportCertificate},
    {&CKwJdcFp::m_sjdh, 0, 32, Error::BadInspectionNumber},
    {&CKwJdcFp::m_fdjhm, 0, 60, Error::BadEngineNumber},
    {&CKwJdcFp::m_cjhm, 1, 23, Error::BadFrameNumber, isWholeCharactersOnOneLine},
    {&CKwJdcFp::m_dh, 0, 40, Error::BadPhone},
    {&CKwJdcFp::m_zh, 0, 40, Error::BadAccount},
    {&CKwJdcFp::m_dz, 0, 80, Error::BadAddress},
    {&CKwJdcFp::m_khyh, 0, 80, Error::BadBank},
    {&CKwJdcFp::m_dw, 0, 10, Error::BadVehicleUnit},
    {&CKwJdcFp::m_xcrs, 0, 10, Error::BadPassengerLimit},
    {&CKwJdcFp::m_kpr, 1, 10, Error::BadDrawer},
    {&CKwJdcFp::m_bz, 0, 200, Error::BadRemark},
    {&CKwJdcFp::m_wspzhm, 0, 32, Error::BadTaxReceiptNumber},
};

Status checkBlueOrRed(CKwJdcFp& fp) { return isOneOf(fp.m_sKplx, {"0", "1"}) ? checkKind(fp) : Error::BadKind; }

Status checkOriginalDate(CKwJdcFp& fp) {
  if (fp.m_kplx == kRed) return require(fp.m_ykprq.size() == kDateWidth, Error::BadOriginalDate);
  return require(isZeroAmount(fp.m_ykprq), Error::OriginalOnBlueInvoice);
}

Status checkBuyerIds(CKwJdcFp& fp) {
  KWFP_TRY(checkText(fp.m_ghfsbh, fp.isOlderForm() ? 0 : 1, kLongestBuyerId, Error::BadBuyerId));
  return checkText(fp.m_sfzhm, fp.isOlderForm() ? 1 : 0, kLongestBuyerId, Error::BadIdentityNumber);
}

Status checkNoReducedLevy(const CKwJdcFp& fp) {
  return require(!claimsReducedLevy(fp.m_zzstsgl, fp.m_zzssl), Error::PolicyNotAllowed);
}

Status checkForm(const CKwJdcFp& fp) { return require(isOneOf(fp.m_pybs, {"0", "1"}), Error::BadSampleFlag); }

// The digits that make up a magnitude's value.
std::string significantDigits(std::string_view amount) {
  const auto [whole, fraction] = splitDecimal(amount);
  return concat(
      {piece(whole, whole.find_first_not_of('0')), ".", piece(fraction, 0, fraction.find_last_not_of('0') + 1)});
}

// An amount may be left out, and a negative one may be given without its sign.
bool agrees(std::string_view given, std::string_view computed) {
  if (given.empty()) return true;
  const bool signFits = !hasMinus(given) || hasMinus(computed) || isZeroText(given);
  return isDecimalText(given) && signFits && significantDigits(given) == significantDigits(computed);
}

// The total with tax and the rate decide the price and the tax. A failure shows the value that was expected.
Status checkJdcJe(const CKwJdcFp& fp) {
  const double total = toDouble(fp.m_jshj);
  const std::string price = fixedText(total / (1 + toDouble(fp.m_zzssl)), 2);
  if (!agrees(fp.m_hjje, price)) return {Error::NetPriceMismatch, price};
  const std::string tax = fixedText(total - toDouble(price), 2);
  if (!agrees(fp.m_zzsse, tax)) return {Error::VehicleTaxMismatch, tax};
  const std::string sum = fixedText(toDouble(price) + toDouble(tax), 2);
  if (!agrees(fp.m_jshj, sum)) return {Error::VehicleTotalMismatch, sum};
  return {};
}

Status checkZeroRate(const CKwJdcFp& fp) { return checkZeroRateIsMarked(fp, fp.m_zzssl, fp.m_slbs); }

Status checkGoodsCode(const CKwJdcFp& fp) {
  using enum SpbmResult;
  KWFP_TRY(goodsCodeError(
      fp.checkSpbm({fp.m_spbm, fp.m_zzssl, fp.m_zzstsgl, fp.m_yhzcbs}),
      {NoSuchTable, CodeMismatch, ShortNameMismatch, MixedRateClasses, NotRareEarthCode, RareEarthCode}));
  return require(!fp.isCpySpbm(fp.m_spbm), Error::OilCodeOnOtherInvoice);
}

}  // namespace

ErrorCode CKwJdcFp::Check(std::string_view date) {
  beginCheck();
  const auto noteMaker = [date](CKwJdcFp& fp) {
    fp.m_jdcQy = VehicleQualification(fp, VehicleQualification::kSecond).isMakerOn(date);
    return Status();
  };
  return report(inOrder(*this, checkBlueOrRed, checkOnlyRedHasOriginal, checkOriginalDate, noteMaker, texts(kTextRules),
                        checkBuyerIds, checkNoReducedLevy, checkForm, checkJdcJe, checkZeroRate, checkGoodsCode));
}

}  // namespace kwfp
