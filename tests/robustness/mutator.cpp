#include "robustness/mutator.h"

#include <algorithm>
#include <limits>

#include "common/hex.h"
#include "support/input.h"

namespace kwfp::test {
namespace {

constexpr const char* kValues[] = {
    "",
    " ",
    "0",
    "1",
    "2",
    "3",
    "4",
    "-1",
    "-0",
    "-",
    ".",
    "00",
    "01",
    "02",
    "03",
    "08",
    "12",
    "0.00",
    "0.015",
    "0.13",
    "0.09",
    "99.01",
    "-1.00",
    "100",
    "113",
    "-113.00",
    "1e308",
    "1e-320",
    "nan",
    "inf",
    "0x10",
    "1,5",
    "?",
    "a\nb",
    "\x81",
    "\xff\xfe",
    "*",
    "**",
    "NO",
    "吨",
    "升",
    "辆",
    "免税",
    "（详见销货清单）",
    "按5%简易征收减按1.5%计征",
    "&amp;&lt;&#x4e2d;",
    "&#0;",
    "&",
    "<![CDATA[ a ]]>",
    "65535",
    "65536",
    "2147483648",
    "-2147483649",
    "9223372036854775807",
    "92233720368547758.07",
    "2814749767106.55",
    "0.0000000000000011",
    "20210924",
    "9912",
    "9914",
};

constexpr const char* kMarkup[] = {"<",
                                   ">",
                                   "</",
                                   "/>",
                                   "<!--",
                                   "<![CDATA[",
                                   "<?",
                                   "<!DOCTYPE a [",
                                   "\"",
                                   "'",
                                   "&#",
                                   "<group xh='1'>",
                                   "</group>",
                                   "<fyxm count='3'>",
                                   "<qdxm count='2'/>"};

}  // namespace

int Mutator::number() {
  using Limits = std::numeric_limits<int>;
  constexpr int kNumbers[] = {Limits::min(), -2, -1, 0, 1, 2, 3, 6, 7, 8, 10, 12, 21, 61, 65536, Limits::max()};
  return pick(kNumbers);
}

std::string Mutator::digits() {
  constexpr std::size_t kLengths[] = {1, 2, 3, 5, 9, 13, 16, 17, 19, 20, 190, 400};
  std::string text = oneIn(4) ? "-" : "";
  for (std::size_t i = pick(kLengths); i > 0; --i) text += static_cast<char>('0' + below(10));
  if (oneIn(2)) text.insert(text.size() - below(std::min<std::size_t>(text.size(), 18)), ".");
  return text;
}

std::string Mutator::value() {
  if (oneIn(4)) return digits();
  if (oneIn(8)) return bytes(below(300), "x0\xb0"[below(3)]);
  if (oneIn(12)) return oneIn(2) ? kPetrol : kUntaxed;
  return pick(kValues);
}

std::string Mutator::values(std::string xml) {
  for (std::size_t changes = 1 + below(3); changes > 0; --changes) {
    const bool attribute = oneIn(12);
    const std::size_t end = attribute ? xml.find("\">", below(xml.size())) : xml.find("</", below(xml.size()));
    if (end == std::string::npos || end == 0) continue;
    const std::size_t start = xml.rfind(attribute ? '"' : '>', end - 1) + 1;
    xml.replace(start, end - start, value());
  }
  return xml;
}

// The header mostly gets the new length, so that the damage is not found at once.
std::string Mutator::record(std::string answer) {
  constexpr const char* kPieces[] = {"00",   "01",   "02",   "7f", "FF", "FFFF", "0009",
                                     "9912", "9914", "9915", "2d", "2e", "zz",   " "};
  const std::size_t at = below(answer.size());
  if (oneIn(3)) {
    const auto oldBytes = static_cast<std::size_t>(parseHex(answer.substr(at & ~std::size_t{1}, 2)).value_or(0));
    std::string field;
    encodeVarField(value(), field);
    answer.replace(at & ~std::size_t{1}, 2 + 2 * oldBytes, field);
  } else if (oneIn(2)) {
    const std::string piece = pick(kPieces);
    answer.replace(at, piece.size(), piece);
  } else {
    answer = anyhow(std::move(answer));
  }
  if (answer.size() >= 14 && !oneIn(5)) answer.replace(6, 8, hexText((answer.size() - 14) / 2, 8));
  if (answer.size() >= 6 && oneIn(4)) answer.replace(4, 2, hexText(below(6), 2));
  return answer;
}

std::string Mutator::anyhow(std::string text) {
  const std::size_t at = below(text.size());
  const std::size_t length = below(40);
  switch (below(6)) {
    case 0:
      return text.substr(0, at);
    case 1:
      return text.erase(at, length);
    case 2:
      return text.insert(below(text.size()), text.substr(at, 10 * length));
    case 3:
      return text.insert(at, pick(kMarkup));
    case 4:
      return text.replace(at, 1, 1, static_cast<char>(below(256)));
    default:
      return text.replace(at, length, value());
  }
}

}  // namespace kwfp::test
