#include "common/amount.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "common/number.h"
#include "common/text.h"

namespace kwfp {
namespace {

constexpr Fen kMostFen = std::numeric_limits<Fen>::max();

bool onlyDigits(std::string_view text) { return std::ranges::all_of(text, isDigit); }

// The digits of the magnitude, with the fraction cut or padded to that many decimals.
std::string scaledMagnitude(const DecimalParts& parts, std::size_t decimals) {
  std::string digits = concat({parts.whole, parts.fraction.substr(0, decimals)});
  digits.resize(parts.whole.size() + decimals, '0');
  return digits;
}

// "-.5" and "+.5" stand for "-0.5" and "+0.5". A bare ".5" keeps what each rule does with it.
void putWholeDigitAfterSign(std::string& text) {
  const std::size_t sign = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
  if (sign > 0 && piece(text, sign).starts_with('.')) text.insert(sign, 1, '0');
}

}  // namespace

DecimalParts splitDecimal(std::string_view amount) {
  const std::string_view magnitude = withoutMinus(amount);
  const std::string_view whole = magnitude.substr(0, magnitude.find('.'));
  return {whole, piece(magnitude, whole.size() + 1)};
}

bool isAllDigits(std::string_view text, std::size_t length) {
  const std::string_view digits = withoutMinus(text);
  return onlyDigits(digits) && (length == 0 || digits.size() == length);
}

bool isDecimalNumber(std::string& text, std::size_t maxDecimals) {
  if (isAllDigits(text)) return true;
  const auto [whole, fraction] = splitDecimal(trim(text));
  return !whole.empty() && !fraction.empty() && fraction.size() <= maxDecimals && onlyDigits(whole) &&
         onlyDigits(fraction);
}

bool isDecimalText(std::string_view text) {
  const auto [whole, fraction] = splitDecimal(text);
  return onlyDigits(whole) && onlyDigits(fraction);
}

bool isZeroText(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c == '-' || c == '0' || c == '.'; });
}

bool isZeroAmount(std::string& text) {
  if (!isZeroText(trim(text))) return false;
  if (hasMinus(text)) text.erase(0, 1);
  return true;
}

bool isPlainZero(std::string_view text) { return isOneOf(text, {"0", "0.0", "0.00"}); }

std::int64_t amountToInt64(std::string_view amount, std::size_t decimals) {
  const std::int64_t units = toInt64(scaledMagnitude(splitDecimal(amount), decimals));
  return units < 0 ? -units : units;
}

bool amountToFenDigits(std::string& amount) {
  std::optional<std::string> digits = toScaledDigits(amount, 2);
  if (!digits || amount.ends_with('.')) return false;
  amount = std::move(*digits);
  return true;
}

std::optional<std::string> toScaledDigits(std::string_view amount, std::size_t decimals) {
  const DecimalParts parts = splitDecimal(amount);
  if (parts.fraction.size() > decimals) return std::nullopt;
  std::string digits = scaledMagnitude(parts, decimals);
  if (hasMinus(amount)) digits.insert(0, 1, '-');
  return digits;
}

std::string insertDecimalPoint(std::string_view digits, std::size_t decimals) {
  std::string amount(withoutMinus(digits));
  if (amount.size() <= decimals) amount.insert(0, decimals + 1 - amount.size(), '0');
  amount.insert(amount.size() - decimals, 1, '.');
  if (hasMinus(digits)) amount.insert(0, 1, '-');
  return amount;
}

std::string formatDecimals(std::string_view amount, int decimals) {
  if (decimals < 0) return {};
  std::string text(trimmed(amount));
  putWholeDigitAfterSign(text);
  if (text.empty() || (decimals > 0 && text.front() == '.')) text.insert(0, 1, '0');
  const std::size_t point = std::min(text.find('.'), text.size());
  if (decimals == 0) return text.substr(0, point);
  if (point == text.size()) text += '.';
  text.resize(point + 1 + decimals, '0');
  return text;
}

std::string roundDecimals(std::string_view amount, int decimals) {
  if (decimals < 0) return {};
  std::string text(trimmed(amount));
  putWholeDigitAfterSign(text);
  if (text.empty()) text = "0";
  if (text.front() == '.' || !contains(text, ".")) text += ".0";

  // A nudge two places behind the last decimal carries an exact half over the edge.
  double scale = 100;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const double value = toDouble(piece(text, 0, text.find('.') + decimals + 2));
  std::string rounded = fixedText(value < 0 ? value - 1 / scale : value + 1 / scale, decimals);

  // Digits beyond those given are noise of the binary form.
  for (std::size_t i = text.size(); i < rounded.size(); ++i) rounded[i] = '0';
  return rounded;
}

std::string trimTrailingZeros(std::string_view amount, std::size_t decimals) {
  std::string_view text = trimmed(amount);
  const std::size_t point = text.find('.');
  if (point == kNotFound) return std::string(text);
  text = text.substr(0, point + 1 + decimals);
  const std::size_t last = text.find_last_not_of('0');
  return std::string(text.substr(0, last == point ? point : last + 1));
}

std::optional<Fen> toFen(std::string_view amount) {
  const DecimalParts parts = splitDecimal(amount);
  if (parts.fraction.size() > 2 || !onlyDigits(parts.whole) || !onlyDigits(parts.fraction)) return std::nullopt;
  const std::string digits = scaledMagnitude(parts, 2);
  Fen fen = 0;
  if (std::from_chars(digits.data(), digits.data() + digits.size(), fen).ec != std::errc()) return std::nullopt;
  return hasMinus(amount) ? -fen : fen;
}

std::string fenToYuan(Fen fen) { return insertDecimalPoint(std::to_string(fen), 2); }

std::optional<Fen> addFen(Fen a, Fen b) {
  if (b > 0 ? a > kMostFen - b : a < -kMostFen - b) return std::nullopt;
  return a + b;
}

void completeDecimals(std::string& amount) {
  if (const auto digits = toScaledDigits(amount, 2)) amount = insertDecimalPoint(*digits, 2);
}

}  // namespace kwfp
