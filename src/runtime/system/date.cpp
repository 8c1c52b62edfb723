/*
 * Checks a calendar date written as text and reads the computer's clock, either as a local day or
 * as plain seconds.
 */
#include "runtime/system/date.h"

#include <chrono>
#include <ctime>

#include "runtime/system/parse.h"

namespace wz {

std::optional<Date> parseDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  // Read as unsigned so that a stray minus sign is refused: in "2024--1-05" the month would be
  // "-1".
  const auto year = parseNumber<unsigned>(text.substr(0, 4));
  const auto month = parseNumber<unsigned>(text.substr(5, 2));
  const auto day = parseNumber<unsigned>(text.substr(8, 2));
  if (!year || !month || !day) return std::nullopt;

  const Date date{static_cast<int>(*year), static_cast<int>(*month), static_cast<int>(*day)};
  // "2023-02-29" passes every test above, yet names no day.
  if (!(std::chrono::year(date.year) / date.month / date.day).ok()) return std::nullopt;
  return date;
}

Date localDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {.year = local.tm_year + 1900, .month = local.tm_mon + 1, .day = local.tm_mday};
}

std::int64_t timeInSeconds() { return std::time(nullptr); }

}  // namespace wz
