#include "core/result_xml.h"
#include "vehicle/used_car/fields.h"
#include "xml/fields.h"

namespace kwfp {
namespace {

using namespace used_car;

constexpr Field<CKwEsJdcFp> kInputStart[] = {{"nsrsbh", &CKwEsJdcFp::m_nsrsbh}, {"kplx", &CKwEsJdcFp::m_sKplx}};
constexpr Field<CKwEsJdcFp> kAmounts[] = {{"cjhj", &CKwEsJdcFp::m_hjje}, {"hjse", &CKwEsJdcFp::m_esjdcHjse}};
constexpr Field<CKwEsJdcFp> kOwnVoidFields[] = {{"zfrq", &CKwEsJdcFp::m_esjdcZfrq}, {"zfr", &CKwEsJdcFp::m_esjdcZfr}};

}  // namespace

ErrorCode CKwEsJdcFp::parseXml(CMarkup& doc) {
  beginInput();
  // The disk's own fields, and the void date and person of its answer, belong to the invoice that it answered for, not
  // to the next one.
  forEachField([this](const auto& field) { (this->*field.member).clear(); }, kDiskOnly, kOwnVoidFields);
  xml::readFields(doc, *this, kInputStart, kBuyer, kIssuerType, kSellerAndPlate, kFrameNumber, kModelAndIssuers,
                  kAmounts, kDrawerAndRemark, kReceipt, kSaleCodeFields, kOriginalFields);
  xml::readField(doc, "qmcs", m_qmcs);
  return 0;
}

ErrorCode CKwEsJdcFp::getXml(std::string& out) {
  ResultXml xml(*this);
  xml.fields(*this, kDiskFields, kBuyer, kIssuerType, kSellerAndPlate, kFrameNumber, kModelAndIssuers, kAmounts,
             kDrawerAndRemark, kReceipt, kDiskOnly, kSaleCodeFields, kOriginalFields, kOwnVoidFields, kSignatureFields);
  return xml.finish(out);
}

}  // namespace kwfp
