// Helpers for GBK texts. Every length and position counts bytes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#ifndef __clang_analyzer__
static_assert(std::string_view("发票") == "\xb7\xa2\xc6\xb1", "literals must be GBK: use -fexec-charset=GB18030");
#endif

namespace kwfp {

constexpr std::size_t kNotFound = std::string_view::npos;

constexpr bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isAlnum(char c) { return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool isAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

constexpr bool contains(std::string_view text, std::string_view part) { return text.find(part) != kNotFound; }

constexpr bool isOneOf(std::string_view text, std::initializer_list<std::string_view> choices) {
  return std::ranges::find(choices, text) != choices.end();
}

// As substr, but a piece that begins beyond the end is empty.
constexpr std::string_view piece(std::string_view text, std::size_t start, std::size_t length = kNotFound) {
  return text.substr(std::min(start, text.size()), length);
}

constexpr std::string_view untilZero(std::string_view text) { return text.substr(0, text.find('\0')); }

constexpr std::string_view trimmedLeft(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  return text;
}

constexpr std::string_view trimmedRight(std::string_view text) {
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

constexpr std::string_view trimmed(std::string_view text) { return trimmedRight(trimmedLeft(text)); }

std::string& trimLeft(std::string& text);
std::string& trimRight(std::string& text);
std::string& trim(std::string& text);

std::string concat(std::initializer_list<std::string_view> parts);

// Fills a client's buffer, if there is one, with the text and a zero byte.
void copyToBuffer(std::string_view text, char* buffer);

// Both trim the text before they test it. A "?" is what a character that GBK lacks turns into.
bool hasNoQuestionMark(std::string& text);
bool hasNoLineBreak(std::string& text);

// A taxpayer id: 7 to 20 letters and digits, or 15 to 20 in the long form.
bool isAlnumLen(std::string_view text, bool longForm);

bool isValidGbk(std::string_view text);

// The longest start of the text that has at most `limit` bytes and splits no character.
std::string_view cutGbk(std::string_view text, std::size_t limit);

// The text without a lead byte that ends it alone, as where a field of fixed width cut its last character in two.
std::string_view withoutHalfCharacter(std::string_view text);

// A piece without trailing white space. A negative length takes the rest; a negative start gives nothing.
std::string substrTrim(std::string_view text, int start, int length);

std::string keepAlnum(std::string_view text);

// An ordinary invoice (007) may have a ten-digit code, which the disk keeps with two zeros in front.
// The codes of other types come back as they are.
std::string padFpdm12(std::string_view fplxdm, std::string_view fpdm);
std::string trimFpdm10(std::string_view fplxdm, std::string_view fpdm);

// Letters A to I and digits 0 to 8 in turn, from the system's source of randomness.
std::string randomText(int length);

}  // namespace kwfp
