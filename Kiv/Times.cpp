/*
 * Reads the installed wall clock as 32-bit seconds and derives day numbers, elapsed checks and
 * countdown parts from it. The elapsed checks also read a stored time, so they need Storage to
 * have its store installed. Sums are done in 64 bits and cut back to 32 by Wrap.
 */
#include "Kiv/Times.h"

#include <cstdio>

#include "Engine/Core/Fatal.h"
#include "Engine/Platform/Clock.h"
#include "Kiv/Storage.h"

namespace Kiv::Times {

namespace {

const Engine::Clock* installed = nullptr;

// Stored times come from save files and may be anything: differences and products wrap like
// 32-bit integers rather than overflow.
int32_t Wrap(int64_t value) { return static_cast<int32_t>(value); }

bool ElapsedSince(std::string_view index, int32_t seconds) {
    // The limit itself does not count as elapsed: with 1000 stored and a limit of 60 seconds, 1060
    // gives false and 1061 gives true.
    return Wrap(int64_t{Now()} - Storage::GetInt(index, 0)) > seconds;
}

int32_t Left(int32_t value) { return Wrap(int64_t{value} - Now()); }

}  // namespace

void Use(const Engine::Clock* clock) { installed = clock; }

int32_t Now() {
    if (installed == nullptr) KIV_FATAL("Kiv::Times: no clock installed; call Kiv::Times::Use(clock) before using it");
    return Wrap(installed->WallSeconds());
}

int32_t NowDay() { return Now() / 86400; }

int32_t DayFirstSecond() {
    const int32_t now = Now();
    // For a now of 200000 the remainder is 27200, so the day starts at 172800 and the result is
    // 172860.
    return Wrap(int64_t{now} - now % 86400 + 60);
}

int32_t Seconds(int32_t count) { return count; }
int32_t Minutes(int32_t count) { return Wrap(int64_t{count} * 60); }
int32_t Hours(int32_t count) { return Wrap(int64_t{count} * 3600); }
int32_t Days(int32_t count) { return Wrap(int64_t{count} * 86400); }

bool SecondsElapsedSince(std::string_view index, int32_t count) { return ElapsedSince(index, Seconds(count)); }
bool MinutesElapsedSince(std::string_view index, int32_t count) { return ElapsedSince(index, Minutes(count)); }
bool HoursElapsedSince(std::string_view index, int32_t count) { return ElapsedSince(index, Hours(count)); }
bool DaysElapsedSince(std::string_view index, int32_t count) { return ElapsedSince(index, Days(count)); }

int32_t HoursLeft(int32_t value) { return Left(value) / 3600; }

// With 3725 seconds left, HoursLeft takes 1 hour, the remaining 125 seconds give 2 minutes, and
// SecondsLeft returns 5.
int32_t MinutesLeft(int32_t value) { return Wrap(int64_t{Left(value)} - int64_t{HoursLeft(value)} * 3600) / 60; }

int32_t SecondsLeft(int32_t value) {
    return Wrap(int64_t{Left(value)} - int64_t{HoursLeft(value)} * 3600 - int64_t{MinutesLeft(value)} * 60);
}

std::string Decorate(int32_t value) {
    char text[16];
    // The longest result, a "0" before the lowest int32, takes 12 characters and the terminator,
    // so 16 bytes are enough.
    std::snprintf(text, sizeof text, value <= 9 ? "0%d" : "%d", value);
    return text;
}

}  // namespace Kiv::Times
