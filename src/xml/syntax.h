// The small pieces of XML. GBK never uses a byte below 0x40 inside a character, so markup is found byte by byte.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/text.h"

namespace kwfp::xml {

constexpr std::string_view kLineEnd = "\r\n";

constexpr bool isNameByte(char c) { return isAlnum(c) || !isAscii(c) || c == '_' || c == '-' || c == '.' || c == ':'; }

// The name that the text begins with; empty when there is none.
constexpr std::string_view leadingName(std::string_view text) {
  std::size_t size = 0;
  while (size < text.size() && isNameByte(text[size])) {
    size += isAscii(text[size]) || piece(text, size + 1, 1) < "@" ? 1 : 2;
  }
  return text.substr(0, size);
}

// The writer's names are those that any XML reader takes, which begin with a letter, '_', ':' or a byte beyond ASCII.
// The parser reads a client's name that begins with a digit, '-' or '.' as well, so that what follows it is not lost.
constexpr bool isNameStart(char c) { return isNameByte(c) && !isDigit(c) && c != '-' && c != '.'; }

constexpr bool isName(std::string_view text) {
  return !text.empty() && isNameStart(text.front()) && leadingName(text).size() == text.size();
}

struct Attribute {
  std::string_view name;
  std::string_view value;  // as written, without its quotes
};

// What follows the last attribute of a start tag: "/>" or ">", with any blanks before it.
constexpr std::string_view closingOf(std::string_view startTag) {
  std::size_t at = startTag.size() - (startTag.ends_with("/>") ? 2 : 1);
  while (at > 0 && isBlank(startTag[at - 1])) --at;
  return startTag.substr(at);
}

// Takes one attribute off the front of what is left of a start tag. Nothing, and no change, when none stands there.
std::optional<Attribute> takeAttribute(std::string_view& rest);

// The size of the comment, CDATA section, processing instruction or declaration that the text begins with;
// nothing when it never ends. A DOCTYPE counts up to its inner declarations, which follow as pieces of their own.
std::optional<std::size_t> specialMarkupSize(std::string_view text);

// What an element's content or an attribute's value stands for, trimmed.
std::string decoded(std::string_view written);

// These write a value up to its first zero byte, which XML cannot carry.
void appendEscaped(std::string& out, std::string_view text);
void appendAttribute(std::string& out, std::string_view name, std::string_view value);

}  // namespace kwfp::xml
