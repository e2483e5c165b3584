#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/field.h"
#include "xml/syntax.h"

namespace kwfp::xml {

// Writes a document from start to end in the layout of CMarkup, without keeping an index of it.
class Writer {
 public:
  using Attributes = std::initializer_list<Attribute>;

  void element(std::string_view tag, std::string_view text, Attributes attributes = {});
  void element(std::string_view tag, int number) { element(tag, std::to_string(number)); }

  // For an element that will have children.
  void open(std::string_view tag, Attributes attributes);
  void close(std::string_view tag);

  // One element for each row of the field tables.
  template <class Object, class... Tables>
  void fields(const Object& object, const Tables&... tables) {
    forEachField([&](const auto& field) { element(field.tag, object.*field.member); }, tables...);
  }

  // <tag count="n"> with one <group xh="i"> for each line. The lines are first brought to a positive count.
  template <class Line, class... Tables>
  void lines(std::string_view tag, int count, std::vector<Line>& lines, const Tables&... tables) {
    if (count <= 0) return element(tag, "", {{"count", std::to_string(count)}});
    lines.resize(count);
    open(tag, {{"count", std::to_string(count)}});
    int number = 0;
    for (const Line& line : lines) {
      open("group", {{"xh", std::to_string(++number)}});
      fields(line, tables...);
      close("group");
    }
    close(tag);
  }

  [[nodiscard]] const std::string& text() const { return m_text; }

 private:
  void startTag(std::string_view tag, Attributes attributes);

  std::string m_text;
};

// "<tag>text</tag>" without a line end and never in the empty form, as business-information texts are written.
std::string inlineElement(std::string_view tag, std::string_view text);

}  // namespace kwfp::xml
