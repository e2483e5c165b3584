#include "common/text.h"

#include <iterator>
#include <random>

namespace kwfp {
namespace {

constexpr std::string_view kOrdinaryInvoice = "007";

bool isGbkLead(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }
bool isGbkTrail(unsigned char byte) { return byte >= 0x40 && byte <= 0xFE; }

// Where the last character that ends within the first `limit` bytes ends. The text has at least `limit` bytes.
std::size_t endOfWholeCharacters(std::string_view text, std::size_t limit) {
  std::size_t end = 0;
  while (end < limit) end += isGbkLead(text[end]) ? 2 : 1;
  return end == limit ? end : end - 2;
}

}  // namespace

std::string& trimLeft(std::string& text) {
  if (!text.empty() && isBlank(text.front())) text.erase(0, text.size() - trimmedLeft(text).size());
  return text;
}

std::string& trimRight(std::string& text) {
  while (!text.empty() && isBlank(text.back())) text.pop_back();
  return text;
}

std::string& trim(std::string& text) { return trimRight(trimLeft(text)); }

std::string concat(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (const std::string_view part : parts) size += part.size();
  std::string text;
  text.reserve(size);
  for (const std::string_view part : parts) text += part;
  return text;
}

void copyToBuffer(std::string_view text, char* buffer) {
  if (buffer != nullptr) buffer[text.copy(buffer, text.size())] = '\0';
}

bool hasNoQuestionMark(std::string& text) { return trim(text).find('?') == kNotFound; }

bool hasNoLineBreak(std::string& text) {
  return std::ranges::none_of(trim(text), [](char c) { return c == '\r' || c == '\n'; });
}

bool isAlnumLen(std::string_view text, bool longForm) {
  return text.size() >= (longForm ? 15U : 7U) && text.size() <= 20 && std::ranges::all_of(text, isAlnum);
}

bool isValidGbk(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (isAscii(text[i])) continue;
    if (!isGbkLead(text[i]) || ++i == text.size() || !isGbkTrail(text[i])) return false;
  }
  return true;
}

std::string_view cutGbk(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text;
  return text.substr(0, endOfWholeCharacters(text, limit));
}

std::string_view withoutHalfCharacter(std::string_view text) {
  return text.substr(0, endOfWholeCharacters(text, text.size()));
}

std::string substrTrim(std::string_view text, int start, int length) {
  if (start < 0) return {};
  return std::string(trimmedRight(piece(text, start, length < 0 ? kNotFound : length)));
}

std::string keepAlnum(std::string_view text) {
  std::string kept;
  std::ranges::copy_if(text, std::back_inserter(kept), isAlnum);
  return kept;
}

std::string padFpdm12(std::string_view fplxdm, std::string_view fpdm) {
  return concat({fplxdm == kOrdinaryInvoice && fpdm.size() == 10 ? "00" : "", fpdm});
}

std::string trimFpdm10(std::string_view fplxdm, std::string_view fpdm) {
  const bool padded = fplxdm == kOrdinaryInvoice && fpdm.size() == 12 && fpdm.starts_with("00");
  return std::string(padded ? fpdm.substr(2) : fpdm);
}

std::string randomText(int length) {
  std::random_device source;
  std::uniform_int_distribution<int> offset(0, 8);
  std::string text;
  for (int i = 0; i < length; ++i) text += static_cast<char>((i % 2 == 0 ? 'A' : '0') + offset(source));
  return text;
}

}  // namespace kwfp
