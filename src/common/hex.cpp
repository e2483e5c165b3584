#include "common/hex.h"

#include <algorithm>

#include "common/amount.h"
#include "common/text.h"

namespace kwfp {
namespace {

constexpr std::string_view digitsOf(LetterCase letters) {
  return letters == LetterCase::Lower ? "0123456789abcdef" : "0123456789ABCDEF";
}

constexpr std::uint8_t byteOf(char high, char low) {
  return static_cast<std::uint8_t>(hexDigitValue(high) << 4U | hexDigitValue(low));
}

char* putByte(std::uint8_t byte, LetterCase letters, char* at) {
  *at++ = digitsOf(letters)[byte >> 4U];
  *at++ = digitsOf(letters)[byte & 0xFU];
  return at;
}

char* putText(std::string_view text, char* at) {
  for (const char c : text) at = putByte(static_cast<std::uint8_t>(c), LetterCase::Lower, at);
  return at;
}

char* extend(std::string& out, std::size_t size) {
  out.append(size, '\0');
  return out.data() + out.size() - size;
}

}  // namespace

std::string hexText(std::uint64_t number, std::size_t width, LetterCase letters) {
  std::string hex;
  do {
    hex += digitsOf(letters)[number & 0xFU];
    number >>= 4U;
  } while (number != 0 || hex.size() < width);
  std::ranges::reverse(hex);
  return hex;
}

Bytes hexStringToBytes(std::string_view hex) {
  Bytes bytes(hex.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = byteOf(hex[2 * i], hex[2 * i + 1]);
  return bytes;
}

Bytes hexToBytes(std::string_view hex) { return hexStringToBytes(concat({hex.size() % 2 == 0 ? "" : "0", hex})); }

std::string bytesToHex(std::span<const std::uint8_t> bytes) {
  std::string hex(2 * bytes.size(), '\0');
  char* at = hex.data();
  for (const std::uint8_t byte : bytes) at = putByte(byte, LetterCase::Upper, at);
  return hex;
}

std::uint64_t bytesToU64(std::span<const std::uint8_t> bytes) {
  std::uint64_t number = 0;
  for (const std::uint8_t byte : bytes) number = number << 8U | byte;
  return number;
}

bool textToHexField(std::string_view text, std::size_t digits, std::string& out) {
  if (digits % 2 != 0) return false;
  putText(padRight(text, digits / 2), extend(out, digits));
  return true;
}

void encodeFixedField(std::string_view text, std::size_t widthBytes, std::string& out) {
  textToHexField(text, 2 * widthBytes, out);
}

bool encodeVarField(std::string_view text, std::string& out) {
  if (text.size() > kLongestVarField) return false;
  char* at = extend(out, 2 + 2 * text.size());
  putText(text, putByte(static_cast<std::uint8_t>(text.size()), LetterCase::Upper, at));
  return true;
}

std::optional<std::string> prefixByteCount(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  return concat({hexText(hex.size() / 2, 2, LetterCase::Upper), hex});
}

std::string amountToHex(std::string_view amount, std::size_t decimals, std::size_t width) {
  return hexText(static_cast<std::uint64_t>(amountToInt64(amount, decimals)), width);
}

std::string padRight(std::string_view text, std::size_t width) {
  std::string padded(cutGbk(text, width));
  padded.resize(width, ' ');
  return padded;
}

void hexToText(std::string_view hex, std::string& out) {
  out.clear();
  out.reserve(hex.size() / 2);
  for (; hex.size() >= 2; hex.remove_prefix(2)) {
    const std::uint8_t byte = byteOf(hex[0], hex[1]);
    if (byte == 0) break;
    out += static_cast<char>(byte);
  }
  trim(out);
}

std::uint64_t hexToU64(std::string_view hex, std::size_t maxChars) {
  // Digits are read in pairs, so an odd count takes the character after them along.
  const std::size_t count = std::min(maxChars, hex.size());
  std::string pairs(hex.substr(0, count + count % 2));
  pairs.resize(count + count % 2);
  return bytesToU64(hexStringToBytes(pairs));
}

std::optional<std::string> hexToDecString(std::string_view hex) {
  if (hex.empty()) return "0";
  const std::optional<std::uint64_t> number = parseHex(trimmed(hex));
  if (!number) return std::nullopt;
  return std::to_string(*number);
}

std::optional<std::string> hexToAmount(std::string_view hex, std::size_t decimals) {
  std::optional<std::string> amount = hexToDecString(hex);
  if (amount && !isZeroText(*amount)) amount = insertDecimalPoint(*amount, decimals);
  return amount;
}

std::string decodePaddedField(std::string_view field) {
  constexpr int kWidth = 12;
  if (field.size() != kWidth) return {};
  const auto padding = static_cast<int>(parseHex(field.substr(0, 1)).value_or(0));
  return substrTrim(field, padding + 1, kWidth - padding);
}

std::string hexBytesToDec3(std::string_view hex) {
  std::string decimal;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const std::string byte = std::to_string(parseHex(hex.substr(i, 2)).value_or(0));
    decimal.append(3 - byte.size(), '0').append(byte);
  }
  return decimal;
}

}  // namespace kwfp
