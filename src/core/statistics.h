#pragma once

#include <string_view>

#include "core/invoice.h"

namespace kwfp {

// Adds an amount and its tax to the row of that rate and rate mode, under the kind of the record last read.
void addToStatistics(CKwFp& fp, const QtxmItem& item, std::string_view hsslbs = {});

}  // namespace kwfp
