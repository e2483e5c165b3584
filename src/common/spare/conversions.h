// General conversions that no invoice needs today.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kwfp {

std::string decimalText(std::integral auto number) { return std::to_string(number); }
std::string decimalText(float number);
std::string decimalText(double number);  // 15 significant digits

// All bits set when the piece is not a hexadecimal number of 32 bits.
std::uint32_t hexPieceToU32(std::string_view text, std::size_t start, std::size_t length);

std::string leftBytes(std::string_view text, std::size_t count);
std::string rightBytes(std::string_view text, std::size_t count);
std::string middleBytes(std::string_view text, std::size_t start, std::size_t count);

// With "=" padding and without line breaks.
std::string encodeBase64(std::string_view bytes);

// Passes over line breaks; nothing when any other character does not belong.
std::optional<std::string> decodeBase64(std::string_view text);

}  // namespace kwfp
