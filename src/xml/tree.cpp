#include "xml/tree.h"

#include <limits>
#include <utility>

#include "xml/syntax.h"

namespace kwfp::xml {

std::string_view Tree::content(Id id) const {
  const Element& element = m_elements[id];
  return element.firstChild != kNone || view(element.endTag).empty() ? std::string_view() : view(element.text);
}

std::optional<std::string_view> Tree::attribute(Id id, std::string_view name) const {
  std::string_view rest = view(m_elements[id].startTag).substr(1 + m_elements[id].nameSize);
  while (const std::optional<Attribute> attribute = takeAttribute(rest)) {
    if (attribute->name == name) return attribute->value;
  }
  return std::nullopt;
}

Tree::Id Tree::insert(Id parent, Id previous, std::string_view tag, std::string_view text) {
  // The arguments may point into the store, so they are used up before it grows.
  std::string escaped;
  appendEscaped(escaped, text);
  const std::string startTag = concat({"<", tag, escaped.empty() ? "/>" : ">"});
  const std::string endTag = escaped.empty() ? "" : concat({"</", tag, ">"});
  if (!hasRoomFor(startTag.size() + escaped.size() + endTag.size() + 2 * view(m_elements[parent].startTag).size())) {
    return kNone;
  }
  openEmptyForm(parent);
  const Id id = addElement(parent, previous != kNone ? previous : m_elements[parent].lastChild);
  Element& element = m_elements[id];
  element.nameSize = static_cast<std::uint32_t>(tag.size());
  element.text = store(escaped);
  element.endTag = store(endTag);
  element.tail = store(kLineEnd);
  element.startTag = store(startTag);  // last, as its attributes usually follow
  becomeLastTag(id);
  return id;
}

bool Tree::setAttribute(Id id, std::string_view name, std::string_view value) {
  Span& startTag = m_elements[id].startTag;
  const std::string_view tag = view(startTag);
  const bool inPlace = id == m_lastTag;
  std::string_view rest = closingOf(tag);
  std::string_view before = tag.substr(0, tag.size() - rest.size());
  if (!inPlace || m_lastTagNames.contains(name)) {
    rest = tag.substr(1 + m_elements[id].nameSize);
    std::optional<Attribute> attribute;
    do {
      before = tag.substr(0, tag.size() - rest.size());
      attribute = takeAttribute(rest);
    } while (attribute && attribute->name != name);
  }

  // The name and the value may point into the store, so they are used up before it changes.
  std::string changed(inPlace ? std::string_view() : before);
  appendAttribute(changed, name, value);
  changed += rest;
  const std::size_t kept = inPlace ? startTag.begin + before.size() : m_store.size();
  if (kept + changed.size() > m_store.size() && !hasRoomFor(kept + changed.size() - m_store.size())) return false;
  if (!inPlace) {
    startTag = store(changed);
    becomeLastTag(id);
    return true;
  }
  m_lastTagNames.emplace(name);
  m_store.resize(kept);
  m_store += changed;
  m_text.clear();
  startTag.end = static_cast<std::uint32_t>(m_store.size());
  return true;
}

const std::string& Tree::text() const {
  if (!m_edited) return m_store;
  if (m_text.empty()) assembleText();
  return m_text;
}

bool Tree::hasRoomFor(std::size_t size) const {
  constexpr std::uint64_t kCapacity = std::numeric_limits<std::uint32_t>::max() - 16;  // less the line ends of an edit
  return static_cast<std::uint64_t>(m_store.size()) + size <= kCapacity;
}

Tree::Span Tree::store(std::string_view piece) {
  const auto begin = static_cast<std::uint32_t>(m_store.size());
  m_store += piece;
  m_edited = true;
  m_lastTag = kNone;
  m_text.clear();
  return {begin, static_cast<std::uint32_t>(m_store.size())};
}

Tree::Id Tree::addElement(Id parent, Id previous) {
  const auto id = static_cast<Id>(m_elements.size());
  Element& element = m_elements.emplace_back();
  element.parent = parent;
  element.next = std::exchange(previous != kNone ? m_elements[previous].next : m_elements[parent].firstChild, id);
  if (m_elements[parent].lastChild == previous) m_elements[parent].lastChild = id;
  return id;
}

void Tree::becomeLastTag(Id id) {
  m_lastTag = id;
  m_lastTagNames.clear();
  std::string_view rest = view(m_elements[id].startTag).substr(1 + m_elements[id].nameSize);
  while (const std::optional<Attribute> attribute = takeAttribute(rest)) m_lastTagNames.emplace(attribute->name);
}

// "<a/>" becomes "<a>" and "</a>" on lines of their own.
void Tree::openEmptyForm(Id id) {
  const std::string_view tag = view(m_elements[id].startTag);
  if (!tag.ends_with("/>")) return;
  const std::string startTag = concat({tag.substr(0, tag.size() - 2), ">"});
  const std::string endTag = concat({"</", name(id), ">"});
  m_elements[id].startTag = store(startTag);
  m_elements[id].text = store(kLineEnd);
  m_elements[id].endTag = store(endTag);
}

void Tree::assembleText() const {
  Id id = kDocument;
  do {
    m_text.append(view(m_elements[id].startTag)).append(view(m_elements[id].text));
    Id following = firstChild(id);
    for (; following == kNone && id != kDocument; id = parent(id)) {
      m_text.append(view(m_elements[id].endTag)).append(view(m_elements[id].tail));
      following = next(id);
    }
    id = following;
  } while (id != kNone);
}

}  // namespace kwfp::xml
