#include "kwfp/markup.h"

#include "xml/syntax.h"
#include "xml/tree.h"

using kwfp::xml::Tree;

struct CMarkup::State {
  Tree tree;
  Tree::Id parent = Tree::kDocument;
  Tree::Id current = Tree::kNone;
  Tree::Id child = Tree::kNone;  // where the cursor stood inside the current element when it left it

  bool moveTo(Tree::Id element) {
    if (element == Tree::kNone) return false;
    current = element;
    child = Tree::kNone;
    return true;
  }
};

CMarkup::CMarkup() : m_state(std::make_unique<State>()) {}

CMarkup::CMarkup(const CMarkup& other) : m_state(std::make_unique<State>(*other.m_state)) {}

CMarkup& CMarkup::operator=(const CMarkup& other) {
  if (this != &other) *m_state = *other.m_state;
  return *this;
}

CMarkup::~CMarkup() = default;

bool CMarkup::ParseDocument(MarkupText text) {
  m_state->parent = Tree::kDocument;
  m_state->current = m_state->child = Tree::kNone;
  return m_state->tree.parse(text.c_str());
}

const std::string& CMarkup::DocumentText() const { return m_state->tree.text(); }

bool CMarkup::FindNextElement(MarkupText tag) {
  const auto& [tree, parent, current, child] = *m_state;
  const std::string_view name = tag.c_str();
  Tree::Id element = current != Tree::kNone ? tree.next(current) : tree.firstChild(parent);
  while (element != Tree::kNone && tree.name(element) != name) element = tree.next(element);
  return m_state->moveTo(element);
}

bool CMarkup::EnterElement() {
  auto& [tree, parent, current, child] = *m_state;
  if (current == Tree::kNone) return false;
  parent = current;
  current = child;
  child = Tree::kNone;
  return true;
}

bool CMarkup::LeaveElement() {
  auto& [tree, parent, current, child] = *m_state;
  if (parent == Tree::kDocument) return false;
  child = current;
  current = parent;
  parent = tree.parent(parent);
  return true;
}

std::string CMarkup::ReadElementText() const {
  if (m_state->current == Tree::kNone) return {};
  return kwfp::xml::decoded(m_state->tree.content(m_state->current));
}

std::string CMarkup::ReadAttribute(MarkupText name) const {
  if (m_state->current == Tree::kNone) return {};
  return kwfp::xml::decoded(m_state->tree.attribute(m_state->current, name.c_str()).value_or(""));
}

bool CMarkup::AppendElement(MarkupText tag, MarkupText text, int /*flags*/) {
  return kwfp::xml::isName(tag.c_str()) &&
         m_state->moveTo(m_state->tree.insert(m_state->parent, m_state->current, tag.c_str(), text.c_str()));
}

bool CMarkup::AppendElement(MarkupText tag, int number, int flags) {
  return AppendElement(tag, std::to_string(number), flags);
}

bool CMarkup::WriteAttribute(MarkupText name, MarkupText value) {
  return m_state->current != Tree::kNone && kwfp::xml::isName(name.c_str()) &&
         m_state->tree.setAttribute(m_state->current, name.c_str(), value.c_str());
}

bool CMarkup::WriteAttribute(MarkupText name, int number) { return WriteAttribute(name, std::to_string(number)); }
