// The two widths of roll, and how many lines of goods names each has room for.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "common/records.h"
#include "core/errors.h"

namespace kwfp {

struct NameColumn {
  std::size_t bytesInLine;
  std::size_t mostLines;
  std::size_t mostLinesWithRemark;

  [[nodiscard]] std::size_t linesOf(std::string_view name) const {
    return (name.size() + bytesInLine - 1) / bytesInLine;
  }
  [[nodiscard]] bool fits(std::span<const GoodsLine> lines, std::string_view remark) const;
};

struct RollForm {
  int code;
  NameColumn normal;
  NameColumn compact;
  Error tooLong;
  Error tooLongWithRemark;
};

inline constexpr RollForm kRoll57{6, {8, 14, 11}, {10, 17, 14}, Error::Roll57TooLong, Error::Roll57WithRemarkTooLong};
inline constexpr RollForm kRoll76{7, {12, 19, 17}, {14, 22, 20}, Error::Roll76TooLong, Error::Roll76WithRemarkTooLong};

// Null for a code that names neither roll. An invoice code ends in the code of its roll.
const RollForm* rollForm(int code);
const RollForm* rollFormOfInvoice(std::string_view fpdm);

}  // namespace kwfp
