#include "xml/syntax.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "platform/platform.h"
#include "xml/entities.h"

namespace kwfp::xml {
namespace {

constexpr std::string_view kCdataStart = "<![CDATA[";
constexpr std::string_view kCdataEnd = "]]>";

std::optional<std::size_t> sizeThrough(std::string_view text, std::size_t from, std::string_view end) {
  const std::size_t at = text.find(end, from);
  if (at == kNotFound) return std::nullopt;
  return at + end.size();
}

std::optional<std::size_t> declarationSize(std::string_view text) {
  for (std::size_t at = 0; (at = text.find_first_of(">[\"'", at)) != kNotFound; ++at) {
    if (text[at] == '>' || text[at] == '[') return at + 1;
    if ((at = text.find(text[at], at + 1)) == kNotFound) break;
  }
  return std::nullopt;
}

// Windows also gives bytes for the euro sign and for private-use characters, which are no part of GBK.
std::string inGbk(std::uint32_t character) {
  if (character > 0 && character < 0x80) return {static_cast<char>(character)};
  const bool mayExist = character < 0xD800 || (character >= 0xF900 && character <= 0xFFFF);
  const std::string bytes = mayExist ? platform::gbkBytes(static_cast<char16_t>(character)) : "";
  return bytes.size() == 2 ? bytes : "?";
}

std::optional<std::uint32_t> numberedCharacter(std::string_view number) {
  const bool hexadecimal = number.starts_with('x') || number.starts_with('X');
  const std::string_view digits = number.substr(hexadecimal ? 1 : 0);
  std::uint32_t character = 0;  // stays when the number is too large, and reads as a character that GBK lacks
  const char* end = digits.data() + digits.size();
  if (digits.empty() || std::from_chars(digits.data(), end, character, hexadecimal ? 16 : 10).ptr != end) return {};
  return character;
}

// Each of the next two decodes what the text begins with, and returns how much of it that was.
std::size_t decodeReference(std::string_view text, std::string& out) {
  const bool numbered = text.starts_with("&#");
  const std::string_view rest = text.substr(numbered ? 2 : 1);
  const std::string_view name(rest.begin(), std::ranges::find_if_not(rest, isAlnum));
  std::optional<std::uint32_t> character;
  if (rest.substr(name.size()).starts_with(';')) {
    character = numbered ? numberedCharacter(name) : std::optional<std::uint32_t>(entityCharacter(name));
  }
  out += character ? inGbk(*character) : "&";
  return character ? text.size() - rest.size() + name.size() + 1 : 1;
}

std::size_t decodeSpecialMarkup(std::string_view text, std::string& out) {
  const std::size_t size = specialMarkupSize(text).value_or(text.size());
  if (text.starts_with(kCdataStart)) {
    out += text.substr(kCdataStart.size(), size - kCdataStart.size() - kCdataEnd.size());
  }
  return size;
}

std::string_view plainStart(std::string_view text) {
  return {text.begin(), std::ranges::find_if(text, [](char c) { return c == '&' || c == '<'; })};
}

constexpr std::string_view escapeOf(char c, bool inAttribute) {
  if (c == '&') return "&amp;";
  if (c == '<') return "&lt;";
  if (c == '>') return "&gt;";
  if (inAttribute && c == '"') return "&quot;";
  if (inAttribute && c == '\'') return "&apos;";
  return {};
}

void appendValue(std::string& out, std::string_view text, bool inAttribute) {
  std::size_t written = 0;
  std::size_t at = 0;
  for (; at < text.size() && text[at] != '\0'; ++at) {
    const std::string_view escape = escapeOf(text[at], inAttribute);
    if (escape.empty()) continue;
    out.append(text, written, at - written).append(escape);
    written = at + 1;
  }
  out.append(text, written, at - written);
}

}  // namespace

std::optional<Attribute> takeAttribute(std::string_view& rest) {
  std::string_view text = trimmedLeft(rest);
  const std::string_view name = leadingName(text);
  text = trimmedLeft(text.substr(name.size()));
  if (name.empty() || !text.starts_with('=')) return std::nullopt;
  text = trimmedLeft(text.substr(1));
  if (!text.starts_with('"') && !text.starts_with('\'')) return std::nullopt;
  const std::size_t end = text.find(text.front(), 1);
  if (end == kNotFound || contains(text.substr(0, end), "<")) return std::nullopt;
  rest = text.substr(end + 1);
  return Attribute{name, text.substr(1, end - 1)};
}

std::optional<std::size_t> specialMarkupSize(std::string_view text) {
  if (text.starts_with("<!--")) return sizeThrough(text, 4, "-->");
  if (text.starts_with(kCdataStart)) return sizeThrough(text, kCdataStart.size(), kCdataEnd);
  if (text.starts_with("<?")) return sizeThrough(text, 2, "?>");
  return declarationSize(text);
}

std::string decoded(std::string_view written) {
  const std::string_view start = plainStart(written);
  if (start.size() == written.size()) return std::string(trimmed(written));
  std::string text;
  while (!written.empty()) {
    const std::string_view plain = plainStart(written);
    text += plain;
    written.remove_prefix(plain.size());
    if (written.empty()) break;
    written.remove_prefix(written.front() == '&' ? decodeReference(written, text) : decodeSpecialMarkup(written, text));
  }
  return std::move(trim(text));
}

void appendEscaped(std::string& out, std::string_view text) { appendValue(out, text, false); }

void appendAttribute(std::string& out, std::string_view name, std::string_view value) {
  out.append(" ").append(name).append("=\"");
  appendValue(out, value, true);
  out += '"';
}

}  // namespace kwfp::xml
