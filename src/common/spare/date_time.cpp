#include "common/spare/date_time.h"

#include "platform/platform.h"

namespace kwfp {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kDayZero = chrono::year(2000) / 1 / 1;
constexpr std::int64_t kSecondsPerDay = 86400;

std::optional<BcdDateTime> shifted(const BcdDateTime& time, std::int64_t days) {
  const std::optional<std::int64_t> seconds = bcdDateTimeToSeconds(time);
  return seconds ? secondsToBcdDateTime(*seconds + days * kSecondsPerDay) : std::nullopt;
}

}  // namespace

BcdDateTime currentBcdDateTime() {
  const platform::LocalTime now = platform::localTime();
  return {toBcd(now.year / 100), toBcd(now.year % 100), toBcd(now.month), toBcd(now.day),
          toBcd(now.hour),       toBcd(now.minute),     toBcd(now.second)};
}

bool isLeapYear(int year) { return chrono::year(year).is_leap(); }

bool checkDateText(std::string_view yyyymmdd) { return parseBcdDate(yyyymmdd).has_value(); }

bool checkBcdDateTime(const BcdDateTime& time) { return bcdDateTimeToSeconds(time).has_value(); }

std::optional<int> bcdDateToDayNumber(const BcdDate& date) {
  const std::optional<chrono::sys_days> day = bcdDateToDay(date);
  if (!day) return std::nullopt;
  return static_cast<int>((*day - kDayZero).count());
}

std::optional<std::int64_t> bcdDateTimeToSeconds(const BcdDateTime& time) {
  const std::optional<int> day = bcdDateToDayNumber({time[0], time[1], time[2], time[3]});
  const std::int64_t hour = fromBcd(time[4]).value_or(24);
  const std::int64_t minute = fromBcd(time[5]).value_or(60);
  const std::int64_t second = fromBcd(time[6]).value_or(60);
  if (!day || hour >= 24 || minute >= 60 || second >= 60) return std::nullopt;
  return *day * kSecondsPerDay + (hour * 60 + minute) * 60 + second;
}

std::optional<BcdDateTime> secondsToBcdDateTime(std::int64_t seconds) {
  const std::optional<BcdDate> date = dayToBcdDate(kDayZero + chrono::days(seconds / kSecondsPerDay));
  if (seconds < 0 || !date) return std::nullopt;
  const auto [century, year, month, day] = *date;
  const auto time = static_cast<unsigned>(seconds % kSecondsPerDay);
  return BcdDateTime{century, year, month, day, toBcd(time / 3600), toBcd(time / 60 % 60), toBcd(time % 60)};
}

std::optional<BcdDateTime> bcdDateTimePlusDays(const BcdDateTime& time, unsigned days) { return shifted(time, days); }

std::optional<BcdDateTime> bcdDateTimeMinusDays(const BcdDateTime& time, unsigned days) {
  return shifted(time, -static_cast<std::int64_t>(days));
}

}  // namespace kwfp
