#pragma once

#include <array>
#include <cstdint>

#include "Kiv/Json.h"
#include "Scene/EnvironmentValues.h"

namespace Scene {

/// Steering: pixels of drag per world unit, frames per glide, and the sideways ranges.
struct ControlValues {
    float scale{};
    float factor{};
    float cameraPositionRange{};
    float cameraPositionFactor{};
    float elementPositionRange{};
};
KIV_JSON_REQUIRED_RECORD(ControlValues, scale, factor, cameraPositionRange, cameraPositionFactor, elementPositionRange)

/// The ball's forward speeds: at the start of a run, and the least it keeps in the air.
struct BallValues {
    double speedStart{};
    double speedMin{};
};
KIV_JSON_REQUIRED_RECORD(BallValues, speedStart, speedMin)

/// The staircase's spacing: the half-width of the corridor the chains wander in, and the extra
/// drop and forward gap after each chain. A ball leaving a chain's slope at 40 to 80 units a
/// second falls about 10 over an 8 gap, so a 40 drop puts the next chain's start below its path
/// and the ball meets that chain's slope; a short gap leaves a thrown ball little room to come
/// down between chains.
struct TrackValues {
    float corridor{};
    float drop{};
    float gap{};
};
KIV_JSON_REQUIRED_RECORD(TrackValues, corridor, drop, gap)

/// The result screen: the video offer comes up at every this many result screens after a run.
struct FinishValues {
    int32_t counterVideoButton{};
};
KIV_JSON_REQUIRED_RECORD(FinishValues, counterVideoButton)

/// One fortune-wheel sector: its prize kind (0 none, 1 gems, 2 a ball skin, 3 a plate skin) and
/// the gems it pays (also what a ball or plate sector pays once no skin of its kind is left).
struct WheelSectorValues {
    int32_t type{};
    int32_t parameter{};
};
KIV_JSON_REQUIRED_RECORD(WheelSectorValues, type, parameter)

/// The wheel's eight sectors in angular order, counter-clockwise from the pointer.
struct WheelValues {
    std::array<WheelSectorValues, 8> sectors{};
};
KIV_JSON_REQUIRED_RECORD(WheelValues, sectors)

/// The world's fog: where it starts and where it hides everything, units from the camera.
struct FogValues {
    float start{};
    float end{};
};
KIV_JSON_REQUIRED_RECORD(FogValues, start, end)

/// The tuning values of the scene, read from the resource "Json/scene", which must give every
/// one of them: the start stops naming a key that is missing or of the wrong type. They have no
/// defaults here, so the resource is their one source.
struct SceneValues {
    ControlValues control;
    BallValues ball;
    TrackValues track;
    FinishValues finish;
    /// World gravity (y), units per second squared.
    float gravity{};
    /// Downward tilt of the main camera, degrees.
    float cameraTilt{};
    FogValues fog;
    /// How far the main camera sees, units.
    float farClip{};
    WheelValues wheel;
    EnvironmentValues environment;
};
KIV_JSON_REQUIRED_RECORD(SceneValues, control, ball, track, finish, gravity, cameraTilt, fog, farClip, wheel,
                         environment)

}  // namespace Scene
