/*
 * Holds what the classes of VAT invoice share: resetting, the note on a red invoice, tests of the
 * type code and the usual record size.
 */
#include "vat/invoice.h"

#include "common/text.h"

namespace kwfp {

void CKwZzs::DisPose() {
  GoodsInvoice::DisPose();
  m_fyxmRead = 0;
}

ErrorCode CKwZzs::setHzfpBz() { return putBeforeRemark(m_needTzdbh ? noticeNote() : originalNote(), m_bz); }

bool CKwZzs::isSpecialInvoice() const { return isOneOf(GetFplxDm(), {type::kVatSpecial, type::kVatElectronicSpecial}); }

bool CKwZzs::isElectronic() const { return isOneOf(GetFplxDm(), {type::kVatElectronic, type::kVatElectronicSpecial}); }

int CKwZzs::usualKplen() const {
  struct Step {
    int listLines;
    int size;
  };
  constexpr Step kSteps[] = {{0, 8192},     {50, 20000},   {100, 40000},  {200, 80000},
                             {400, 163840}, {800, 320000}, {1600, 640000}};
  // The steps must rise, as the first that is large enough wins: 60 list lines pass over 50 and
  // get 40000.
  for (const Step& step : kSteps) {
    if (m_qdxmCount <= step.listLines) return step.size;
  }
  return 800000;
}

}  // namespace kwfp
