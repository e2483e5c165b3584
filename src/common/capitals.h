#pragma once

#include <string>
#include <string_view>

namespace kwfp {

// The amount in Chinese capital numerals, decimals beyond the fen cut: "12.03" gives "壹拾贰圆零叁分".
// Empty for an amount that is malformed, has a needless leading zero, or has more than ten integer digits.
std::string amountToCapitals(std::string_view amount);

}  // namespace kwfp
