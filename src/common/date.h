#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/text.h"

namespace kwfp {

// The pieces of a YYYYMMDD text, short or empty where the text is.
struct DateText {
  explicit constexpr DateText(std::string_view date)
      : year(piece(date, 0, 4)), month(piece(date, 4, 2)), day(piece(date, 6, 2)) {}

  std::string_view year;
  std::string_view month;
  std::string_view day;
};

// YYYYMM.
constexpr std::string_view monthOf(std::string_view date) { return piece(date, 0, 6); }

// Two decimal digits to a byte: 2021-09-24 is 0x20 0x21 0x09 0x24. The valid years are 2000 to 2099.
using BcdDate = std::array<std::uint8_t, 4>;

std::optional<unsigned> fromBcd(std::uint8_t byte);
std::uint8_t toBcd(unsigned number);

// Nothing when the month is not 1 to 12.
std::optional<unsigned> daysInMonth(int year, unsigned month);

// True for a valid date.
bool checkBcdDate(const BcdDate& date);

// Each gives nothing unless the dates on both sides are valid.
std::optional<BcdDate> parseBcdDate(std::string_view yyyymmdd);
std::optional<std::chrono::sys_days> bcdDateToDay(const BcdDate& date);
std::optional<BcdDate> dayToBcdDate(std::chrono::sys_days day);
std::optional<BcdDate> bcdDateMinusDays(const BcdDate& date, unsigned days);

}  // namespace kwfp
