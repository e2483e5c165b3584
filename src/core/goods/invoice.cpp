#include "core/goods/invoice.h"

#include "common/text.h"
#include "core/goods/fields.h"
#include "xml/fields.h"

namespace kwfp {
namespace {

using xml::readField;
using xml::readFields;

constexpr Field<GoodsInvoice> kInputTotalFields[] = {
    {"zhsl", &GoodsInvoice::m_zhsl},
    {"hjje", &GoodsInvoice::m_hjjeInput},
    {"hjse", &GoodsInvoice::m_hjseInput},
    {"jshj", &GoodsInvoice::m_jshjInput},
};

constexpr Field<GoodsInvoice> kIssueFields[] = {
    {"fpdm", &GoodsInvoice::m_fpdm}, {"fphm", &GoodsInvoice::m_fphm},     {"fpzt", &GoodsInvoice::m_fpzt},
    {"scbz", &GoodsInvoice::m_scbz}, {"kprq", &GoodsInvoice::m_kprq},     {"kpsj", &GoodsInvoice::m_kpsj},
    {"tspz", &GoodsInvoice::m_tspz}, {"skpbh", &GoodsInvoice::m_skpbh},   {"skm", &GoodsInvoice::m_skm},
    {"jym", &GoodsInvoice::m_jym},   {"swjgdm", &GoodsInvoice::m_swjgdm}, {"swjgmc", &GoodsInvoice::m_swjgmc},
};

}  // namespace

GoodsInvoice::GoodsInvoice(std::string_view typeCode) : CKwFp(typeCode) { m_errMsg = messageOf(Error::None); }

void GoodsInvoice::DisPose() {
  CKwFp::DisPose();
  m_fyxm.clear();
  m_qdxm.clear();
  m_qtxm.clear();
  m_fyxmCount = m_qdxmCount = m_qtxmCount = 0;
}

void GoodsInvoice::readInputHeading(CMarkup& doc) {
  beginInput();
  readField(doc, "kplx", m_sKplx);
  m_kplx = toInt(m_sKplx);
  readField(doc, "tspz", m_tspz);
  noteSpecialKind();
  readParties(doc);
}

void GoodsInvoice::readInputClosing(CMarkup& doc) { readFields(doc, *this, kInputTotalFields, kClosingFields); }

void GoodsInvoice::readStoredHeading(CMarkup& doc) {
  xml::descend(doc, "fpsj");
  readFields(doc, *this, kIssueFields);
  m_fpdm = padFpdm12(GetFplxDm(), m_fpdm);
  m_sKplx = m_fpzt;
  m_kplx = toInt(m_fpzt);
  readParties(doc);
}

Status GoodsInvoice::readStoredClosing(CMarkup& doc) {
  const auto readItem = [&](QtxmItem& item) { readFields(doc, item, kOtherItemFields); };
  if (!xml::readLines(doc, "qtxm", m_qtxmCount, m_qtxm, readItem)) return Error::BadOtherItemCount;
  readFields(doc, *this, kTotalFields, kClosingFields);
  readField(doc, "kpjh", m_kpjh);
  readOriginal(doc);
  readFields(doc, *this, kVoidFields, kSignatureFields);
  return {};
}

void GoodsInvoice::readOriginal(CMarkup& doc) {
  if (readField(doc, "yfpdm", m_yfpdm)) m_yfpdm = padFpdm12(GetFplxDm(), m_yfpdm);
  readField(doc, "yfphm", m_yfphm);
}

void GoodsInvoice::readParties(CMarkup& doc) {
  readFields(doc, *this, kPartyFields);
  m_nsrsbhCopy = m_xhdwsbh;
}

}  // namespace kwfp
