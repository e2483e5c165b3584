#include "common/spare/conversions.h"

#include <algorithm>
#include <limits>

#include "common/hex.h"
#include "common/number.h"
#include "common/text.h"

namespace kwfp {
namespace {

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string decimalText(float number) { return generalText(number); }

std::string decimalText(double number) { return generalText(number, 15); }

std::uint32_t hexPieceToU32(std::string_view text, std::size_t start, std::size_t length) {
  constexpr std::uint64_t kAllBits = std::numeric_limits<std::uint32_t>::max();
  return static_cast<std::uint32_t>(std::min(parseHex(piece(text, start, length)).value_or(kAllBits), kAllBits));
}

std::string leftBytes(std::string_view text, std::size_t count) { return middleBytes(text, 0, count); }

std::string rightBytes(std::string_view text, std::size_t count) {
  return middleBytes(text, text.size() - std::min(count, text.size()), count);
}

std::string middleBytes(std::string_view text, std::size_t start, std::size_t count) {
  return std::string(piece(text, start, count));
}

std::string encodeBase64(std::string_view bytes) {
  std::string text;
  unsigned bits = 0;
  unsigned bitCount = 0;
  for (const char byte : bytes) {
    bits = bits << 8U | static_cast<unsigned char>(byte);
    for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += kBase64[bits >> (bitCount - 6) & 0x3FU];
  }
  if (bitCount > 0) text += kBase64[bits << (6 - bitCount) & 0x3FU];
  text.resize((text.size() + 3) / 4 * 4, '=');
  return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
  std::string bytes;
  std::size_t bits = 0;
  unsigned bitCount = 0;
  for (const char c : text.substr(0, text.find_last_not_of("=\r\n") + 1)) {
    if (c == '\r' || c == '\n') continue;
    const std::size_t value = kBase64.find(c);
    if (value == kNotFound) return std::nullopt;
    bits = bits << 6U | value;
    for (bitCount += 6; bitCount >= 8; bitCount -= 8) bytes += static_cast<char>(bits >> (bitCount - 8) & 0xFFU);
  }
  return bytes;
}

}  // namespace kwfp
