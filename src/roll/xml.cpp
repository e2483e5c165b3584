/*
 * Reads a roll invoice from the client's input or from stored data, and writes the result. The
 * field tables are shared between the three, which keeps the names of the elements alike.
 */
#include "core/goods/fields.h"
#include "core/result_xml.h"
#include "roll/invoice.h"
#include "xml/fields.h"

namespace kwfp {
namespace {

using xml::readField;
using xml::readFields;

// Read from stored data and written to results, but not read from input, where `parseXml` leaves
// them out.
constexpr Field<GoodsLine> kWithTaxFields[] = {{"hsdj", &GoodsLine::hsdj}, {"hsje", &GoodsLine::hsje}};

}  // namespace

// A roll may carry no goods list, but one that is given is read, so that the check can refuse it.
ErrorCode CKwJsPtfp::parseXml(CMarkup& doc) {
  const auto readFeeLine = [&](GoodsLine& line) {
    readFields(doc, line, kLineGoodsFields, kLineTaxFields, kGoodsCodeFields<GoodsLine>);
    // Depends on `zzstsgl` and `sl`, so it must follow the reading of the fields.
    line.lineClass = claimsReducedLevy(line.zzstsgl, line.sl) ? GoodsLine::kReducedLevy : GoodsLine::kOrdinary;
  };
  const auto readListLine = [&](GoodsLine& line) { readFields(doc, line, kLineGoodsFields, kLineTaxFields); };

  readInputHeading(doc);
  // When the fee lines fail, the list is not read at all.
  if (!xml::readLines(doc, "fyxm", m_fyxmCount, m_fyxm, readFeeLine) ||
      !xml::readLines(doc, "qdxm", m_qdxmCount, m_qdxm, readListLine)) {
    return report(Error::BadLineCount);
  }
  readInputClosing(doc);
  readField(doc, "tzdbh", m_tzdbh);
  readOriginal(doc);
  readField(doc, "qmcs", m_qmcs);
  return 0;
}

ErrorCode CKwJsPtfp::parseFpsjXml(CMarkup& doc) {
  const auto readFeeLine = [&](GoodsLine& line) {
    line.lineClass = GoodsLine::kOrdinary;
    readFields(doc, line, kLineGoodsFields, kLineTaxFields, kWithTaxFields, kGoodsCodeFields<GoodsLine>);
  };
  readStoredHeading(doc);
  if (!xml::readLines(doc, "fyxm", m_fyxmCount, m_fyxm, readFeeLine)) return report(Error::BadLineCount);
  return report(readStoredClosing(doc));
}

ErrorCode CKwJsPtfp::getXml(std::string& out) {
  if (m_xmlFpXh == -1) return report(Error::SerialNumberUnset);
  // Takes out the zeros that `checkBuyer` put in for a missing id, so the result shows it as
  // empty. The invoice itself is changed.
  if (isZeroAmount(m_ghdwsbh)) m_ghdwsbh.clear();

  ResultXml xml(*this);
  xml.element("tspz", m_tspz);
  xml.fields(*this, kDiskFields, kPartyFields);
  xml.lines("fyxm", m_fyxmCount, m_fyxm, kLineGoodsFields, kLineTaxFields, kWithTaxFields, kGoodsCodeFields<GoodsLine>);
  xml.lines("qdxm", m_qdxmCount, m_qdxm, kLineGoodsFields, kLineTaxFields, kWithTaxFields);
  xml.fields(*this, kTotalFields, kClosingFields);
  xml.element("kpjh", m_kpjh);
  xml.fields(*this, kOriginalFields, kVoidFields, kSignatureFields);
  return xml.finish(out);
}

}  // namespace kwfp
