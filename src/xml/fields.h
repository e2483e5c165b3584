// Reading by field table. Elements are sought forward only, so a table's order is part of the schema, and a field
// whose element is missing keeps its value.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/field.h"
#include "common/number.h"
#include "kwfp/markup.h"

namespace kwfp::xml {

inline bool readField(CMarkup& doc, MarkupText tag, std::string& value) {
  if (!doc.FindNextElement(tag)) return false;
  value = doc.ReadElementText();
  return true;
}

template <class Object, class... Tables>
void readFields(CMarkup& doc, Object& object, const Tables&... tables) {
  forEachField([&](const auto& field) { readField(doc, field.tag.data(), object.*field.member); }, tables...);
}

// Enters the element if it is there, and otherwise whichever element is current.
inline void descend(CMarkup& doc, MarkupText tag) {
  doc.FindNextElement(tag);
  doc.EnterElement();
}

constexpr int kMostLines = 65535;

// Reads <tag count="n"> with its <group xh="i"> children, calling readLine inside each group. Lines already held keep
// the fields that the group leaves out. False, with the cursor on the culprit, for a count or a number out of range:
// a negative count would pass the check's test for an empty container and reach the record.
template <class Line, class ReadLine>
bool readLines(CMarkup& doc, MarkupText tag, int& count, std::vector<Line>& lines, ReadLine readLine) {
  if (!doc.FindNextElement(tag)) return true;
  const int declared = toInt(doc.ReadAttribute("count"));
  if (declared < 0 || declared > kMostLines) return false;
  count = declared;
  if (count > 0) lines.resize(count);

  doc.EnterElement();
  while (doc.FindNextElement("group")) {
    const int number = toInt(doc.ReadAttribute("xh"));
    if (number < 1 || number > count) return false;
    doc.EnterElement();
    readLine(lines[number - 1]);
    doc.LeaveElement();
  }
  return doc.LeaveElement();
}

}  // namespace kwfp::xml
