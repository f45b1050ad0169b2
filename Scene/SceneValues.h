#pragma once

#include <array>
#include <cstdint>

#include "Kiv/Json.h"

namespace Scene {

/// Steering: pixels of drag per world unit, frames per glide, and the sideways ranges.
struct ControlValues {
    float scale = 20.0f;
    float factor = 5.0f;
    float cameraPositionRange = 2.0f;
    float cameraPositionFactor = 0.5f;
    float elementPositionRange = 4.0f;
};
KIV_JSON_RECORD(ControlValues, scale, factor, cameraPositionRange, cameraPositionFactor, elementPositionRange)

/// The ball's forward speeds: at the start of a run, and the least it keeps in the air.
struct BallValues {
    double speedStart = 35.0;
    double speedMin = 30.0;
};
KIV_JSON_RECORD(BallValues, speedStart, speedMin)

/// The staircase's spacing: the half-width of the corridor the chains wander in, and the extra
/// drop and forward gap after each chain. A ball leaving a chain's slope at 40 to 80 units a
/// second falls about 10 over an 8 gap, so a 40 drop puts the next chain's start below its path
/// and the ball meets that chain's slope; a short gap leaves a thrown ball little room to come
/// down between chains.
struct TrackValues {
    float corridor = 10.0f;
    float drop = 40.0f;
    float gap = 8.0f;
};
KIV_JSON_RECORD(TrackValues, corridor, drop, gap)

/// The result screen: the video offer comes up at every this many result screens after a run.
struct FinishValues {
    int32_t counterVideoButton = 3;
};
KIV_JSON_RECORD(FinishValues, counterVideoButton)

/// One fortune-wheel sector: its prize kind (0 none, 1 gems, 2 a ball skin, 3 a plate skin) and
/// the gems it pays (also what a ball or plate sector pays once no skin of its kind is left).
struct WheelSectorValues {
    int32_t type = 1;
    int32_t parameter = 0;
};
KIV_JSON_RECORD(WheelSectorValues, type, parameter)

/// The wheel's eight sectors in angular order, counter-clockwise from the pointer.
struct WheelValues {
    std::array<WheelSectorValues, 8> sectors{
        {{1, 20}, {2, 100}, {1, 50}, {3, 80}, {1, 100}, {2, 100}, {1, 30}, {1, 200}}};
};
KIV_JSON_RECORD(WheelValues, sectors)

/// The tuning values of the scene, read from the resource "Json/scene".
struct SceneValues {
    ControlValues control;
    BallValues ball;
    TrackValues track;
    FinishValues finish;
    /// World gravity (y), units per second squared.
    float gravity = -100.0f;
    /// Downward tilt of the main camera, degrees.
    float cameraTilt = 62.0f;
    WheelValues wheel;
};
KIV_JSON_RECORD(SceneValues, control, ball, track, finish, gravity, cameraTilt, wheel)

}  // namespace Scene
