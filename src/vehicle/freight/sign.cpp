// The sign text and the QR text.
#include "common/hex.h"
#include "common/text.h"
#include "core/fields.h"
#include "vehicle/freight/invoice.h"

namespace kwfp {

// Appends to out. The texts are joined without separators, so their order alone fixes what is
// signed, and moving a field changes the sign text of the same invoice.
ErrorCode CKwHyZzsFp::getSignStr(std::string& out) {
  beginSignText();
  std::string text = joinFields(*this, kSignedIdentity);
  text += concat({m_cyrmc, m_cyrsbh, m_spfmc, m_spfsbh, m_shrmc, m_shrsbh, m_fhrmc, m_fhrsbh, m_qyd});
  // The rate too goes in with two decimals, like the amounts.
  for (const std::string* figure : {&m_hjje, &m_sl, &m_se, &m_jshj}) text += formatDecimals(*figure, 2);
  text += concat({m_skpbh, m_czch, m_ccdw, m_swjgmc, decodePaddedField(m_swjgdm), m_skr, m_fhr, m_kpr});
  text += concat({m_bz, m_yshwxx, m_tzdbh, m_yfpdm, m_yfphm, signedVoidFlag()});
  int number = 0;
  for (const HyFyxm& fee : countedLines(m_fyxm, m_fyxmCount)) {
    // Fees are numbered from 1.
    text += concat({std::to_string(++number), fee.xmmc, formatDecimals(fee.bhsje, 2)});
  }
  out += text;
  return 0;
}

ErrorCode CKwHyZzsFp::getEwmData(std::string& out) {
  out += qrText("02", m_jshj, m_jym) + '~';
  return 0;
}

}  // namespace kwfp
