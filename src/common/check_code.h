#pragma once

#include <string>
#include <string_view>

namespace kwfp {

// Replaces `jym` by the 20-digit check code of a VAT invoice's tax-control code, and returns it.
// A tax-control code too short to have one leaves `jym` as it is.
std::string& calcJym(std::string_view skm, std::string& jym);

}  // namespace kwfp
