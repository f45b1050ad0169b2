#pragma once

#include <cstdint>

#include "Engine/Core/MathTypes.h"
#include "Kiv/Application/Generators/Components.h"

namespace Kiv {
class Node;
class Pool;
}  // namespace Kiv

namespace Kiv::Application::Entities {
class Plate;
}

namespace Kiv::Application::Generators {

/// The track: an endless staircase along +z of chains of plates (each chain a slope the ball
/// rolls down, often ending in a trampoline that throws it to the next chain), jump disks, gems
/// or gifts and side decorations; in a NORMAL game it ends in a field of finish plates.
/// Positions are in the world root's space.
class Plate : public Components {
public:
    struct PlateSettings {
        /// Place plates, jump disks and finish plates at all.
        bool active = true;
        /// Not read.
        int32_t minSize = 3;
        int32_t maxSize = 4;
        /// Plate scale: y and z scale the plates and their vertical (y x 10) and forward (z x 12)
        /// step; x is the width that bounds a single gem's x. (1, 1) fits the plate mesh, a
        /// 15.62 long slope tilted down by 10 over 12, so the plates of a chain join end to end.
        Engine::Vec3 size{6.0f, 1.0f, 1.0f};
        /// x: half-width of the corridor the chains wander in; y, z: the extra drop and forward
        /// gap after each chain (the scene sets its tuned spacing).
        Engine::Vec3 space{10.0f, 40.0f, 8.0f};
    };
    struct DecorationSettings {
        bool active = true;
        /// Bounds of the decorations per side (each test of the loop draws a new bound).
        int32_t minCount = 1;
        int32_t maxCount = 3;
        /// x offset of the first decoration from the track's axis and spacing of the next ones:
        /// outside the corridor (10) and the plates' half width (3), so they never block the ball.
        int32_t space1 = 16;
        int32_t space2 = 9;
    };
    struct Settings {
        PlateSettings plate;
        DecorationSettings decoration;
    };

    Settings settings;
    /// Steps taken since the last Reset; the current step's number while a step runs.
    int32_t index = 0;
    /// Cool-down of drops (sudden large falls); kept across Reset.
    int32_t drop = 0;
    /// The track style, 1 to 7, drawn at Reset.
    int32_t decorationsIndex = 1;
    /// Alternation flag of CreateDesc (decorations beside every second plate).
    bool decorations = false;
    /// The level's end was reached: from then on only finish plates.
    bool finish = false;
    /// The level recorded at Reset.
    int32_t lv = 1;
    /// Variable plate widths and moving pieces are allowed (level above 4, or ENDLESS).
    bool isNewPlant = false;

    /// A new track at (0, -40, 10) in a newly drawn style, with nine rows of decorations
    /// already standing behind and below the start.
    void Reset() override;
    /// One step: a jump disk (from step 10, not on slope tracks, 35 in 101) or a plate step.
    void Create() override;
    /// Side decorations beside every second call.
    void CreateDesc();
    void CreateJumpDisk();
    /// One to three chains of one to four plates, with trampolines, boost pads and pickups.
    void CreatePlate();

private:
    // What all moving pieces of one step share.
    struct Motion {
        int32_t dir = 0;
        float time = 0.0f;
        int32_t shift = 0;
    };

    /// The drop cool-down; true when this step ends in a drop.
    bool DropTest();
    /// True when a piece starting at `position` reaches the level's end (50 units of look-ahead).
    bool ReachesEnd() const;
    void CreateFinishPlate();
    /// A gem (a gift on the winter track) on `plate` at a local position, unscaled by the plate.
    void CreatePickup(Entities::Plate* plate, float width, const Engine::Vec3& local);
    /// The trampoline, boost pad and corridor shift of a chain's last plate.
    void FinishChain(Entities::Plate* plate, int32_t segments, int32_t width, bool moving, float offsetFactor);
    /// Side to side along x around `position`, forever.
    void Move(Node* piece, const Motion& motion) const;
    Pool* Decorations() const;
};

}  // namespace Kiv::Application::Generators
