// A print layout: a flat run of XML elements, each of which places one text on the form.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/records.h"
#include "core/invoice.h"
#include "xml/writer.h"

namespace kwfp {

constexpr std::string_view kSongti = "宋体";
constexpr std::string_view kHeiti = "黑体";
constexpr std::string_view kCourier = "Courier New";

// What a print operation answers for an invoice that cannot be printed. It is no error code, and nothing is stored.
constexpr ErrorCode kVoidNotPrinted = 1;

// Going by the last record read, so that a new object prints as a blue invoice.
inline bool isPrintable(const CKwFp& fp) { return fp.m_skpKplx == kBlue || fp.m_skpKplx == kRed; }

template <class T>
struct FromLength {
  std::size_t bytes;
  T value;
};

// `shortest`, or the value of the last step whose length the text reaches.
template <class T>
T byLength(std::string_view text, T shortest, std::initializer_list<FromLength<T>> steps) {
  for (const FromLength<T>& step : steps) {
    if (text.size() >= step.bytes) shortest = step.value;
  }
  return shortest;
}

// The word for an exempt or untaxed rate, and otherwise the percentage.
std::string printedRate(std::string_view rate, std::string_view slbs);

// What stands for a tax that is not shown.
constexpr std::string_view kStars = "***";

class PrintLayout {
 public:
  void item(std::string_view text, const PrintItem& at);

  // The crossed circle that stands before the amount in capitals, so that nothing can be written in front of it.
  void crossedCircle(const PrintItem& at);

  // A tax-control code in `count` lines of `width` characters, `step` apart.
  void codeLines(std::string_view code, int count, std::size_t width, PrintItem first, int step);

  ErrorCode finish(std::string& out) const;

 private:
  xml::Writer m_xml;
};

}  // namespace kwfp
