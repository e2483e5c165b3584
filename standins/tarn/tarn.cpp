#include "tarn.h"

#include "common/hex.h"
#include "common/text.h"

namespace {

constexpr std::size_t kSignatureParameterAt = 248;
constexpr std::size_t kInvoiceCodeAt = 264;

// The vehicle types have codes of their own; the two short ones have two more characters in front.
std::size_t taxControlCodeWidth(std::string_view typeCode) {
  if (typeCode == "005") return 190;
  if (typeCode == "009") return 144;
  return typeCode == "006" || typeCode == "025" ? 22 : 112;
}

// The same record always gets the same characters.
std::string madeUp(std::string_view body, std::string_view alphabet, std::size_t length) {
  std::uint32_t state = 0;
  for (const char c : body.substr(0, 1024)) state = state * 31 + static_cast<unsigned char>(c);
  std::string text;
  while (text.size() < length) {
    state = state * 1664525 + 1013904223;
    text += alphabet[(state >> 16U) % alphabet.size()];
  }
  return text;
}

}  // namespace

int TarnIsLoaded() { return 1; }

namespace tarn {

std::string taxItems(std::initializer_list<int> rates) {
  std::string record = "000000";
  for (const int rate : rates) record += kwfp::hexText(rate, 14) + std::string(162, '0');
  return record;
}

std::string answer(std::string_view typeCode, std::string_view body, int state) {
  const bool voidedBlank = state % 0x80 == 2;  // its answer ends after the invoice number
  if (voidedBlank) body = body.substr(0, kInvoiceCodeAt + (typeCode == "004" || typeCode == "009" ? 10 : 12) + 8);
  const std::size_t width = voidedBlank ? 0 : taxControlCodeWidth(typeCode);
  const std::string code = madeUp(body, width > 22 ? "0123456789+-*/<>" : "0123456789", width);
  // The header counts pairs of characters, so a signature of odd length cannot be given.
  const auto signatureLength =
      static_cast<std::size_t>(kwfp::parseHex(kwfp::piece(body, kSignatureParameterAt, 4)).value_or(0));
  const std::string signature = madeUp(body, "0123456789ABCDEF", signatureLength % 2 == 0 ? signatureLength : 0);
  const std::size_t bytes = (body.size() + code.size() + signature.size()) / 2;
  return kwfp::concat({"8101", kwfp::hexText(state, 2), kwfp::hexText(bytes, 8), body, code, signature});
}

}  // namespace tarn
