/*
 * Finds the roll that a code stands for and tells whether the goods names fit in its name column.
 */
#include "roll/form.h"

#include "common/number.h"
#include "common/text.h"

namespace kwfp {

bool NameColumn::fits(std::span<const GoodsLine> lines, std::string_view remark) const {
  std::size_t nameLines = 0;
  // Rounded up name by name, as each starts a new line: two names of 11 bytes take 4 lines of 10.
  for (const GoodsLine& line : lines) nameLines += linesOf(line.spmc);
  return nameLines <= (remark.empty() ? mostLines : mostLinesWithRemark);
}

const RollForm* rollForm(int code) {
  if (code == kRoll57.code) return &kRoll57;
  return code == kRoll76.code ? &kRoll76 : nullptr;
}

const RollForm* rollFormOfInvoice(std::string_view fpdm) { return rollForm(toInt(piece(fpdm, 10, 2))); }

}  // namespace kwfp
