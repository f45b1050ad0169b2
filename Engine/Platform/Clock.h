#pragma once

#include <cstdint>

namespace Engine {

/// Running time of the application and the wall clock the game reads its dates from.
/// Running time moves only when the frame loop advances it; the wall clock starts at the
/// machine's local date and time (or wherever it was set) and then moves with running time,
/// so tests and the driver can set and advance it without touching the machine.
class Clock {
public:
    /// Starts the wall clock at the machine's local date and time, read as UTC.
    Clock();

    /// One frame: unscaled running time moves by `unscaledDelta` seconds, scaled time by that
    /// times the time scale; the wall clock moves by the unscaled amount.
    void Advance(double unscaledDelta);

    double Time() const { return time; }
    double UnscaledTime() const { return unscaledTime; }
    float DeltaTime() const { return deltaTime; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    int64_t FrameCount() const { return frameCount; }

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale; }

    /// Seconds since 1970-01-01 00:00:00 of the local wall clock (local date and time read as UTC).
    int64_t WallSeconds() const;
    /// Places the wall clock at `seconds` (same scale as WallSeconds).
    void SetWallSeconds(int64_t seconds);
    /// Moves the wall clock by `seconds` (may be negative).
    void AdvanceWall(double seconds) { wallOffset += seconds; }

    /// The machine's local date and time now, read as UTC.
    static int64_t MachineLocalSeconds();

private:
    double time = 0.0;
    double unscaledTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    int64_t frameCount = 0;
    // Wall clock = wallStart + unscaled running time + wallOffset.
    int64_t wallStart = 0;
    double wallOffset = 0.0;
};

}  // namespace Engine
