#pragma once
// The stored time format "yyyy/MM/dd HH:mm:ss" (and the holiday form "MM/dd/yyyy HH:mm:ss"), written
// and parsed exactly, invariant culture, no time zone. A failed parse gives the earliest representable
// time, 0001/01/01 00:00:00. Static, stateless.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/DateTime.h"

namespace game {

class DateTimeUtils {
public:
    static DateTime MinValue();
    static std::string ToStringFormatExact(DateTime time);
    static bool TryParseExactFormat(std::string_view time, DateTime& returnValue);
    static bool TryParseExactFormatMM(std::string_view time, DateTime& returnValue);
    // Sets `value` only when `time` is a stored time; otherwise leaves it as it was.
    static void TryParseExact(std::string_view time, DateTime& value);
    static std::string ToShortDateStringExact(DateTime time);  // "yyyy/MM/dd"
    static bool TryParseExactShortDateFormat(std::string_view time, DateTime& returnValue);
    static DateTime GetTomorrowTimeStamp();
    // The time whose 64-bit packed form (100 ns ticks since 0001/01/01 in the low 62 bits, the zone kind
    // in the top two) is `value`; the kind is dropped.
    static DateTime FromBinary(std::int64_t value);
    // Whether both instants fall on the same calendar day.
    static bool IsSameDays(DateTime a, DateTime b);
};

}  // namespace game
