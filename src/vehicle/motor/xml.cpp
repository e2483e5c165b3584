#include "core/result_xml.h"
#include "vehicle/motor/fields.h"
#include "xml/fields.h"

namespace kwfp {
namespace {

using namespace motor;

constexpr Field<CKwJdcFp> kInputStart[] = {{"nsrsbh", &CKwJdcFp::m_nsrsbh}, {"kplx", &CKwJdcFp::m_sKplx}};
constexpr Field<CKwJdcFp> kMaker[] = {{"scqymc", &CKwJdcFp::m_scqymc}};
constexpr Field<CKwJdcFp> kFrameAndTotal[] = {{"cjhm", &CKwJdcFp::m_cjhm}, {"jshj", &CKwJdcFp::m_jshj}};
constexpr Field<CKwJdcFp> kSeller[] = {{"xhdwmc", &CKwJdcFp::m_xhdwmc}, {"nsrsbh", &CKwJdcFp::m_nsrsbh}};
constexpr Field<CKwJdcFp> kTax[] = {{"zzssl", &CKwJdcFp::m_zzssl}, {"zzsse", &CKwJdcFp::m_zzsse}};
constexpr Field<CKwJdcFp> kPriceAndReceipt[] = {{"bhsj", &CKwJdcFp::m_hjje}, {"wspzhm", &CKwJdcFp::m_wspzhm}};
constexpr Field<CKwJdcFp> kInputEnd[] = {
    {"ykprq", &CKwJdcFp::m_ykprq},
    {"qmcs", &CKwJdcFp::m_qmcs},
    {"pybs", &CKwJdcFp::m_pybs},
};

}  // namespace

ErrorCode CKwJdcFp::parseXml(CMarkup& doc) {
  beginInput();
  xml::readFields(doc, *this, kInputStart, kBuyer, kMaker, kVehicle, kFrameAndTotal, kSellerContact, kTax,
                  kPriceAndReceipt, kCapacity, kSaleCodeFields, kRemarkAndDrawer, kOriginalFields, kInputEnd);
  return 0;
}

ErrorCode CKwJdcFp::getXml(std::string& out) {
  ResultXml xml(*this);
  xml.fields(*this, kDiskFields, kBuyer, kMaker, kVehicle, kFrameAndTotal, kSeller, kSellerContact, kTax);
  xml.element("swjgdm", decodePaddedField(m_swjgdm));
  xml.element("swjgmc", m_swjgmc);
  xml.fields(*this, kPriceAndReceipt, kCapacity, kSaleCodeFields, kRemarkAndDrawer, kOriginalFields, kVoidFields,
             kSignatureFields);
  xml.element("pybs", m_pybs);
  return xml.finish(out);
}

}  // namespace kwfp
