#pragma once
// The stored time format "yyyy/MM/dd HH:mm:ss" (and the holiday form "MM/dd/yyyy HH:mm:ss"), written
// and parsed exactly, invariant culture, no time zone. A failed parse gives the earliest representable
// time, 0001/01/01 00:00:00. Static, stateless.
#include <chrono>
#include <string>
#include <string_view>

namespace game {

using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

class DateTimeUtils {
public:
    static DateTime MinValue();
    static std::string ToStringFormatExact(DateTime time);
    static bool TryParseExactFormat(std::string_view time, DateTime& returnValue);
    static bool TryParseExactFormatMM(std::string_view time, DateTime& returnValue);
};

}  // namespace game
