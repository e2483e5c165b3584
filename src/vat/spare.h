// Two helpers for VAT lines that no operation needs today.
#pragma once

#include <string>
#include <string_view>

namespace kwfp {

constexpr int kTaxCorrected = -96;

// Works out the tax on the amount less the deduction, which counts for at most the amount. Returns 0 when `se` is that
// text, and otherwise replaces it and returns kTaxCorrected.
int correctDeductionTax(std::string_view je, std::string_view kcje, std::string_view sl, std::string& se);

// For a print component that takes a single "&" as the mark of a shortcut key.
std::string doubleAmpersands(std::string_view text);

}  // namespace kwfp
