#pragma once

#include <cstddef>
#include <string>

#include "common/text.h"
#include "core/status.h"

namespace kwfp {

using TextTest = bool (*)(std::string&);

inline bool isOneLine(std::string& text) { return hasNoQuestionMark(text) && hasNoLineBreak(text); }

// The length is taken first, since most tests trim the text.
inline Status checkText(std::string& text, std::size_t least, std::size_t most, Error error,
                        TextTest test = isOneLine) {
  return require(text.size() >= least && text.size() <= most && test(text), error);
}

template <class Object>
struct TextRule {
  std::string Object::*member;
  std::size_t least;  // bytes
  std::size_t most;
  Error error;
  TextTest test = isOneLine;
};

template <class Object, class Rules>
Status checkTexts(Object& object, const Rules& rules) {
  for (const auto& rule : rules) KWFP_TRY(checkText(object.*rule.member, rule.least, rule.most, rule.error, rule.test));
  return {};
}

// A table of text rules as one rule for inOrder.
template <class Rules>
auto texts(const Rules& rules) {
  return [&rules](auto& object) { return checkTexts(object, rules); };
}

}  // namespace kwfp
