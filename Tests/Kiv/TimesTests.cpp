/*
 * Checks clock reading, day boundaries, elapsed-time tests and countdown splitting against a clock
 * that moves only when told to. The time functions take the present from the clock in Globals, and
 * the elapsed checks also read a stored timestamp from the preference store, so the fixture
 * installs both. Times are whole seconds in int32.
 */
#include <gtest/gtest.h>

#include "Engine/Backends/Null/MemoryPreferenceStore.h"
#include "Engine/Platform/Clock.h"
#include "Kiv/Storage.h"
#include "Kiv/Times.h"
#include "Services/Globals.h"

namespace Times = Kiv::Times;

namespace {

// 2026-12-23 08:30:15 on the local wall clock.
constexpr int32_t kMorning = 1798014615;
// Midnight of the same day: kMorning less 30615 s, which is 8 h 30 min 15 s. It is exactly 20810
// days of 86400 s.
constexpr int32_t kMidnight = 1797984000;

class TimesTest : public testing::Test {
protected:
    TimesTest() {
        clock.SetWallSeconds(kMorning);
        Globals::Install({.store = &store, .clock = &clock});
    }
    // Runs before clock and store are destroyed, so Globals does not keep pointers to dead
    // objects.
    ~TimesTest() override { Globals::Reset(); }

    Engine::Clock clock;
    Engine::MemoryPreferenceStore store;
};

}  // namespace

TEST_F(TimesTest, NowFollowsTheInstalledClock) {
    EXPECT_EQ(Times::Now(), kMorning);
    clock.Advance(1.75);  // running time carries the wall clock; fractions are truncated
    EXPECT_EQ(Times::Now(), kMorning + 1);
    clock.AdvanceWall(3600);
    EXPECT_EQ(Times::Now(), kMorning + 3601);
}

TEST_F(TimesTest, DaysStartAtLocalMidnight) {
    EXPECT_EQ(Times::NowDay(), kMidnight / 86400);
    // The day's first second is taken as one minute past midnight. At midnight itself, below, the
    // result therefore lies 60 s ahead of the clock.
    EXPECT_EQ(Times::DayFirstSecond(), kMidnight + 60);
    clock.SetWallSeconds(kMidnight);
    EXPECT_EQ(Times::DayFirstSecond(), kMidnight + 60);
    // One second earlier belongs to day 20809, and the first second moves back a whole day with
    // it.
    clock.SetWallSeconds(kMidnight - 1);
    EXPECT_EQ(Times::NowDay(), kMidnight / 86400 - 1);
    EXPECT_EQ(Times::DayFirstSecond(), kMidnight - 86400 + 60);
}

TEST_F(TimesTest, UnitsInSeconds) {
    EXPECT_EQ(Times::Seconds(7), 7);
    EXPECT_EQ(Times::Minutes(2), 120);
    EXPECT_EQ(Times::Hours(3), 10800);
    EXPECT_EQ(Times::Days(2), 172800);
}

TEST_F(TimesTest, ElapsedSinceIsStrict) {
    struct Case {
        bool (*elapsed)(std::string_view, int32_t);
        int32_t count;
        int32_t unit;
    } cases[] = {
        {Times::SecondsElapsedSince, 30, 1},
        {Times::MinutesElapsedSince, 5, 60},
        {Times::HoursElapsedSince, 24, 3600},
        {Times::DaysElapsedSince, 1, 86400},
    };
    for (const Case& c : cases) {
        // Five minutes give a span of 300 s: a stamp 300 s old has not elapsed yet, one 301 s old
        // has.
        const int32_t span = c.count * c.unit;
        Kiv::Storage::SetInt("wheel.time", kMorning - span);
        EXPECT_FALSE(c.elapsed("wheel.time", c.count)) << "exactly " << span << " s";
        Kiv::Storage::SetInt("wheel.time", kMorning - span - 1);
        EXPECT_TRUE(c.elapsed("wheel.time", c.count)) << span + 1 << " s";
    }
    EXPECT_TRUE(Times::DaysElapsedSince("never.written", 1)) << "an absent key reads as 1970";
}

TEST_F(TimesTest, TimeLeftSplitsIntoHoursMinutesSeconds) {
    struct Case {
        int32_t remaining;
        int32_t hours, minutes, seconds;
    } cases[] = {
        {3725, 1, 2, 5},    {59, 0, 0, 59},     {3600, 1, 0, 0},        {0, 0, 0, 0},
        {86399, 23, 59, 59}, {-3725, -1, -2, -5}, {-30, 0, 0, -30},
    };
    for (const Case& c : cases) {
        // The clock stands still, so exactly c.remaining seconds are left. 3725 splits into 3600 +
        // 120 + 5; past targets divide towards zero, so -30 gives 0, 0 and -30.
        const int32_t target = kMorning + c.remaining;
        EXPECT_EQ(Times::HoursLeft(target), c.hours) << c.remaining;
        EXPECT_EQ(Times::MinutesLeft(target), c.minutes) << c.remaining;
        EXPECT_EQ(Times::SecondsLeft(target), c.seconds) << c.remaining;
    }
}

TEST(Times, DecoratePadsEverythingBelowTen) {
    struct Case {
        int32_t value;
        const char* text;
    } cases[] = {{0, "00"}, {5, "05"}, {9, "09"}, {10, "10"}, {59, "59"}, {123, "123"}, {-3, "0-3"}, {-12, "0-12"}};
    // Anything below ten gets a leading 0, negative numbers included, so -12 becomes 0-12.
    for (const Case& c : cases) EXPECT_EQ(Times::Decorate(c.value), c.text) << c.value;
}

TEST(TimesDeathTest, UsingItWithoutAClockNamesTheFix) {
    Globals::Reset();
    EXPECT_DEATH(Times::Now(), "Kiv::Times::Use");
}
