#pragma once

#include <array>
#include <cstdint>

#include "Engine/Scene/Behaviour.h"
#include "Kiv/Pool.h"

namespace Kiv::Application {

namespace Entities {
class Streaks;
}

/// The register of the world's pools (wired in the scene description), with one call each to
/// empty, freeze and thaw them. The `currency` pool holds the gem icons of reward popups that may
/// be open over a world being rebuilt, so those three calls leave it alone.
class Elements : public Engine::Behaviour {
public:
    /// Side decorations of track styles 1 to 7.
    Pool* decoration1 = nullptr;
    Pool* decoration2 = nullptr;
    Pool* decoration3 = nullptr;
    Pool* decoration4 = nullptr;
    Pool* decoration5 = nullptr;
    Pool* decoration6 = nullptr;
    Pool* decoration7 = nullptr;
    Pool* plate = nullptr;
    /// Loose boost pads (plates carry their own; nothing takes from it).
    Pool* boost = nullptr;
    /// Gems.
    Pool* coin = nullptr;
    Pool* characterDecoration1 = nullptr;
    /// Speed streaks (one particle system on the camera, emptied, frozen and thawed with the pools).
    Entities::Streaks* streaks = nullptr;
    /// Landing splash pieces.
    Pool* characterDecoration3 = nullptr;
    /// Gem icons of the reward popups.
    Pool* currency = nullptr;
    Pool* wheelParticle = nullptr;
    Pool* finishPlate = nullptr;
    /// Gifts, the pickups of the winter track.
    Pool* chrGift = nullptr;
    Pool* jumpDisk = nullptr;

    /// Every pool but `currency`, in the order Clear, Pause and Resume walk them.
    std::array<Pool*, 16> WorldPools() const;
    /// The decoration pool of track style 1 to 7.
    Pool* Decoration(int32_t style) const;
    /// The speed streaks; not wired is a scene-builder mistake.
    Entities::Streaks& RequireStreaks() const;

    /// Destroys every live element of the world pools (without hooks) and every streak.
    virtual void Clear();
    /// Freezes / thaws every live element of the world pools and the streaks.
    virtual void Pause();
    virtual void Resume();
};

}  // namespace Kiv::Application
