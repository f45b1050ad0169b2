#pragma once

namespace Kiv::Application::TrackGeometry {

/// The measures of the track's pieces and of the ball, in one place for the templates that
/// build them, the plates and the generator that lay them out, and the bot that reads them.

/// One plate's step down the staircase: this far forward and down, along a slope this long.
inline constexpr float kStepForward = 12.0f;
inline constexpr float kStepDrop = 10.0f;
inline constexpr float kStepLength = 15.62f;
/// A plate's length along its slope, a hair more than the step so neighbours meet; its width
/// at scale 1 (the generator scales plates to a chain's width) and its thickness.
inline constexpr float kPlateLength = 15.63f;
inline constexpr float kPlateWidth = 6.0f;
inline constexpr float kPlateThickness = 1.0f;
/// A plate's two volumes: the solid one and the landing trigger, as tall as this, the trigger's
/// centre on the surface line and the solid one's this far below it.
inline constexpr float kVolumeHeight = 2.0f;
inline constexpr float kSolidDrop = 0.8f;
/// The ramp's volume reaches this far back along the slope from the ramp's origin.
inline constexpr float kRampLength = 3.0f;
/// The boost pad: its centre along its plate, its length and width.
inline constexpr float kPadCentre = 7.0f;
inline constexpr float kPadLength = 4.0f;
inline constexpr float kPadWidth = 3.0f;
/// The ball's radius: it touches a volume this much before its centre reaches it.
inline constexpr float kBallRadius = 0.8f;

}  // namespace Kiv::Application::TrackGeometry
