// The sign text and the QR text.
#include "common/hex.h"
#include "common/text.h"
#include "vehicle/motor/fields.h"

namespace kwfp {

ErrorCode CKwJdcFp::getSignStr(std::string& out) {
  using namespace motor;
  beginSignText();
  out += concat({joinFields(*this, kSignedIdentity),
                 m_skpbh,
                 joinFields(*this, kBuyer, kVehicle),
                 m_cjhm,
                 formatDecimals(m_jshj, 2),
                 m_xhdwmc,
                 m_nsrsbh,
                 joinFields(*this, kSellerContact),
                 formatDecimals(m_zzssl, 2),
                 formatDecimals(m_zzsse, 2),
                 m_swjgmc,
                 decodePaddedField(m_swjgdm),
                 formatDecimals(m_hjje, 2),
                 m_wspzhm,
                 m_dw,
                 m_xcrs,
                 m_kpr,
                 m_yfpdm,
                 m_yfphm,
                 signedVoidFlag()});
  return 0;
}

ErrorCode CKwJdcFp::getEwmData(std::string& out) {
  out += qrText("03", m_hjje, m_jym) + '~';
  return 0;
}

}  // namespace kwfp
