// The business information (ywxx) that the client exchanges with the tax authority.
#include "vehicle/motor/invoice.h"
#include "xml/fields.h"
#include "xml/writer.h"

namespace kwfp {
namespace {

using xml::inlineElement;

// The details of an original invoice, in runs that both directions share.
constexpr Field<CKwJdcFp> kBuyerDetails[] = {
    {"ghdw", &CKwJdcFp::m_ghdwmc},
    {"scqymc", &CKwJdcFp::m_scqymc},
    {"gfsbh", &CKwJdcFp::m_ghfsbh},
    {"sfzhm", &CKwJdcFp::m_sfzhm},
};

constexpr Field<CKwJdcFp> kSaleDetails[] = {
    {"dz", &CKwJdcFp::m_dz},     {"dh", &CKwJdcFp::m_dh},         {"khyh", &CKwJdcFp::m_khyh},
    {"zh", &CKwJdcFp::m_zh},     {"cpxh", &CKwJdcFp::m_cpxh},     {"cllx", &CKwJdcFp::m_cllx},
    {"hgzs", &CKwJdcFp::m_hgzh}, {"jkzmsh", &CKwJdcFp::m_jkzmsh}, {"cd", &CKwJdcFp::m_cd},
    {"sjdh", &CKwJdcFp::m_sjdh}, {"fdjhm", &CKwJdcFp::m_fdjhm},   {"cjhm", &CKwJdcFp::m_cjhm},
};

// Used for sending only. SetJDCHzFpxx reads the same four elements one by one, because three of
// them change their sign.
constexpr Field<CKwJdcFp> kAmountDetails[] = {
    {"cjfy", &CKwJdcFp::m_hjje},
    {"zzssl", &CKwJdcFp::m_zzssl},
    {"zzsse", &CKwJdcFp::m_zzsse},
    {"jshj", &CKwJdcFp::m_jshj},
};

constexpr Field<CKwJdcFp> kDrawerDetails[] = {
    {"kpr", &CKwJdcFp::m_kpr},
    {"dw", &CKwJdcFp::m_dw},
    {"xcrs", &CKwJdcFp::m_xcrs},
};

// At the end the directions part: "lslbz" and "yhzcbz" go out, "lslbs" and "yhzcbs" come in.
constexpr Field<CKwJdcFp> kLastDetailsOut[] = {
    {"fpztbz", &CKwJdcFp::m_fpzt},   {"swjgdm", &CKwJdcFp::m_swjgdm}, {"swjgmc", &CKwJdcFp::m_swjgmc},
    {"wspzhm", &CKwJdcFp::m_wspzhm}, {"lslbz", &CKwJdcFp::m_slbs},    {"ssflbm", &CKwJdcFp::m_spbm},
    {"qyzbm", &CKwJdcFp::m_zxbm},    {"yhzcbz", &CKwJdcFp::m_yhzcbs}, {"zzstsgl", &CKwJdcFp::m_zzstsgl},
    {"pybb", &CKwJdcFp::m_pybs},
};

// Leaves out fpztbz, swjgdm and swjgmc, so that the state and the tax office of the original do
// not replace those of this invoice.
constexpr Field<CKwJdcFp> kLastDetailsIn[] = {
    {"wspzhm", &CKwJdcFp::m_wspzhm}, {"lslbs", &CKwJdcFp::m_slbs},    {"ssflbm", &CKwJdcFp::m_spbm},
    {"qyzbm", &CKwJdcFp::m_zxbm},    {"yhzcbs", &CKwJdcFp::m_yhzcbs}, {"zzstsgl", &CKwJdcFp::m_zzstsgl},
    {"pybb", &CKwJdcFp::m_pybs},
};

// Elements come out in the order of the tables passed, and an empty member is passed to
// inlineElement like the others.
template <class... Tables>
std::string inlineFields(const CKwJdcFp& fp, const Tables&... tables) {
  std::string text;
  forEachField([&](const auto& field) { text += inlineElement(field.tag, fp.*field.member); }, tables...);
  return text;
}

// Turns 100.00 into -100.00. An amount that is empty or already has a minus is left alone, and so
// is one whose element is not found.
void readNegated(CMarkup& doc, MarkupText tag, std::string& amount) {
  if (xml::readField(doc, tag, amount) && !amount.empty() && !hasMinus(amount)) amount.insert(0, 1, '-');
}

}  // namespace

// Gives an empty text when m_jdcQy is set. The code and number of the original are passed on for a
// red invoice; otherwise both elements get an empty text.
std::string CKwJdcFp::getJdcYwxx() {
  if (m_jdcQy) return {};
  const bool red = m_sKplx == "1";
  return concat({"<ywxx>", inlineElement("clsbdhcjh", m_cjhm), inlineElement("wzhgzbh", m_hgzh),
                 inlineElement("fpztbz", m_sKplx), inlineElement("lzfpdm", red ? m_yfpdm : ""),
                 inlineElement("lzfphm", red ? m_yfphm : ""), "</ywxx>"});
}

// The pieces stand in the order of the elements in fpmx, and the tables are split where a fixed or
// separate element such as nsrsbh has to go in between.
std::string CKwJdcFp::GetYfpxxFpmx() {
  if (m_kplx != kRed) return {};
  return concat({"<fpmx>", inlineFields(*this, kBuyerDetails), "<xhdwmc></xhdwmc>", inlineElement("nsrsbh", m_nsrsbh),
                 inlineFields(*this, kSaleDetails, kAmountDetails), "<dkdwdm/><dkdwmc/>",
                 inlineFields(*this, kDrawerDetails, kLastDetailsOut), "</fpmx>"});
}

// Fills gaps only: a value that the invoice already has wins over the one passed in.
void CKwJdcFp::SetJDCxx(std::string jkzmsh, std::string fdjhm) {
  if (m_jkzmsh.empty()) m_jkzmsh = std::move(jkzmsh);
  if (m_fdjhm.empty()) m_fdjhm = std::move(fdjhm);
}

// Copies the details of an original invoice into this one, the counterpart of GetYfpxxFpmx. The
// result is 0 whatever the document holds.
ErrorCode CKwJdcFp::SetJDCHzFpxx(const std::string& details) {
  CMarkup doc;
  doc.ParseDocument(details);
  xml::descend(doc, "ywxx");
  xml::descend(doc, "fpmx");
  xml::readFields(doc, *this, kBuyerDetails);
  xml::readField(doc, "xhdwmc", m_xhdwmc);
  xml::readFields(doc, *this, kSaleDetails);
  // The red invoice carries the original's amounts as negatives, while the rate zzssl between them
  // keeps its sign.
  readNegated(doc, "cjfy", m_hjje);
  xml::readField(doc, "zzssl", m_zzssl);
  readNegated(doc, "zzsse", m_zzsse);
  readNegated(doc, "jshj", m_jshj);
  xml::readFields(doc, *this, kDrawerDetails, kLastDetailsIn);
  return 0;
}

}  // namespace kwfp
