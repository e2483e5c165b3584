/*
 * Joins the invoice's fields into the text to be signed and appends it to `out`. The order and the
 * number of decimals are part of what is signed, so changing either changes the signature.
 */
#include "common/text.h"
#include "core/fields.h"
#include "roll/invoice.h"

namespace kwfp {

ErrorCode CKwJsPtfp::getSignStr(std::string& out) {
  beginSignText();
  std::string text = concat({joinFields(*this, kSignedIdentity), m_skpbh, m_ghdwmc, m_ghdwsbh});
  text += concat({formatDecimals(m_hjje, 2), formatDecimals(m_hjse, 2), formatDecimals(m_jshj, 2)});
  text += concat({m_xhdwmc, m_xhdwsbh, m_skr, m_bz, m_yfpdm, m_yfphm, signedVoidFlag()});
  int number = 0;
  for (const GoodsLine& line : countedLines(m_fyxm, m_fyxmCount)) {
    // Lines count from 1.
    text += concat({std::to_string(++number), line.spmc, roundDecimals(line.spsl, 8), roundDecimals(line.hsdj, 8),
                    formatDecimals(line.hsje, 2)});
  }
  out += text;
  return 0;
}

}  // namespace kwfp
