#include <algorithm>

#include "xml/syntax.h"
#include "xml/tree.h"

namespace kwfp::xml {

// One pass from tag to tag. The chain of parents stands in for a stack, so depth costs nothing.
class Tree::Parser {
 public:
  explicit Parser(Tree& tree) : m_tree(tree), m_elements(tree.m_elements), m_text(tree.m_store), m_rest(m_text) {}

  bool run() {
    constexpr std::size_t kShortElement = 14;  // bytes; an invoice's elements are longer than that on average
    m_elements.reserve(m_text.size() / kShortElement);
    bool sound = true;
    while (sound && skipToMarkup()) sound = readMarkup();
    runningText().end = static_cast<std::uint32_t>(m_text.size());
    return sound && m_open == kDocument && m_tree.firstChild(kDocument) != kNone;
  }

 private:
  [[nodiscard]] std::uint32_t position() const { return static_cast<std::uint32_t>(m_text.size() - m_rest.size()); }

  // The span that the characters between two tags belong to.
  Span& runningText() {
    Element& open = m_elements[m_open];
    return open.lastChild != kNone ? m_elements[open.lastChild].tail : open.text;
  }

  bool skipToMarkup() {
    m_rest = {std::ranges::find(m_rest, '<'), m_rest.end()};
    return !m_rest.empty();
  }

  bool readMarkup() {
    if (m_rest.starts_with("</")) return readEndTag();
    if (!m_rest.starts_with("<!") && !m_rest.starts_with("<?")) return readStartTag();
    const std::optional<std::size_t> size = specialMarkupSize(m_rest);
    m_rest.remove_prefix(size.value_or(0));
    return size.has_value();
  }

  // Ends the running text and takes the tag that reaches up to `after`.
  Span takeTag(std::string_view after) {
    const std::uint32_t begin = runningText().end = position();
    m_rest = after;
    return {begin, position()};
  }

  bool readStartTag() {
    const std::string_view name = leadingName(m_rest.substr(1));
    std::string_view rest = m_rest.substr(1 + name.size());
    while (!rest.starts_with('>') && takeAttribute(rest)) {
    }
    rest = trimmedLeft(rest);
    const bool emptyForm = rest.starts_with("/>");
    if (name.empty() || !(emptyForm || rest.starts_with('>'))) return false;

    const Span startTag = takeTag(rest.substr(emptyForm ? 2 : 1));
    const Id id = m_tree.addElement(m_open, m_elements[m_open].lastChild);
    Element& element = m_elements[id];
    element.nameSize = static_cast<std::uint32_t>(name.size());
    element.startTag = startTag;
    element.text = element.tail = {position(), position()};
    if (!emptyForm) m_open = id;
    return true;
  }

  bool readEndTag() {
    if (m_open == kDocument) return false;
    const std::string_view name = m_tree.name(m_open);
    const std::string_view rest = trimmedLeft(piece(m_rest, 2 + name.size()));
    if (!m_rest.substr(2).starts_with(name) || !rest.starts_with('>')) return false;

    Element& element = m_elements[m_open];
    element.endTag = takeTag(rest.substr(1));
    element.tail = {position(), position()};
    m_open = element.parent;
    return true;
  }

  Tree& m_tree;
  std::vector<Element>& m_elements;
  std::string_view m_text;
  std::string_view m_rest;
  Id m_open = kDocument;
};

bool Tree::parse(std::string_view text) {
  Tree parsed;  // built apart, since the text may be this tree's own
  if (parsed.hasRoomFor(text.size())) parsed.m_store = text;
  const bool wellFormed = Parser(parsed).run();
  *this = std::move(parsed);
  return wellFormed;
}

}  // namespace kwfp::xml
