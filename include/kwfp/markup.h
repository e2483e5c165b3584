#pragma once

#include <memory>
#include <string>

#include "kwfp/export.h"

/// A zero-terminated text argument. It borrows the text, and a null pointer is an empty text.
class MarkupText {
 public:
  MarkupText(const char* text = nullptr) : m_text(text != nullptr ? text : "") {}
  MarkupText(const std::string& text) : m_text(text.c_str()) {}

  [[nodiscard]] const char* c_str() const { return m_text; }

 private:
  const char* m_text;
};

/// An XML document of GBK bytes with a cursor: a parent element and, among its children, a current one.
/// Reading and writing take time in proportion to the text. One thread uses a document at a time.
class KWFP_API CMarkup {
 public:
  /// An empty document.
  CMarkup();
  /// A copy has its own text and its own cursor.
  CMarkup(const CMarkup& other);
  CMarkup& operator=(const CMarkup& other);
  ~CMarkup();

  /// Replaces the document by a copy of the text and puts the cursor at document level, before the first element.
  /// Declarations, comments, processing instructions and a DOCTYPE are passed over; no file is ever opened.
  /// Returns false for a text that is not well-formed: only the elements before the fault can then be found.
  /// A name that begins with a digit, `-` or `.`, which the writer refuses, is read like any other.
  bool ParseDocument(MarkupText text);

  /// The whole text, valid until the document changes.
  [[nodiscard]] const std::string& DocumentText() const;

  /// Moves forward among the siblings to the next element of exactly this name. Without one the cursor stays.
  bool FindNextElement(MarkupText tag);

  /// Makes the current element the parent. False without a current element.
  bool EnterElement();

  /// Makes the parent the current element. False at document level.
  bool LeaveElement();

  /// The current element's text, with references decoded and white space trimmed. Empty for an element that has
  /// child elements. A reference to a character that GBK lacks reads as "?".
  [[nodiscard]] std::string ReadElementText() const;

  /// An attribute of the current element, decoded and trimmed. Empty when absent.
  [[nodiscard]] std::string ReadAttribute(MarkupText name) const;

  /// Adds an element after the current one, or else as the parent's last child, and makes it current. Each element
  /// ends its line with CR LF. False when the tag is not a name, and then nothing is written and the cursor stays.
  /// A name begins with a letter, `_`, `:` or a GBK character (a byte from 0x80) and goes on with those, digits, `-`
  /// and `.`. `flags` is reserved and must be 0.
  bool AppendElement(MarkupText tag, MarkupText text = {}, int flags = 0);
  bool AppendElement(MarkupText tag, int number, int flags = 0);

  /// Adds an attribute to the current element, or replaces its value. False, and nothing written, without a current
  /// element or when `name` is not a name as above.
  bool WriteAttribute(MarkupText name, MarkupText value);
  bool WriteAttribute(MarkupText name, int number);

 private:
  struct State;
  std::unique_ptr<State> m_state;
};
