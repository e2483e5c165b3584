#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kwfp::xml {

// The elements of a document, as spans of one store of text that only ever grows. An edit adds its new pieces to the
// store and relinks, so it never moves the text behind it; the document's text is put together when asked for.
class Tree {
 public:
  using Id = std::uint32_t;
  static constexpr Id kDocument = 0;  // the parent of the top-level elements
  static constexpr Id kNone = 0;      // the document is nobody's child or sibling

  // Replaces the tree. Returns false, with the elements before the fault, when the text is not well-formed.
  bool parse(std::string_view text);
  [[nodiscard]] const std::string& text() const;

  [[nodiscard]] Id parent(Id id) const { return m_elements[id].parent; }
  [[nodiscard]] Id firstChild(Id id) const { return m_elements[id].firstChild; }
  [[nodiscard]] Id next(Id id) const { return m_elements[id].next; }
  [[nodiscard]] std::string_view name(Id id) const {
    return {m_store.data() + m_elements[id].startTag.begin + 1, m_elements[id].nameSize};
  }

  // Both as written, not decoded. An element with children, or one that never ends, has no content.
  [[nodiscard]] std::string_view content(Id id) const;
  [[nodiscard]] std::optional<std::string_view> attribute(Id id, std::string_view name) const;

  // Adds an element after `previous`, or as the last child for kNone. These fail only when the store is full.
  Id insert(Id parent, Id previous, std::string_view tag, std::string_view text);
  bool setAttribute(Id id, std::string_view name, std::string_view value);

 private:
  struct Span {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
  };

  // An element reads: startTag, text, its children, endTag, tail.
  struct Element {
    Span startTag;
    Span text;
    Span endTag;
    Span tail;
    std::uint32_t nameSize = 0;
    Id parent = kDocument;
    Id firstChild = kNone;
    Id lastChild = kNone;
    Id next = kNone;
  };

  class Parser;

  [[nodiscard]] std::string_view view(Span span) const { return {m_store.data() + span.begin, span.end - span.begin}; }
  [[nodiscard]] bool hasRoomFor(std::size_t size) const;
  Span store(std::string_view piece);
  Id addElement(Id parent, Id previous);
  void openEmptyForm(Id id);
  void becomeLastTag(Id id);
  void assembleText() const;

  std::string m_store;
  std::vector<Element> m_elements{1};

  // The element whose start tag ends the store can take attributes where it stands, so that writing many of them
  // costs neither a copy of the tag nor a search of it for each.
  Id m_lastTag = kNone;
  std::set<std::string, std::less<>> m_lastTagNames;
  bool m_edited = false;       // until then the store is the document's text
  mutable std::string m_text;  // afterwards this is, once assembled
};

}  // namespace kwfp::xml
