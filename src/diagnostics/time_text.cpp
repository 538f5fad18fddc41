#include "diagnostics/time_text.h"

namespace scenario::diagnostics {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

std::string two_digits(std::int64_t value) {
  const std::string digits = std::to_string(value);
  return value >= 0 && value < 10 ? "0" + digits : digits;
}

}  // namespace

std::string written_time(std::int64_t hours, std::int64_t minutes, std::int64_t seconds) {
  return std::to_string(hours) + ":" + two_digits(minutes) + ":" + two_digits(seconds);
}

std::string time_of_day(std::int64_t seconds) {
  std::int64_t day = seconds / kSecondsPerDay;
  std::int64_t in_day = seconds % kSecondsPerDay;
  if (in_day < 0) {
    in_day += kSecondsPerDay;
    --day;
  }
  std::string text = two_digits(in_day / 3600) + ":" + two_digits(in_day / 60 % 60) + ":" +
                     two_digits(in_day % 60);
  if (day == 1)
    text += " del giorno dopo";
  else if (day > 1)
    text += " di " + std::to_string(day) + " giorni dopo";
  else if (day < 0)
    text += " del giorno prima";
  return text;
}

std::string duration_text(std::int64_t seconds) {
  std::string text;
  const auto part = [&](std::int64_t value, const char* unit) {
    if (value == 0)
      return;
    text += (text.empty() ? "" : " ") + std::to_string(value) + " " + unit;
  };
  part(seconds / 3600, "h");
  part(seconds / 60 % 60, "min");
  part(seconds % 60, "s");
  return text.empty() ? "0 s" : text;
}

std::string kilometres_text(std::int64_t metres) {
  const std::int64_t tenths = (metres + 50) / 100;
  return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " km";
}

}  // namespace scenario::diagnostics
