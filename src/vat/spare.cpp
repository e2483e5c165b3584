/*
 * Recomputes the tax of a line with a deduction and doubles ampersands, both from the arguments
 * alone.
 */
#include "vat/spare.h"

#include <cmath>
#include <utility>

#include "common/number.h"

namespace kwfp {

int correctDeductionTax(std::string_view je, std::string_view kcje, std::string_view sl, std::string& se) {
  const double amount = toDouble(je);
  // Magnitudes are compared so that negative lines work too: -100 with a deduction of -30 leaves
  // -70 to tax.
  const double deduction = std::abs(toDouble(kcje)) < std::abs(amount) ? toDouble(kcje) : amount;
  const std::string given = std::exchange(se, fixedText((amount - deduction) * toDouble(sl), 2));
  return given == se ? 0 : kTaxCorrected;
}

std::string doubleAmpersands(std::string_view text) {
  std::string doubled;
  for (const char c : text) doubled.append(c == '&' ? 2 : 1, c);
  return doubled;
}

}  // namespace kwfp
