// The facade's lifetime, and the operations that it hands on to its invoice.
#include "kwfp/facade.h"

#include <utility>

#include "core/registry.h"
#include "vat/classes.h"
#include "vehicle/motor/invoice.h"

using kwfp::CKwFp;
using kwfp::Error;
using kwfp::kRefused;

namespace {

CKwFp* hold(CKwFp* invoice) {
  if (invoice != nullptr) ++invoice->m_holders;
  return invoice;
}

void letGo(CKwFp* invoice) {
  if (invoice != nullptr && --invoice->m_holders == 0) delete invoice;
}

std::uint64_t readDocument(CKwFp* invoice, std::uint64_t (CKwFp::*read)(CMarkup&), CMarkup* doc) {
  if (invoice == nullptr) return kRefused;
  return doc != nullptr ? (invoice->*read)(*doc) : invoice->report(Error::BadInvoiceData);
}

std::uint64_t readRecord(CKwFp* invoice, std::uint64_t (CKwFp::*read)(const char*), const char* record) {
  if (invoice == nullptr) return kRefused;
  return record != nullptr ? (invoice->*read)(record) : invoice->report(Error::BadRecord);
}

}  // namespace

CKwFpDl::CKwFpDl() = default;

CKwFpDl::CKwFpDl(const char* typeCode) { init(typeCode); }

CKwFpDl::CKwFpDl(const CKwFpDl& other) : m_invoice(hold(other.m_invoice)) {}

CKwFpDl& CKwFpDl::operator=(const CKwFpDl& other) {
  if (this != &other) letGo(std::exchange(m_invoice, hold(other.m_invoice)));
  return *this;
}

CKwFpDl::~CKwFpDl() { letGo(m_invoice); }

// The invoice held is let go before the next is made, so that the two are never alive at once.
std::uint64_t CKwFpDl::init(const char* typeCode) {
  letGo(std::exchange(m_invoice, nullptr));
  m_invoice = hold(kwfp::createChild(typeCode));
  return m_invoice ? 0 : kRefused;
}

void CKwFpDl::DisPose() {
  if (m_invoice) m_invoice->DisPose();
}

void CKwFpDl::fixSkpErr9() {
  if (m_invoice) m_invoice->fixSkpErr9();
}

std::uint64_t CKwFpDl::parseXml(CMarkup* doc) { return readDocument(m_invoice, &CKwFp::parseXml, doc); }

std::uint64_t CKwFpDl::parseFpsjXml(CMarkup* doc) { return readDocument(m_invoice, &CKwFp::parseFpsjXml, doc); }

std::uint64_t CKwFpDl::parseSkpFp(const char* record) { return readRecord(m_invoice, &CKwFp::parseSkpFp, record); }

std::uint64_t CKwFpDl::parseSkpFpTjxx(const char* record) {
  return readRecord(m_invoice, &CKwFp::parseSkpFpTjxx, record);
}

std::uint64_t CKwFpDl::Check(std::string date) { return m_invoice ? m_invoice->Check(date) : kRefused; }

int CKwFpDl::getKplen() { return m_invoice ? m_invoice->getKplen() : 0; }

std::uint64_t CKwFpDl::getSkpFp(std::string& out) { return m_invoice ? m_invoice->getSkpFp(out) : kRefused; }

std::uint64_t CKwFpDl::getXml(std::string& out) { return m_invoice ? m_invoice->getXml(out) : kRefused; }

std::uint64_t CKwFpDl::getSignStr(std::string& out) { return m_invoice ? m_invoice->getSignStr(out) : kRefused; }

std::uint64_t CKwFpDl::getPrintXml(std::string& out, std::string& kind, int& seWidthCode, int& jeWidthCode) {
  return m_invoice ? m_invoice->getPrintXml(out, kind, seWidthCode, jeWidthCode) : kRefused;
}

std::uint64_t CKwFpDl::getPrintQdXml(std::string& out, std::uint64_t* pages) {
  return m_invoice ? m_invoice->getPrintQdXml(out, pages) : kRefused;
}

std::uint64_t CKwFpDl::getEwmData(std::string& out) { return m_invoice ? m_invoice->getEwmData(out) : kRefused; }

std::string& CKwFpDl::Generate_DZFP_EWM(std::string& image, int& length) {
  return m_invoice ? m_invoice->Generate_DZFP_EWM(image, length) : image;
}

std::uint64_t CKwFpDl::getYfpdmhm(char* code, char* number) {
  return m_invoice ? m_invoice->getYfpdmhm(code, number) : kRefused;
}

std::uint64_t CKwFpDl::checkHzfpxx(const char* originalRecord, int days) {
  return m_invoice ? m_invoice->checkHzfpxx(originalRecord, days) : kRefused;
}

std::uint64_t CKwFpDl::setHzfpBz() { return m_invoice ? m_invoice->setHzfpBz() : kRefused; }

std::string CKwFpDl::GetYfpxxywxx() { return m_invoice ? m_invoice->GetYfpxxywxx() : ""; }

std::uint64_t CKwFpDl::checkZffp(const std::string& amount, const std::string& reportDate) {
  return m_invoice ? m_invoice->checkZffp(amount, reportDate) : kRefused;
}

std::uint64_t CKwFpDl::getSkpZffp(std::string& out) { return m_invoice ? m_invoice->getSkpZffp(out) : kRefused; }

std::string CKwFpDl::GetJDCCheckywxx() { return m_invoice ? m_invoice->GetJDCCheckywxx() : ""; }

std::uint64_t CKwFpDl::SetJDCxx(std::string first, std::string second) {
  if (auto* motor = dynamic_cast<kwfp::CKwJdcFp*>(m_invoice)) {
    motor->SetJDCxx(std::move(first), std::move(second));
    return 0;
  }
  auto* special = dynamic_cast<kwfp::CKwZzsZy*>(m_invoice);
  return special ? special->SetJDCxx(first) : kRefused;
}

std::uint64_t CKwFpDl::SetJDCHzFpxx(std::string xml) {
  auto* motor = dynamic_cast<kwfp::CKwJdcFp*>(m_invoice);
  return motor ? motor->SetJDCHzFpxx(xml) : kRefused;
}

std::string CKwFpDl::GetTspz() const {
  const auto* vat = dynamic_cast<const kwfp::CKwZzs*>(m_invoice);
  return vat ? vat->m_tspz : "";
}
