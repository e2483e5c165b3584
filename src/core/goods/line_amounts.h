// Whether a line's amount, tax, quantity and price fit together. The arithmetic is that of doubles, in a fixed order:
// the prices worked out here end up in the record and under the signature.
#pragma once

#include <optional>

#include "common/records.h"
#include "core/codes.h"

namespace kwfp {

struct TaxRule {
  int mode = kNormalRates;
  bool toleratesAnyDeviation = false;
};

// Both complete a missing quantity or price, and return how far the line's tax lies from the computed one, in yuan.
// For a line that does not add up they return nothing and change nothing.

// For an amount that includes the tax. The price becomes one without tax.
std::optional<double> checkLineAmounts(GoodsLine& line, TaxRule rule);

// For an amount without tax.
std::optional<double> checkLineAmountsAlt(GoodsLine& line, TaxRule rule);

}  // namespace kwfp
