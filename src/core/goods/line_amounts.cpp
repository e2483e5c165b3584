#include "core/goods/line_amounts.h"

#include <cmath>

#include "common/number.h"
#include "common/text.h"

namespace kwfp {
namespace {

constexpr double kTolerance = 0.060001;                     // six fen, and a hair for the binary form
constexpr double kWithoutFivePercent = 0.9523809523809523;  // 1 / 1.05
constexpr std::size_t kNumberLength = 16;

struct Figures {
  explicit Figures(const GoodsLine& line)
      : amount(toDouble(line.je)),
        tax(toDouble(line.se)),
        rate(toDouble(line.sl)),
        quantity(toDouble(line.spsl)),
        price(toDouble(line.dj)),
        hasQuantity(!line.spsl.empty()),
        hasPrice(!line.dj.empty()) {}

  double amount;
  double tax;
  double rate;
  double quantity;
  double price;
  bool hasQuantity;
  bool hasPrice;
};

double roundHalfAway(double yuan) { return std::trunc((yuan >= 0 ? yuan + 0.005 : yuan - 0.005) * 100) / 100; }

std::optional<double> deviationOf(const Figures& line, double computedTax, TaxRule rule) {
  const double deviation = std::abs(roundHalfAway(computedTax) - line.tax);
  if (!std::isfinite(deviation)) return std::nullopt;
  if (rule.toleratesAnyDeviation) return deviation;
  const bool priced = line.hasQuantity && line.hasPrice;
  const bool priceFits = !priced || std::abs(line.price * line.quantity - line.amount) <= kTolerance;
  return deviation <= kTolerance && priceFits ? std::optional(deviation) : std::nullopt;
}

// Nothing when the whole part does not fit.
std::optional<std::string> numberText(double value) {
  const std::string text = fixedText(value, kNumberLength);
  if (!std::isfinite(value) || text.find('.') > kNumberLength) return std::nullopt;
  return trimTrailingZeros(piece(text, 0, kNumberLength), kNumberLength);
}

}  // namespace

std::optional<double> checkLineAmounts(GoodsLine& line, TaxRule rule) {
  const Figures given(line);
  const double netShare = rule.mode == kReducedLevy ? kWithoutFivePercent : 1 / (1 + given.rate);
  const std::optional<double> deviation = deviationOf(given, netShare * given.rate * given.amount, rule);
  if (!deviation || (!given.hasQuantity && !given.hasPrice)) return deviation;

  const double quantity = given.hasQuantity ? given.quantity : given.amount / given.price;
  const std::optional<std::string> spsl = given.hasQuantity ? line.spsl : numberText(quantity);
  const std::optional<std::string> dj = numberText((given.amount - given.tax) / quantity);
  if (!spsl || !dj) return std::nullopt;
  line.spsl = *spsl;
  line.dj = *dj;
  return deviation;
}

std::optional<double> checkLineAmountsAlt(GoodsLine& line, TaxRule rule) {
  const Figures given(line);
  double taxed = given.amount;
  if (rule.mode == kDeduction) {
    const double deduction = toDouble(line.kcje);
    taxed = std::abs(deduction) < std::abs(given.amount) ? given.amount - deduction : 0;
  }
  const std::optional<double> deviation = deviationOf(given, taxed * given.rate, rule);
  if (!deviation || given.hasQuantity == given.hasPrice) return deviation;

  const auto missing = numberText(given.amount / (given.hasQuantity ? given.quantity : given.price));
  if (!missing) return std::nullopt;
  (given.hasQuantity ? line.dj : line.spsl) = *missing;
  return deviation;
}

}  // namespace kwfp
