#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Core/MathTypes.h"

namespace Engine {

class GameObject;

/// World matrices of scene objects, recomputed only when a local transform up the hierarchy
/// changed. Physics asks for the world pose of hundreds of mostly still objects every step;
/// comparing the local values is far cheaper than composing rotations again.
class WorldTransformCache {
public:
    struct Entry {
        /// Changes whenever `world` is recomputed; 0 until the first time.
        uint32_t version = 0;
        // The cache's bookkeeping; what the per-step check reads comes first, in one cache line.
        uint32_t checkedInStep = 0;
        uint32_t parentVersion = 0;
        const GameObject* parent = nullptr;
        Vec3 position{0.0f};
        Vec3 rotation{0.0f};
        Vec3 scale{1.0f};
        /// Equal to GameObject::WorldMatrix() bit for bit.
        Mat4 world{1.0f};
        Mat4 local{1.0f};
    };

    /// Starts a step: each entry is checked again on its first use in it.
    void BeginStep(std::size_t objectCount);
    /// The object's world matrix as of now (checked once per step).
    const Entry& Resolve(const GameObject& object);
    /// Takes the object's local transform again after physics wrote it; returns the new version.
    uint32_t Refresh(const GameObject& object);

private:
    Entry& Check(const GameObject& object);
    void Recompute(Entry& entry, const GameObject& object);

    std::vector<Entry> entries;
    uint32_t step = 0;
    uint32_t nextVersion = 1;
};

}  // namespace Engine
