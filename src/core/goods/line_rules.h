// The rules on one line that the VAT invoices and the roll invoice share. Each family calls them in its own order.
// Rules put the line into its normal form as they go, and those changes stay when a later rule fails.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/goods/invoice.h"
#include "core/goods/line_amounts.h"

namespace kwfp {

// What the lines checked so far add up to.
struct LineSums {
  Fen amount = 0;
  Fen tax = 0;
  double withTax = 0;          // fen
  double deviation = 0;        // yuan
  std::vector<RateSum> rates;  // in the order of their first lines
  std::map<std::string, std::size_t> rateIndex;
  std::string zeroRateMark;                   // empty unless all lines have the same
  std::optional<std::string> discountedRate;  // of the lines that still wait for their discount line
  bool redSummary = false;                    // the invoice is a red one given as a single summary line

  // The rate of all the lines, or `several`.
  [[nodiscard]] std::string commonRate(std::string_view several) const {
    return rates.empty() ? "" : std::string(rates.size() == 1 ? rates.front().sl : several);
  }
};

enum LineKind { kOrdinaryLine = 0, kDiscountLine = 1, kDiscountedLine = 2, kLastLineKind = 4 };

struct LineCheck {
  GoodsInvoice& fp;
  LineSums& sums;
  GoodsLine& line;
  bool isFirst;

  // Found out by the rules.
  int kind = kOrdinaryLine;
  bool taxIncluded = false;
  Fen tax = 0;
};

constexpr std::string_view kFeeLineTag = "_FyxmN";
constexpr std::string_view kListLineTag = "_QdxxmN";

// Checks line after line; a failure gets the tag and the line's number as its detail.
template <class Rules>
Status checkLines(GoodsInvoice& fp, std::span<GoodsLine> lines, std::string_view tag, LineSums& sums, Rules rules) {
  fp.m_qtxmCount = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Status status = rules(LineCheck{fp, sums, lines[i], i == 0});
    if (!status.ok()) return {status.error(), std::string(tag) + std::to_string(i + 1)};
  }
  return {};
}

Status checkFollowsNoSummary(const LineCheck& check);
Status checkLineKind(LineCheck& check);

// From whether the kind is allowed, over the texts, numbers and signs, to whether there is a rate.
Status checkLineFields(LineCheck& check);

// A red summary line is spared these four.
Status checkRateFormat(LineCheck& check);
Status checkZeroRate(const LineCheck& check);
Status checkGoodsCode(LineCheck& check);
Status checkDiscountRun(LineCheck& check);

// Refined oil and its goods codes belong together.
Status checkOilCode(const LineCheck& check);
Status countOil(LineCheck& check, bool mayBeInTons);
Status checkOilRate(const LineCheck& check);

// Tests the line's arithmetic, takes the tax out of an amount that includes it, and adds the line to the sums.
Status settleAmounts(LineCheck& check, TaxRule rule);

}  // namespace kwfp
