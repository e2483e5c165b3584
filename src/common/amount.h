// Amounts travel as decimal texts and are compared in whole fen, hundredths of a yuan.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kwfp {

using Fen = std::int64_t;

constexpr bool hasMinus(std::string_view amount) { return amount.starts_with('-'); }
constexpr std::string_view withoutMinus(std::string_view amount) { return amount.substr(hasMinus(amount) ? 1 : 0); }

// What stands before and after the first ".", behind an optional "-".
struct DecimalParts {
  std::string_view whole;
  std::string_view fraction;
};
DecimalParts splitDecimal(std::string_view amount);

// Only digits after an optional "-", and exactly `length` of them unless that is 0.
bool isAllDigits(std::string_view text, std::size_t length = 0);

// What isAllDigits accepts; or else, once trimmed in place, digits with a point and 1 to `maxDecimals` decimals.
bool isDecimalNumber(std::string& text, std::size_t maxDecimals);

// An optional "-", digits and at most one ".". The empty text is one too.
bool isDecimalText(std::string_view text);

// Nothing but "-", "0" and ".".
bool isZeroText(std::string_view text);

// As isZeroText, but trims the text first, and takes the "-" off a zero.
bool isZeroAmount(std::string& text);

// The three spellings of a zero rate or tax that the invoicing rules know.
bool isPlainZero(std::string_view text);

// The magnitude in units of 10^-decimals, further decimals cut. One too large stops at the limit of the type.
std::int64_t amountToInt64(std::string_view amount, std::size_t decimals);

// Rewrites yuan as fen digits. False, and no change, when the text ends in "." or has more than two decimals.
bool amountToFenDigits(std::string& amount);

// "-1.5" with 2 decimals gives "-150". Nothing when the amount has more decimals.
std::optional<std::string> toScaledDigits(std::string_view amount, std::size_t decimals);

// "-5" with 2 decimals gives "-0.05".
std::string insertDecimalPoint(std::string_view digits, std::size_t decimals);

// Exactly that many decimals, by cutting or padding.
std::string formatDecimals(std::string_view amount, int decimals);

// Exactly that many decimals, halves rounded away from zero. Signatures depend on every digit of the result.
std::string roundDecimals(std::string_view amount, int decimals);

// At most that many decimals, without trailing zeros or a bare point.
std::string trimTrailingZeros(std::string_view amount, std::size_t decimals);

// Nothing when the amount is not a number with at most two decimals, or does not fit.
std::optional<Fen> toFen(std::string_view amount);
std::string fenToYuan(Fen fen);

// Nothing when the result does not fit.
std::optional<Fen> addFen(Fen a, Fen b);

// Writes an amount of at most two decimals with exactly two.
void completeDecimals(std::string& amount);

}  // namespace kwfp
