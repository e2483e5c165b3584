#include "core/print_layout.h"

#include "common/number.h"
#include "common/text.h"

namespace kwfp {

using std::to_string;

std::string printedRate(std::string_view rate, std::string_view slbs) {
  if (slbs == zero_rate::kExempt) return "免税";
  return slbs == zero_rate::kNotTaxable ? "不征税" : formatSlv(rate);
}

void PrintLayout::item(std::string_view text, const PrintItem& at) {
  m_xml.element("Item", text,
                {{"x", to_string(at.x)},
                 {"y", to_string(at.y)},
                 {"w", to_string(at.w)},
                 {"h", to_string(at.h)},
                 {"s", to_string(at.s)},
                 {"f", at.f},
                 {"z", to_string(at.z)}});
}

void PrintLayout::crossedCircle(const PrintItem& at) {
  m_xml.element(
      "OX", "1",
      {{"x", to_string(at.x)}, {"y", to_string(at.y)}, {"w", "0"}, {"h", "0"}, {"s", to_string(at.s)}, {"f", at.f}});
}

void PrintLayout::codeLines(std::string_view code, int count, std::size_t width, PrintItem first, int step) {
  for (int line = 0; line < count; ++line, first.y += step) item(piece(code, line * width, width), first);
}

ErrorCode PrintLayout::finish(std::string& out) const {
  out += m_xml.text();
  return 0;
}

}  // namespace kwfp
