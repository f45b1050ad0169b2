/*
 * Applies emptying, freezing and thawing to the same fixed set of pools and to the speed streaks,
 * with WorldPools and RequireStreaks checking the scene wiring before they hand anything out.
 */
#include "Kiv/Application/Elements.h"

#include "Engine/Core/Fatal.h"
#include "Kiv/Application/Entities/Streaks.h"

namespace Kiv::Application {

std::array<Pool*, 16> Elements::WorldPools() const {
    const std::array<Pool*, 16> pools{decoration1, decoration2, decoration3, decoration4, decoration5, decoration6,
                                      decoration7, plate, boost, coin, characterDecoration1, characterDecoration3,
                                      wheelParticle, finishPlate, chrGift, jumpDisk};
    // Checked on every call, so callers can use the pointers without null tests of their own. The
    // message counts from 1: a missing plate pool is reported as 8 of 16.
    for (std::size_t i = 0; i < pools.size(); ++i)
        KIV_ASSERT(pools[i] != nullptr, "Elements: world pool %zu of 16 is not wired; set it in the scene builder", i + 1);
    return pools;
}

Entities::Streaks& Elements::RequireStreaks() const {
    KIV_ASSERT(streaks != nullptr, "Elements: the speed streaks are not wired; set streaks in the scene builder");
    return *streaks;
}

Pool* Elements::Decoration(int32_t style) const {
    KIV_ASSERT(style >= 1 && style <= 7, "Elements: Decoration(%d) outside the track styles 1..7", style);
    Pool* const pools[] = {decoration1, decoration2, decoration3, decoration4, decoration5, decoration6, decoration7};
    // Styles count from 1 and the array from 0, so style 7 reads pools[6], which is decoration7.
    return pools[style - 1];
}

void Elements::Clear() {
    for (Pool* pool : WorldPools()) pool->Clear();
    RequireStreaks().Clear();
}

void Elements::Pause() {
    for (Pool* pool : WorldPools()) pool->Pause();
    RequireStreaks().Pause();
}

void Elements::Resume() {
    for (Pool* pool : WorldPools()) pool->Resume();
    RequireStreaks().Resume();
}

}  // namespace Kiv::Application
