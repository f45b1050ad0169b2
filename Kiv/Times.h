#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {
class Clock;
}

/// The game's clock in whole seconds (the local wall clock read as UTC) and the arithmetic of the
/// countdowns shown on screen. Arithmetic wraps like 32-bit integers. Using it before Use is a
/// programming error.
namespace Kiv::Times {

/// Installs the clock Now reads (not owned); nullptr uninstalls it.
void Use(const Engine::Clock* clock);

/// Seconds since 1970-01-01 00:00:00 of the local wall clock, truncated to 32 bits.
int32_t Now();
/// Whole local days since 1970-01-01: Now() / 86400.
int32_t NowDay();
/// One minute past the start of the current local day.
int32_t DayFirstSecond();

int32_t Seconds(int32_t count);
int32_t Minutes(int32_t count);
int32_t Hours(int32_t count);
int32_t Days(int32_t count);

/// True when more than `count` units passed since the time stored under the key `index`
/// (0 when absent): Now() - stored > count units, strictly.
bool SecondsElapsedSince(std::string_view index, int32_t count);
bool MinutesElapsedSince(std::string_view index, int32_t count);
bool HoursElapsedSince(std::string_view index, int32_t count);
bool DaysElapsedSince(std::string_view index, int32_t count);

/// The time left until `value` split into hours, minutes (0..59) and seconds (0..59); each
/// division truncates toward zero, so a moment already past gives zero or negative parts.
int32_t HoursLeft(int32_t value);
int32_t MinutesLeft(int32_t value);
int32_t SecondsLeft(int32_t value);

/// Two-digit display of a countdown part: 9 or less gets a "0" in front ("05", "0-3"), 10 and above plain.
std::string Decorate(int32_t value);

}  // namespace Kiv::Times
