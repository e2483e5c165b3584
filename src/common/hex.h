// Hexadecimal text, and the single fields of the disk's records. Readers take digits of either case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"

namespace kwfp {

using Bytes = std::vector<std::uint8_t>;

enum class LetterCase { Lower, Upper };

constexpr bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Letters of either case give 10 to 15, since only the low four bits count.
constexpr unsigned hexDigitValue(char c) { return static_cast<unsigned>(isDigit(c) ? c - '0' : c - 'A' + 10) & 0xFU; }

// The number with zeros in front up to `width` digits; a longer one is not cut.
std::string hexText(std::uint64_t number, std::size_t width, LetterCase letters = LetterCase::Lower);

// Nothing unless the text is made of hexadecimal digits whose value fits.
constexpr std::optional<std::uint64_t> parseHex(std::string_view hex) {
  if (hex.empty()) return std::nullopt;
  std::uint64_t number = 0;
  for (const char c : hex) {
    if (!isHexDigit(c) || number >> 60U != 0) return std::nullopt;
    number = number << 4U | hexDigitValue(c);
  }
  return number;
}

// hexStringToBytes ignores an odd last digit; hexToBytes reads an odd text as if it began with "0".
Bytes hexStringToBytes(std::string_view hex);
Bytes hexToBytes(std::string_view hex);
std::string bytesToHex(std::span<const std::uint8_t> bytes);

// The last eight bytes, most significant first.
std::uint64_t bytesToU64(std::span<const std::uint8_t> bytes);

constexpr std::size_t kLongestVarField = 255;

// These append to `out`. The fixed forms cut or pad the text as padRight does. The two that can refuse their
// arguments (an odd number of digits, a text above kLongestVarField) then append nothing.
bool textToHexField(std::string_view text, std::size_t digits, std::string& out);
void encodeFixedField(std::string_view text, std::size_t widthBytes, std::string& out);
bool encodeVarField(std::string_view text, std::string& out);

// The hexadecimal text behind its byte count; nothing for an odd length.
std::optional<std::string> prefixByteCount(std::string_view hex);

// The amount's magnitude in units of 10^-decimals, as hexText.
std::string amountToHex(std::string_view amount, std::size_t decimals, std::size_t width);

// The text cut, or padded with blanks, to `width`. The cut falls where a character ends, with one blank more where
// the last character would not fit: a lone lead byte would leave the field's text no valid GBK.
std::string padRight(std::string_view text, std::size_t width);

// Replaces `out` by the decoded bytes up to the first zero byte, trimmed.
void hexToText(std::string_view hex, std::string& out);

// The number in the first `maxChars` digits. Unlike parseHex it gives every character some value.
std::uint64_t hexToU64(std::string_view hex, std::size_t maxChars);

// The decimal text of a hexadecimal number, and the same with a point before its last digits ("0" for zero).
// A text of no digits, such as a field whose byte count is 0, is zero; otherwise nothing when parseHex refuses the
// trimmed text, so a field of blanks is refused.
std::optional<std::string> hexToDecString(std::string_view hex);
std::optional<std::string> hexToAmount(std::string_view hex, std::size_t decimals);

// The text in a 12-character field whose first digit says how many characters of padding follow it.
// Empty for any other field.
std::string decodePaddedField(std::string_view field);

// Every byte as three decimal digits: "19" gives "025".
std::string hexBytesToDec3(std::string_view hex);

}  // namespace kwfp
