#include "common/big_decimal.h"

#include <algorithm>

#include "common/amount.h"
#include "common/text.h"

namespace kwfp {
namespace {

void addOneToLastDigit(std::string& digits) {
  auto digit = digits.rbegin();
  for (; digit != digits.rend() && *digit == '9'; ++digit) *digit = '0';
  if (digit == digits.rend()) {
    digits.insert(0, 1, '1');
  } else {
    ++*digit;
  }
}

}  // namespace

BigDecimal& BigDecimal::fromString(std::string_view text) {
  if (!isDecimalText(text)) text = {};
  const auto [written, fraction] = splitDecimal(text);
  const std::string_view whole = piece(written, written.find_first_not_of('0'));
  *this = {};
  negative = hasMinus(text);
  scale = kScale;
  count = whole.size() + kScale;
  if (count > kCapacity) {
    saturate();
    return *this;
  }
  std::size_t place = count;
  for (const char c : concat({whole, fraction.substr(0, kScale)})) digits[--place] = c - '0';
  if (piece(fraction, kScale, 1) >= "5") ++digits[0];
  carry();
  return *this;
}

std::string BigDecimal::toString(std::size_t decimals) const {
  const std::size_t cut = scale - std::min(decimals, scale);
  std::string kept;
  for (std::size_t place = std::max(count, scale); place > cut; --place) {
    kept += static_cast<char>('0' + digits[place - 1]);
  }
  if (cut > 0 && digits[cut - 1] >= 5) addOneToLastDigit(kept);
  return concat({negative ? "-" : "", trimTrailingZeros(insertDecimalPoint(kept, scale - cut), decimals)});
}

BigDecimal BigDecimal::add(const BigDecimal& other) const {
  const int order = compareMagnitudes(*this, other);
  const BigDecimal& smaller = order < 0 ? *this : other;
  const bool sameSign = negative == other.negative;

  BigDecimal sum = order < 0 ? other : *this;
  sum.scale = kScale;
  sum.count = std::max(count, other.count);
  for (std::size_t i = 0; i < sum.count; ++i) sum.digits[i] += sameSign ? smaller.digits[i] : -smaller.digits[i];
  sum.carry();
  if (!sameSign) {
    sum.negative = sum.negative && order != 0;
    sum.dropLeadingZeros();
  }
  return sum;
}

BigDecimal BigDecimal::subtract(const BigDecimal& other) const {
  BigDecimal opposite = other;
  opposite.negative = !other.negative;
  return add(opposite);
}

BigDecimal BigDecimal::multiplyBigDecimal(const BigDecimal& other) const {
  BigDecimal product;
  product.negative = negative != other.negative;
  product.scale = scale + other.scale;
  product.count = count + other.count;
  if (product.count > kCapacity) {
    product.saturate();
    return product;
  }
  for (std::size_t i = 0; i < count; ++i) {
    for (std::size_t j = 0; j < other.count; ++j) product.digits[i + j] += digits[i] * other.digits[j];
  }
  product.carry();
  product.dropLeadingZeros();
  return product;
}

int BigDecimal::compare(const BigDecimal& a, const BigDecimal& b) {
  if (a.negative != b.negative) return a.negative ? -1 : 1;
  return a.negative ? compareMagnitudes(b, a) : compareMagnitudes(a, b);
}

int BigDecimal::compareMagnitudes(const BigDecimal& a, const BigDecimal& b) {
  for (std::size_t place = std::max(a.count, b.count); place-- > 0;) {
    if (a.digits[place] != b.digits[place]) return a.digits[place] > b.digits[place] ? 1 : -1;
  }
  return 0;
}

// Brings every place back to a single digit. A place may hold as little as -10, which borrows from the next.
void BigDecimal::carry() {
  int carried = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const int value = digits[i] + carried + 10;
    digits[i] = value % 10;
    carried = value / 10 - 1;
  }
  if (carried == 0) return;
  if (count == kCapacity) {
    saturate();
  } else {
    digits[count++] = carried;
  }
}

void BigDecimal::dropLeadingZeros() {
  while (count > scale + 1 && digits[count - 1] == 0) --count;
}

void BigDecimal::saturate() {
  digits.fill(9);
  count = kCapacity;
}

}  // namespace kwfp
