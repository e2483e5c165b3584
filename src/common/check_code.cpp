#include "common/check_code.h"

#include "common/hex.h"

namespace kwfp {
namespace {

constexpr std::size_t kShortestSkm = 108;
constexpr std::size_t kJymLength = 20;

// Of each of the four printed lines of 28 characters the first 24 count, less 2 at the start and 14 at the end.
std::string significantCharacters(std::string_view skm) {
  constexpr std::size_t kKeptOfLine = 24;
  std::string text(skm);
  for (std::size_t line = 1; line <= 4; ++line) text.erase(line * kKeptOfLine, 4);
  return text.substr(2, text.size() - 2 - 14);
}

}  // namespace

std::string& calcJym(std::string_view skm, std::string& jym) {
  if (skm.size() < kShortestSkm) return jym;
  std::string hex;
  for (const char c : significantCharacters(skm)) hex += hexText(static_cast<unsigned char>(c) & 0xFU, 1);

  const Bytes bytes = hexToBytes(hex);
  std::uint64_t folded = 0;
  for (std::span rest(bytes); rest.size() >= sizeof folded; rest = rest.subspan(sizeof folded)) {
    folded ^= bytesToU64(rest.first(sizeof folded));
  }
  jym = std::to_string(folded);
  return jym.insert(0, kJymLength - jym.size(), '0');
}

}  // namespace kwfp
