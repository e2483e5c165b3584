/*
 * Fills a VAT invoice from the client's XML or from stored XML, and writes the invoice out as the
 * result XML. Fee lines from the client are also classified, which needs the value of hsslbs to be
 * set before they are read; stored lines are taken as ordinary. The writer sends the members out
 * through field tables in a fixed order and adds some elements only for certain settings or one
 * invoice type.
 */
#include "core/goods/fields.h"
#include "core/result_xml.h"
#include "vat/invoice.h"
#include "xml/fields.h"

namespace kwfp {
namespace {

using xml::readField;
using xml::readFields;

constexpr Field<CKwFp> kPlatformFields[] = {{"ptlx", &CKwFp::m_ptlx}, {"ptxh", &CKwFp::m_ptxh}, {"tqm", &CKwFp::m_tqm}};

void readLine(CMarkup& doc, GoodsLine& line) {
  line.lineClass = GoodsLine::kOrdinary;
  readFields(doc, line, kLineGoodsFields, kLineTaxFields, kGoodsCodeFields<GoodsLine>);
}

// The mark is set here but never cleared, so a line that already carries it keeps it whatever its
// code.
void noteUntaxedCode(GoodsLine& line) { line.spbm6 = line.spbm6 || line.spbm.starts_with('6'); }

// Outside the reduced levy mode, a line at the reduced levy rate is singled out when it names no
// policy and its yhzcbs is "0"; with an empty yhzcbs it stays ordinary.
GoodsLine::LineClass classOf(const GoodsLine& line, int rateMode) {
  if (rateMode == kReducedLevy) {
    return claimsReducedLevy(line.zzstsgl, line.sl) ? GoodsLine::kReducedLevy : GoodsLine::kOtherUnderReducedLevy;
  }
  const bool withoutPolicy = line.zzstsgl.empty() && line.yhzcbs == "0";
  return line.sl == kReducedLevyRate && withoutPolicy ? GoodsLine::kReducedRateWithoutPolicy : GoodsLine::kOrdinary;
}

}  // namespace

void CKwZzs::readFeeLine(CMarkup& doc, GoodsLine& line) {
  readFields(doc, line, kLineGoodsFields);
  // In deduction mode m_kcje ends up with the kcje of the last line that has one.
  if (m_hsslbsValue == kDeduction && readField(doc, "kcje", line.kcje)) m_kcje = line.kcje;
  readFields(doc, line, kLineTaxFields, kGoodsCodeFields<GoodsLine>);
  noteUntaxedCode(line);
  // classOf looks at the rate and policy fields read above, so it has to come after them.
  line.lineClass = classOf(line, m_hsslbsValue);
  ++m_fyxmRead;
}

ErrorCode CKwZzs::parseXml(CMarkup& doc) {
  readInputHeading(doc);
  if (m_chkHsslbs) {
    readField(doc, "hsslbs", m_hsslbs);
    m_hsslbsValue = toInt(m_hsslbs);
  }
  const auto readListLine = [&](GoodsLine& line) {
    readLine(doc, line);
    noteUntaxedCode(line);
  };
  if (!xml::readLines(doc, "fyxm", m_fyxmCount, m_fyxm, [&](GoodsLine& line) { readFeeLine(doc, line); }) ||
      !xml::readLines(doc, "qdxm", m_qdxmCount, m_qdxm, readListLine)) {
    return report(Error::BadLineCount);
  }
  readInputClosing(doc);
  // With kplx "0" a tzdbh in the input is ignored and an earlier value is dropped.
  if (m_sKplx == "0") {
    m_tzdbh.clear();
  } else {
    readField(doc, "tzdbh", m_tzdbh);
  }
  readOriginal(doc);
  readField(doc, "qmcs", m_qmcs);
  readField(doc, "xtwplb", m_xtwplb);
  return 0;
}

ErrorCode CKwZzs::parseFpsjXml(CMarkup& doc) {
  readStoredHeading(doc);
  readField(doc, "hsslbs", m_hsslbs);
  const auto readStoredLine = [&](GoodsLine& line) { readLine(doc, line); };
  if (!xml::readLines(doc, "fyxm", m_fyxmCount, m_fyxm, readStoredLine) ||
      !xml::readLines(doc, "qdxm", m_qdxmCount, m_qdxm, readStoredLine)) {
    return report(Error::BadLineCount);
  }
  return report(readStoredClosing(doc));
}

ErrorCode CKwZzs::getXml(std::string& out) {
  if (m_xmlFpXh == -1) return report(Error::SerialNumberUnset);
  // The trimmed codes are stored back, so the invoice keeps them after the call.
  m_fpdm = trimFpdm10(m_fplxdm, m_fpdm);
  m_yfpdm = trimFpdm10(m_fplxdm, m_yfpdm);

  ResultXml xml(*this, kPlatformFields);
  xml.element("tspz", m_tspz);
  xml.fields(*this, kDiskFields);
  if (GetFplxDm() == type::kVatElectronic) {
    std::string image;
    int length = 0;
    // The call also sets length, so ewm has to be produced before ewmLen.
    xml.element("ewm", Generate_DZFP_EWM(image, length));
    xml.element("ewmLen", length);
  }
  if (m_calcJym) xml.element("jym", m_jym);
  xml.fields(*this, kPartyFields);
  if (m_chkHsslbs) xml.element("hsslbs", m_hsslbs);
  xml.lines("fyxm", m_fyxmCount, m_fyxm, kLineGoodsFields, kLineTaxFields, kGoodsCodeFields<GoodsLine>);
  xml.lines("qdxm", m_qdxmCount, m_qdxm, kLineGoodsFields, kLineTaxFields, kGoodsCodeFields<GoodsLine>);
  xml.fields(*this, kTotalFields, kClosingFields);
  xml.element("kpjh", m_kpjh);
  if (m_needTzdbh) xml.element("tzdbh", m_tzdbh);
  xml.fields(*this, kOriginalFields, kVoidFields, kSignatureFields);
  return xml.finish(out);
}

}  // namespace kwfp
