#pragma once

#include <cstdint>
#include <vector>

#include "Kiv/Application/TrackGeometry.h"

namespace Kiv::Application {
class Controller;
}

namespace App {

/// What the autoplay bot knows of the track: the pieces the ball can land on and the plates the
/// lose test measures against, in world space, rebuilt from the live pools every frame.
struct BotTrack {
    /// A plate's slope falls this much for every unit it goes forward.
    static constexpr float kDropPerForward = Kiv::Application::TrackGeometry::kStepDrop / Kiv::Application::TrackGeometry::kStepForward;

    enum class Kind { CHAIN, DISK, FINISH };

    /// A chain of plates (its first plate's volumes span it all), a jump disk or a finish plate.
    struct Piece {
        Kind kind = Kind::CHAIN;
        float x = 0.0f;
        /// Half the width the ball can come down on.
        float half = 3.0f;
        /// Height of the surface at zStart; a chain's surface falls by kDropPerForward.
        float y = 0.0f;
        float zStart = 0.0f;
        float zEnd = 0.0f;
        /// Forward speed a ball landing here takes.
        float speed = 0.0f;
        /// A trampoline on the chain throws the ball once it rolls to rampZ.
        bool ramp = false;
        float rampZ = 0.0f;
        /// A boost pad on the chain: its forward span and its half width.
        bool pad = false;
        float padStart = 0.0f;
        float padEnd = 0.0f;
        float padHalf = 0.0f;

        float SurfaceAt(float z) const { return kind == Kind::DISK ? y : y - (z - zStart) * kDropPerForward; }
    };

    /// One plate as the lose test sees it.
    struct Plate {
        float y, z;
    };

    /// Landing pieces ordered by zStart.
    std::vector<Piece> pieces;
    /// Every live plate, then every finish plate, in pool order (the lose test lets the last
    /// match win).
    std::vector<Plate> plates;
    /// Indices into `plates` ordered by z (ties by index), so the plates near a z are found fast.
    std::vector<int32_t> platesByZ;
    /// The furthest z the track is known to.
    float horizon = 0.0f;

    BotTrack() {
        pieces.reserve(128);
        plates.reserve(256);
        platesByZ.reserve(256);
    }

    /// Rebuilds the pieces and plates from the controller's pools.
    void Capture(const Kiv::Application::Controller& controller);
};

}  // namespace App
