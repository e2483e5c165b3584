#include "common/number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "common/text.h"

namespace kwfp {
namespace {

// Takes white space and a sign off the front; true for a minus.
bool takeSign(std::string_view& text) {
  text = trimmedLeft(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  return negative;
}

// Tells a number that is too large for a double from one that is too small.
bool isAboveOne(std::string_view number) {
  const std::string_view digits = number.substr(0, number.find_first_of("eE"));
  const auto point = static_cast<double>(std::min(digits.find('.'), digits.size()));
  const auto firstFigure = static_cast<double>(digits.find_first_not_of("0."));
  return point - firstFigure + toInt(piece(number, digits.size() + 1)) > 0;
}

std::string printed(double value, std::chars_format format, int precision) {
  std::array<char, 512> buffer;  // a double has at most 309 integer digits
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
  return result.ec == std::errc() ? std::string(buffer.data(), result.ptr) : std::string();
}

}  // namespace

int toInt(std::string_view text) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(toInt64(text), Limits::min(), Limits::max()));
}

std::int64_t toInt64(std::string_view text) {
  const bool negative = takeSign(text);
  if (text.empty() || !isDigit(text.front())) return 0;
  std::int64_t magnitude = std::numeric_limits<std::int64_t>::max();  // stays when the digits do not fit
  std::from_chars(text.data(), text.data() + text.size(), magnitude);
  return negative ? -magnitude : magnitude;
}

double toDouble(std::string_view text) {
  const bool negative = takeSign(text);
  if (text.empty() || !(isDigit(text.front()) || text.front() == '.')) return 0;
  double magnitude = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (result.ec == std::errc::invalid_argument) return 0;
  if (result.ec == std::errc::result_out_of_range && isAboveOne({text.data(), result.ptr})) {
    magnitude = std::numeric_limits<double>::max();
  }
  return negative ? -magnitude : magnitude;
}

std::string fixedText(double value, int decimals) { return printed(value, std::chars_format::fixed, decimals); }

std::string generalText(double value, int digits) { return printed(value, std::chars_format::general, digits); }

double roundedToFen(double yuan) { return std::isfinite(yuan) ? toDouble(fixedText(yuan, 2)) : yuan; }

std::string percentText(double rate) { return generalText(rate * 100) + '%'; }

std::string formatSlv(std::string_view slv) {
  return slv.empty() || slv == kSeveralRates ? std::string(slv) : percentText(toDouble(slv));
}

}  // namespace kwfp
