#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kwfp {

// Exact decimal arithmetic for quantities. A parsed number has ten decimals, rounded if need be, and so have
// sums and differences; a product has twenty and is only ever printed. A magnitude beyond the capacity stops there.
class BigDecimal {
 public:
  static constexpr std::size_t kCapacity = 200;
  static constexpr std::size_t kScale = 10;

  BigDecimal() = default;
  explicit BigDecimal(std::string_view text) { fromString(text); }

  // A text that is not a decimal text reads as zero.
  BigDecimal& fromString(std::string_view text);

  // At most that many decimals, halves rounded away from zero, without trailing zeros.
  [[nodiscard]] std::string toString(std::size_t decimals) const;

  [[nodiscard]] BigDecimal add(const BigDecimal& other) const;
  [[nodiscard]] BigDecimal subtract(const BigDecimal& other) const;
  [[nodiscard]] BigDecimal multiplyBigDecimal(const BigDecimal& other) const;

  // 1, 0 or -1. A negative zero is below zero.
  static int compare(const BigDecimal& a, const BigDecimal& b);

 private:
  static int compareMagnitudes(const BigDecimal& a, const BigDecimal& b);
  void carry();
  void dropLeadingZeros();
  void saturate();

  std::array<int, kCapacity> digits{};  // least significant first, and zero from `count` on
  std::size_t count = 0;
  bool negative = false;
  std::size_t scale = 0;  // how many of the digits are decimals
};

}  // namespace kwfp
