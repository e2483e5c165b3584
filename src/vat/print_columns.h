#pragma once

#include "core/print_layout.h"

namespace kwfp {

// Prints a line's columns at the places that its `prt` entries hold. The rate and the tax are each print's own texts.
inline void printColumns(PrintLayout& layout, const GoodsLine& line, std::string_view rate, std::string_view tax) {
  constexpr std::size_t kLongestNumber = 13;
  layout.item(line.spmc, line.prt[GoodsLine::kName]);
  layout.item(line.ggxh, line.prt[GoodsLine::kModel]);
  layout.item(line.dw, line.prt[GoodsLine::kUnit]);
  layout.item(piece(line.spsl, 0, kLongestNumber), line.prt[GoodsLine::kQuantity]);
  layout.item(piece(line.dj, 0, kLongestNumber), line.prt[GoodsLine::kPrice]);
  layout.item(line.je, line.prt[GoodsLine::kAmount]);
  layout.item(rate, line.prt[GoodsLine::kRate]);
  layout.item(tax, line.prt[GoodsLine::kTax]);
}

}  // namespace kwfp
