// The sign text and the QR text.
#include "common/text.h"
#include "vehicle/used_car/fields.h"

namespace kwfp {

ErrorCode CKwEsJdcFp::getSignStr(std::string& out) {
  using namespace used_car;
  beginSignText();
  out += concat({joinFields(*this, kSignedIdentity), m_skpbh,
                 joinFields(*this, kBuyer, kSellerAndPlate, kFrameNumber, kModelAndIssuers), formatDecimals(m_hjje, 2),
                 joinFields(*this, kDrawerAndRemark, kOriginalFields), signedVoidFlag()});
  return 0;
}

// The short tax-control code takes the place of a check code.
ErrorCode CKwEsJdcFp::getEwmData(std::string& out) {
  out += qrText("15", m_hjje, m_skm) + '~';
  return 0;
}

}  // namespace kwfp
