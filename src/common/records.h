// The plain records that the invoice families share.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/amount.h"
#include "kwfp/records.h"

namespace kwfp {

// Where and how one text is printed.
struct PrintItem {
  int x = 0;
  int y = 0;
  int w = 0;  // width and height of the box; both 0 for a text that stands free
  int h = 0;
  int s = 0;           // font size
  std::string_view f;  // font name, always a constant
  int z = 0;

  void clear() { *this = {}; }
};

// A fee line or a line of the goods list.
struct GoodsLine {
  // How a line stands to the reduced levy. Only an ordinary line is held to a rate of two decimals.
  enum LineClass { kOrdinary, kReducedLevy, kOtherUnderReducedLevy, kReducedRateWithoutPolicy };

  // The entries of `prt`.
  enum Column {
    kName = 1,
    kModel = 3,
    kUnit,
    kQuantity,
    kPrice,
    kAmount,
    kRate,
    kTax,
    kNumber = 11,
    kPageAmount = 14,
    kPageTax,
    kSumAmount,
    kSumTax,
    kColumns
  };

  LineClass lineClass = kOrdinary;
  std::string fphxz;    // line kind: "0" ordinary, "1" discount, "2" discounted, "3" summary of the goods list
  std::string spmc;     // goods name
  std::string spsm;     // tax item
  std::string ggxh;     // model
  std::string dw;       // unit
  std::string spsl;     // quantity
  std::string dj;       // unit price
  std::string je;       // amount
  std::string sl;       // tax rate, as a fraction
  std::string se;       // tax
  std::string hsbz;     // "1" when price and amount include the tax
  std::string hsje;     // amount with tax, on the roll
  std::string hsdj;     // unit price with tax, on the roll
  std::string pageJe;   // in the last line of a printed page of the list: the page's amount,
  std::string sumJe;    // the amount so far,
  std::string pageSe;   // the page's tax
  std::string sumSe;    // and the tax so far
  std::string kcje;     // deduction
  std::string spbm;     // goods tax-classification code
  std::string zxbm;     // the seller's own goods code
  std::string yhzcbs;   // "1" when a preferential policy applies
  std::string slbs;     // zero-rate mark: "1" exempt, "2" not taxable, "3" ordinary zero rate
  std::string zzstsgl;  // name of the preferential policy
  bool spbm6 = false;   // the goods code begins with "6": not taxable
  std::array<PrintItem, kColumns> prt{};

  void clear() { *this = {}; }
};

// An "other item": the amount and the tax of all the lines of one rate.
struct QtxmItem {
  std::string sl;
  std::string je;
  std::string se;
};

// The same while a rule check adds it up.
struct RateSum {
  std::string sl;
  Fen je = 0;
  Fen se = 0;
};

// The count that an invoice declares may differ from the lines that it holds: these are the lines that both cover.
template <class Line>
std::span<Line> countedLines(std::vector<Line>& lines, int count) {
  return std::span(lines).first(std::min(lines.size(), static_cast<std::size_t>(std::max(count, 0))));
}

}  // namespace kwfp
