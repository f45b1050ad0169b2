#pragma once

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

/// The tuning values of the scene, read from the resource "Json/scene".
struct SceneValues {
    ControlValues control;
    BallValues ball;
    /// World gravity (y), units per second squared.
    float gravity = -100.0f;
    /// Downward tilt of the main camera, degrees.
    float cameraTilt = 62.0f;
};
KIV_JSON_RECORD(SceneValues, control, ball, gravity, cameraTilt)

}  // namespace Scene
