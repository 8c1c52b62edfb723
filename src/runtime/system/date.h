#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace wz {

// A day of the calendar; months and days count from 1.
struct Date {
  int year = 2000;
  int month = 6;
  int day = 1;

  bool operator==(const Date&) const = default;
};

// Reads "YYYY-MM-DD"; nothing for other text or a day that does not exist.
std::optional<Date> parseDate(std::string_view text);

// Today in the computer's time zone.
Date localDate();

// Seconds since the start of 1970, by the computer's clock.
std::int64_t timeInSeconds();

}  // namespace wz
