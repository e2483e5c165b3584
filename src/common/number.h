// Numbers from text and back, whatever the locale of the process.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kwfp {

// The number that the text begins with, after white space and a sign, or 0. One too large stops at the type's limit.
// Words such as "inf" and hexadecimal forms are not numbers.
int toInt(std::string_view text);
std::int64_t toInt64(std::string_view text);
double toDouble(std::string_view text);

// As printf's "%.*f" and "%.*g".
std::string fixedText(double value, int decimals = 6);
std::string generalText(double value, int digits = 6);

// The value as it reads back after being printed with two decimals.
double roundedToFen(double yuan);

// 0.13 gives "13%".
std::string percentText(double rate);

// The rate of an invoice whose lines have different rates.
constexpr std::string_view kSeveralRates = "99.01";

// The percent text of a rate; an empty rate and kSeveralRates stay as they are.
std::string formatSlv(std::string_view slv);

}  // namespace kwfp
