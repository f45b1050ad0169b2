#pragma once

#include <array>
#include <cstdint>

#include "Engine/Audio/SoundSource.h"
#include "Engine/Core/Function.h"
#include "Kiv/Entity.h"

namespace Kiv::Application::Entities {
class DisplayWheelElement;
}

namespace Kiv::Application::Misc {

/// The fortune wheel: a disc of eight prize sectors that a spin turns ten times round and a bit,
/// stopping on a sector drawn at random; sparkles play around it while it exists.
class DisplayWheel : public Entity {
public:
    /// A sector's prize. Stored nowhere; the scene gives each sector its kind.
    enum class Type : int32_t { NONE = 0, CURRENCY = 1, BALL = 2, PLATE = 3 };
    struct AudioSources {
        /// The spin starts; the prize is shown.
        Engine::SoundSource* action = nullptr;
        Engine::SoundSource* complete = nullptr;
    };
    /// Learns the prize of a finished spin: the sector's kind and its gems.
    using Callback = Engine::Function<void(Type, int32_t), 32>;

    static constexpr int32_t kSectors = 8;
    /// Degrees between neighbouring sectors; sector i sits i steps counter-clockwise from the
    /// pointer, so a disc turned by -45 i degrees brings it under the pointer.
    static constexpr double kSectorAngle = 45.0;

    /// The disc turns by this many degrees to land on `sector` with the jitter `jitter`:
    /// ten full clockwise turns plus the sector's offset.
    static double SpinAngle(int32_t sector, double jitter);

    AudioSources audioSources;
    /// The rotating disc that carries the sectors.
    Node* background = nullptr;
    /// The eight sectors in angular order.
    std::array<Entities::DisplayWheelElement*, kSectors> elements{};

    /// Disc at rest, every sector shows its prize, and a sparkle each second.
    void OnCreate() override;
    /// The sparkles go back to their pool and the sectors go.
    void OnDestroy() override;

    /// Spins: 4 s of turning onto a random sector, the sector flashes, `callback` gets its prize
    /// 4.6 s after the start, and at 5 s the disc is back at rest with every sector updated.
    virtual void OnAction(Callback callback);

private:
    void EmitSparkle();
    void OnPrize(int32_t sector);
    void Settle();

    Callback finish;
};

}  // namespace Kiv::Application::Misc
