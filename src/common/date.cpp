#include "common/date.h"

#include <algorithm>

#include "common/hex.h"

namespace kwfp {
namespace {

namespace chrono = std::chrono;

constexpr int kCentury = 2000;
constexpr chrono::sys_days kFirstDay = chrono::year(kCentury) / 1 / 1;
constexpr chrono::sys_days kLastDay = chrono::year(kCentury + 99) / 12 / 31;

}  // namespace

std::optional<unsigned> fromBcd(std::uint8_t byte) {
  const unsigned tens = byte >> 4U;
  const unsigned units = byte & 0xFU;
  if (tens > 9 || units > 9) return std::nullopt;
  return tens * 10 + units;
}

std::uint8_t toBcd(unsigned number) { return static_cast<std::uint8_t>(number / 10 << 4U | number % 10); }

std::optional<unsigned> daysInMonth(int year, unsigned month) {
  if (month < 1 || month > 12) return std::nullopt;
  return static_cast<unsigned>((chrono::year(year) / chrono::month(month) / chrono::last).day());
}

bool checkBcdDate(const BcdDate& date) { return bcdDateToDay(date).has_value(); }

std::optional<BcdDate> parseBcdDate(std::string_view yyyymmdd) {
  BcdDate date{};
  if (yyyymmdd.size() != 2 * date.size() || !std::ranges::all_of(yyyymmdd, isDigit)) return std::nullopt;
  std::ranges::copy(hexStringToBytes(yyyymmdd), date.begin());
  return checkBcdDate(date) ? std::optional(date) : std::nullopt;
}

std::optional<chrono::sys_days> bcdDateToDay(const BcdDate& date) {
  const std::optional<unsigned> yearOfCentury = fromBcd(date[1]);
  if (date[0] != toBcd(kCentury / 100) || !yearOfCentury) return std::nullopt;
  const int year = kCentury + static_cast<int>(*yearOfCentury);
  const unsigned month = fromBcd(date[2]).value_or(0);
  const unsigned day = fromBcd(date[3]).value_or(0);
  if (day < 1 || day > daysInMonth(year, month).value_or(0)) return std::nullopt;
  return chrono::year(year) / chrono::month(month) / chrono::day(day);
}

std::optional<BcdDate> dayToBcdDate(chrono::sys_days day) {
  if (day < kFirstDay || day > kLastDay) return std::nullopt;
  const chrono::year_month_day date(day);
  return BcdDate{toBcd(kCentury / 100), toBcd(static_cast<int>(date.year()) - kCentury),
                 toBcd(static_cast<unsigned>(date.month())), toBcd(static_cast<unsigned>(date.day()))};
}

std::optional<BcdDate> bcdDateMinusDays(const BcdDate& date, unsigned days) {
  const std::optional<chrono::sys_days> day = bcdDateToDay(date);
  return day ? dayToBcdDate(*day - chrono::days(days)) : std::nullopt;
}

}  // namespace kwfp
