#include "common/capitals.h"

#include <iterator>

#include "common/amount.h"
#include "common/text.h"

namespace kwfp {
namespace {

constexpr std::string_view kNumerals[] = {"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"};
constexpr std::string_view kUnits[] = {"圆", "拾", "佰", "仟", "万", "拾", "佰", "仟", "亿", "拾"};
constexpr std::size_t kGroup = 4;  // digits are read in groups that end in 圆, 万 and 亿

std::string_view numeral(char digit) { return kNumerals[digit - '0']; }

bool canBeSpelled(std::string_view amount) {
  const std::string_view whole = splitDecimal(amount).whole;
  return isDecimalText(amount) && !amount.ends_with('.') && !whole.empty() && whole.size() <= std::size(kUnits) &&
         (whole == "0" || whole.front() != '0');
}

std::string spellYuan(std::string_view whole) {
  const bool emptyWanGroup = whole.size() > 2 * kGroup && whole.substr(whole.size() - 2 * kGroup, kGroup) == "0000";
  std::string words;
  bool zeroPending = false;
  std::size_t place = whole.size();
  for (const char digit : whole) {
    const bool endsGroup = --place % kGroup == 0;
    if (digit != '0') {
      words += concat({zeroPending ? "零" : "", numeral(digit), kUnits[place]});
    } else if (endsGroup && !(place == kGroup && emptyWanGroup)) {
      words += kUnits[place];
    }
    zeroPending = digit == '0' && !endsGroup;
  }
  return words;
}

std::string spellMagnitude(std::string_view whole, char jiao, char fen) {
  const bool hasYuan = whole != "0";
  std::string words = hasYuan ? spellYuan(whole) : "";
  if (jiao == '0' && fen == '0') return hasYuan ? words + "整" : "零圆整";
  if (jiao != '0') words += concat({numeral(jiao), "角"});
  if (jiao == '0' && hasYuan) words += "零";
  return words + (fen == '0' ? "整" : concat({numeral(fen), "分"}));
}

}  // namespace

std::string amountToCapitals(std::string_view amount) {
  if (!canBeSpelled(amount)) return {};
  const auto [whole, fraction] = splitDecimal(amount);
  const std::string decimals = concat({fraction, "00"});
  return concat({hasMinus(amount) ? "负" : "", spellMagnitude(whole, decimals[0], decimals[1])});
}

}  // namespace kwfp
