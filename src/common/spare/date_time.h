// Calendar arithmetic on the disk's date-times, which no invoice needs today.
// A function gives nothing unless every date that it meets is valid.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/date.h"

namespace kwfp {

// A BcdDate followed by hour, minute and second.
using BcdDateTime = std::array<std::uint8_t, 7>;

BcdDateTime currentBcdDateTime();

bool isLeapYear(int year);
bool checkDateText(std::string_view yyyymmdd);
bool checkBcdDateTime(const BcdDateTime& time);

// Days and seconds count from 2000-01-01 00:00:00, which is 0.
std::optional<int> bcdDateToDayNumber(const BcdDate& date);
std::optional<std::int64_t> bcdDateTimeToSeconds(const BcdDateTime& time);
std::optional<BcdDateTime> secondsToBcdDateTime(std::int64_t seconds);

std::optional<BcdDateTime> bcdDateTimePlusDays(const BcdDateTime& time, unsigned days);
std::optional<BcdDateTime> bcdDateTimeMinusDays(const BcdDateTime& time, unsigned days);

}  // namespace kwfp
