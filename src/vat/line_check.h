#pragma once

#include "core/goods/line_rules.h"
#include "vat/invoice.h"

namespace kwfp {

// Checks the goods list if the invoice has one, and otherwise the fee lines.
Status checkVatLines(CKwZzs& fp, bool cutsLongModels, LineSums& sums);

}  // namespace kwfp
