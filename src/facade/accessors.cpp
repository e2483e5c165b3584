// The facade's access to single fields of its invoice.
#include "common/date.h"
#include "core/invoice.h"
#include "kwfp/facade.h"

using kwfp::CKwFp;

namespace {

// What an empty facade hands out by reference. The client may write to it, so each thread has its own, emptied at
// every use. It is never destroyed, because MinGW runs a thread's destructors after freeing their storage.
std::string& noText() {
  thread_local union Holder {
    Holder() : text() {}
    ~Holder() {}
    std::string text;
  } holder;
  std::string().swap(holder.text);
  return holder.text;
}

std::string& textOf(CKwFp* invoice, std::string CKwFp::*member) { return invoice ? invoice->*member : noText(); }

template <class T, class Value>
void set(CKwFp* invoice, T CKwFp::*member, Value&& value) {
  if (invoice != nullptr) invoice->*member = std::forward<Value>(value);
}

// Takes the text up to its first zero byte, and a null pointer as an empty text.
void setText(CKwFp* invoice, std::string CKwFp::*member, MarkupText text) { set(invoice, member, text.c_str()); }

}  // namespace

std::uint64_t CKwFpDl::GetErrCode() const { return m_invoice ? m_invoice->m_errCode : kwfp::kRefused; }
const std::string& CKwFpDl::GetErrMsg() const { return textOf(m_invoice, &CKwFp::m_errMsg); }
const std::string& CKwFpDl::GetFplxDm() const { return m_invoice ? m_invoice->GetFplxDm() : noText(); }
const std::string& CKwFpDl::getKprq() const { return textOf(m_invoice, &CKwFp::m_kprq); }
std::string& CKwFpDl::getFpdm() { return textOf(m_invoice, &CKwFp::m_fpdm); }
std::string& CKwFpDl::getFphm() { return textOf(m_invoice, &CKwFp::m_fphm); }
std::string& CKwFpDl::getsKplx() { return textOf(m_invoice, &CKwFp::m_sKplx); }
std::string& CKwFpDl::getHjje() { return textOf(m_invoice, &CKwFp::m_hjje); }
std::string& CKwFpDl::getSkpbh() { return textOf(m_invoice, &CKwFp::m_skpbh); }
std::string& CKwFpDl::getsKm() { return textOf(m_invoice, &CKwFp::m_skm); }
std::string& CKwFpDl::getJym() { return textOf(m_invoice, &CKwFp::m_jym); }
std::string& CKwFpDl::getQmz() { return textOf(m_invoice, &CKwFp::m_qmz); }
std::string& CKwFpDl::getNsrsbh() { return m_invoice ? m_invoice->getNsrsbh() : noText(); }
std::string& CKwFpDl::GetBlxx(const std::string& mode) { return m_invoice ? m_invoice->GetBlxx(mode) : noText(); }
std::string CKwFpDl::GetTQM() const { return textOf(m_invoice, &CKwFp::m_tqm); }
unsigned long CKwFpDl::getSkpFpLen() const { return m_invoice ? m_invoice->m_skpFpLen : 0; }
int CKwFpDl::getKplx() const { return m_invoice ? m_invoice->m_kplx : 0; }
int CKwFpDl::GetSCBZ() const { return m_invoice ? m_invoice->m_skpScbz : 0; }
bool CKwFpDl::isCpy() const { return m_invoice && m_invoice->m_isCpy; }

void CKwFpDl::GetSykc(std::vector<KcBmSl>& quantities) const {
  quantities = m_invoice ? m_invoice->m_sykc : std::vector<KcBmSl>();
}

void CKwFpDl::GetSltj(std::list<ST_SLTJ>* rows) const {
  if (rows != nullptr) *rows = m_invoice ? m_invoice->m_sltj : std::list<ST_SLTJ>();
}

void CKwFpDl::setSkph(const std::string& number) { setText(m_invoice, &CKwFp::m_skpbh, number); }
void CKwFpDl::setQmcs(const std::string& parameter) { setText(m_invoice, &CKwFp::m_qmcs, parameter); }
void CKwFpDl::setSkm(const std::string& code) { setText(m_invoice, &CKwFp::m_skm, code); }
void CKwFpDl::setFpQm(const char* signature) { setText(m_invoice, &CKwFp::m_qmz, signature); }
void CKwFpDl::setsKplx(const char* kind) { setText(m_invoice, &CKwFp::m_sKplx, kind); }
void CKwFpDl::SetZffs(const std::string& method) { setText(m_invoice, &CKwFp::m_zffs, method); }
void CKwFpDl::setNewCosZfxx(const std::string& reported) { setText(m_invoice, &CKwFp::m_newCosZfxx, reported); }
void CKwFpDl::setKpjh(const std::string& number) { set(m_invoice, &CKwFp::m_kpjh, number); }
void CKwFpDl::SetXmlFpXh(int number) { set(m_invoice, &CKwFp::m_xmlFpXh, number); }
void CKwFpDl::SetFppy(int form) { set(m_invoice, &CKwFp::m_fppy, form); }
void CKwFpDl::SetHdsl(bool allowed) { set(m_invoice, &CKwFp::m_hdsl, allowed); }
void CKwFpDl::Setwyqh(bool allowed) { set(m_invoice, &CKwFp::m_wyqh, allowed); }
void CKwFpDl::Setdxqy(bool allowed) { set(m_invoice, &CKwFp::m_dxqy, allowed); }
void CKwFpDl::SetIsFpdy() { set(m_invoice, &CKwFp::m_isFpdy, true); }
void CKwFpDl::SetNewCos() { set(m_invoice, &CKwFp::m_newCos, true); }
void CKwFpDl::SetFpsjxrFlag() { set(m_invoice, &CKwFp::m_fpsjxrFlag, true); }

void CKwFpDl::setKprq(const std::string& date, const std::string& time) {
  setText(m_invoice, &CKwFp::m_kprq, date);
  setText(m_invoice, &CKwFp::m_kpsj, time);
  set(m_invoice, &CKwFp::m_ssyf, kwfp::monthOf(getKprq()));
}

void CKwFpDl::setSwjg(const std::string& code, const std::string& name) {
  setText(m_invoice, &CKwFp::m_swjgdm, code);
  setText(m_invoice, &CKwFp::m_swjgmc, name);
}

void CKwFpDl::setZfxx(const std::string& date, const std::string& person) {
  setText(m_invoice, &CKwFp::m_zfrq, date);
  setText(m_invoice, &CKwFp::m_zfr, person);
}

void CKwFpDl::setFpdmhm(const char* code, const char* number) {
  setText(m_invoice, &CKwFp::m_fpdm, code);
  setText(m_invoice, &CKwFp::m_fphm, number);
}

void CKwFpDl::setFpdmhmLen(int codeLength, int numberLength) {
  set(m_invoice, &CKwFp::m_fpdmLen, codeLength);
  set(m_invoice, &CKwFp::m_fphmLen, numberLength);
}

void CKwFpDl::SetPTXX(std::string type, std::string model) {
  set(m_invoice, &CKwFp::m_ptlx, std::move(type));
  set(m_invoice, &CKwFp::m_ptxh, std::move(model));
}

void CKwFpDl::setNsrmc(const std::string& name) {
  if (m_invoice) m_invoice->setNsrmc(name);
}

void CKwFpDl::setSzSm(const char* record) {
  if (m_invoice) m_invoice->setSzSm(MarkupText(record).c_str());
}

void CKwFpDl::SetLxkzxx(std::string value, int index) {
  if (m_invoice) m_invoice->SetLxkzxx(std::move(value), index);
}

void CKwFpDl::SetSpbmxx(int count, const char* indexes) {
  if (m_invoice) m_invoice->SetSpbmxx(count, MarkupText(indexes).c_str());
}

void CKwFpDl::ClearSpbmxx() { SetSpbmxx(0, ""); }
