/*
 * Builds markup by appending to one string. startTag leaves its tag open, so the caller must end
 * it: element with "/>" or with ">", text and an end tag, open with ">" alone.
 */
#include "xml/writer.h"

namespace kwfp::xml {

void Writer::element(std::string_view tag, std::string_view text, Attributes attributes) {
  startTag(tag, attributes);
  // A text that starts with a zero byte also counts as empty and takes the short form.
  if (text.empty() || text.front() == '\0') {
    m_text.append("/>").append(kLineEnd);
    return;
  }
  m_text += '>';
  appendEscaped(m_text, text);
  close(tag);
}

void Writer::open(std::string_view tag, Attributes attributes) {
  startTag(tag, attributes);
  m_text.append(">").append(kLineEnd);
}

void Writer::close(std::string_view tag) { m_text.append("</").append(tag).append(">").append(kLineEnd); }

void Writer::startTag(std::string_view tag, Attributes attributes) {
  m_text.append("<").append(tag);
  for (const Attribute& attribute : attributes) appendAttribute(m_text, attribute.name, attribute.value);
}

std::string inlineElement(std::string_view tag, std::string_view text) {
  std::string escaped;
  appendEscaped(escaped, text);
  return concat({"<", tag, ">", escaped, "</", tag, ">"});
}

}  // namespace kwfp::xml
