/*
 * Reads a freight invoice from the client's XML and writes the result XML. Both directions use the
 * same field tables, cut into runs so that single elements and the fee lines can stand between
 * them. A field added to one of these tables therefore appears in the input and in the output. The
 * disk, void and signature fields go out but are not read from the input.
 */
#include "core/result_xml.h"
#include "vehicle/freight/invoice.h"
#include "xml/fields.h"

namespace kwfp {
namespace {

using xml::readField;
using xml::readFields;

constexpr Field<CKwHyZzsFp> kParties[] = {
    {"cyrsbh", &CKwHyZzsFp::m_cyrsbh}, {"cyrmc", &CKwHyZzsFp::m_cyrmc},   {"spfsbh", &CKwHyZzsFp::m_spfsbh},
    {"spfmc", &CKwHyZzsFp::m_spfmc},   {"shrsbh", &CKwHyZzsFp::m_shrsbh}, {"shrmc", &CKwHyZzsFp::m_shrmc},
    {"fhrsbh", &CKwHyZzsFp::m_fhrsbh}, {"fhrmc", &CKwHyZzsFp::m_fhrmc},   {"qyd", &CKwHyZzsFp::m_qyd},
    {"bmbbbh", &CKwHyZzsFp::m_bmbbbh},
};

// Lacks the goods-code fields, which parseXml and getXml add from a shared table.
constexpr Field<HyFyxm> kFee[] = {
    {"xmmc", &HyFyxm::xmmc},
    {"bhsje", &HyFyxm::bhsje},
    {"hsbz", &HyFyxm::hsbz},
    {"sjje", &HyFyxm::sjje},
};

constexpr Field<CKwHyZzsFp> kCargoAndAmount[] = {{"yshwxx", &CKwHyZzsFp::m_yshwxx}, {"hjje", &CKwHyZzsFp::m_hjje}};

constexpr Field<CKwHyZzsFp> kTotalsAndVehicle[] = {
    {"se", &CKwHyZzsFp::m_se},     {"jshj", &CKwHyZzsFp::m_jshj}, {"czch", &CKwHyZzsFp::m_czch},
    {"ccdw", &CKwHyZzsFp::m_ccdw}, {"bz", &CKwHyZzsFp::m_bz},
};

constexpr Field<CKwHyZzsFp> kPeopleAndNotice[] = {
    {"skr", &CKwHyZzsFp::m_skr},
    {"fhr", &CKwHyZzsFp::m_fhr},
    {"kpr", &CKwHyZzsFp::m_kpr},
    {"tzdbh", &CKwHyZzsFp::m_tzdbh},
};

}  // namespace

ErrorCode CKwHyZzsFp::parseXml(CMarkup& doc) {
  beginInput();
  readField(doc, "kplx", m_sKplx);
  readFields(doc, *this, kParties);
  const auto readFee = [&](HyFyxm& fee) { readFields(doc, fee, kFee, kGoodsCodeFields<HyFyxm>); };
  // A bad count ends the reading here, with the amounts and whatever follows the fees still
  // unread.
  if (!xml::readLines(doc, "fyxm", m_fyxmCount, m_fyxm, readFee)) return report(Error::BadLineCount);
  readFields(doc, *this, kCargoAndAmount);
  // The rate is in no table because getXml passes it through formatSlv instead of writing it as
  // stored.
  readField(doc, "sl", m_sl);
  readFields(doc, *this, kTotalsAndVehicle, kPeopleAndNotice, kOriginalFields);
  readField(doc, "qmcs", m_qmcs);
  return 0;
}

ErrorCode CKwHyZzsFp::getXml(std::string& out) {
  ResultXml xml(*this);
  xml.fields(*this, kDiskFields, kParties);
  xml.lines("fyxm", m_fyxmCount, m_fyxm, kFee, kGoodsCodeFields<HyFyxm>);
  xml.fields(*this, kCargoAndAmount);
  xml.element("sl", formatSlv(m_sl));
  xml.fields(*this, kTotalsAndVehicle);
  xml.element("swjgdm", decodePaddedField(m_swjgdm));
  xml.element("swjgmc", m_swjgmc);
  xml.fields(*this, kPeopleAndNotice, kOriginalFields, kVoidFields, kSignatureFields);
  return xml.finish(out);
}

}  // namespace kwfp
