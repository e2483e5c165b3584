/*
 * Sets what tells the classes of VAT invoice apart; the shared code in `CKwZzs` then acts on these
 * members.
 */
#include "vat/classes.h"

namespace kwfp {

CKwZzsZy::CKwZzsZy() : CKwZzs(typeCode) {
  m_ewmKind = "01";
  m_normTspz = false;
  m_calcJym = false;
  m_needTzdbh = true;
  m_pfnGetJdcYwxx = static_cast<YwxxProducer>(&CKwZzsZy::getJdcYwxx);
}

CKwZzsPt::CKwZzsPt() : CKwZzs(typeCode) { m_ewmKind = "04"; }

ElectronicInvoice::ElectronicInvoice(std::string_view typeCode) : CKwZzs(typeCode) {
  m_maxFyxm = 100;
  m_qdAllowed = false;
}

// Goes by fee lines, as there is no goods list: 50 lines give 80000 and 51 give 160000.
int ElectronicInvoice::usualKplen() const {
  if (m_fyxmCount <= 50) return 80000;
  return m_fyxmCount <= m_maxFyxm ? 160000 : 14612;
}

CKwZzsDz::CKwZzsDz() : ElectronicInvoice(typeCode) { m_ewmKind = "10"; }

CKwZzsDzZy::CKwZzsDzZy() : ElectronicInvoice(typeCode) {
  m_ewmKind = "20";
  m_needTzdbh = true;
}

}  // namespace kwfp
