#pragma once

#include <cstddef>

namespace Engine::BulletAllocations {

/// Routes the physics library's heap use through recycling pools. The library frees and
/// allocates again in steady play (a broadphase node each time a still volume starts moving or
/// comes back); the pools turn that into reuse, so once warm it takes nothing from the heap.
/// Safe to call again; every physics world calls it before it creates anything. Main thread only.
void Install();

/// Blocks the pools had to take from the heap since the process started.
std::size_t Count();

}  // namespace Engine::BulletAllocations
