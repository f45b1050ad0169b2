#pragma once

#include <btBulletDynamicsCommon.h>

namespace Engine {

/// A box in world space: where the bodies can be during one step, with room to spare, or what a
/// ray passes through. Empty (it meets nothing) until something is added.
struct BulletReach {
    btVector3 min{BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT};
    btVector3 max{-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT};

    /// Grows the box to hold [boxMin, boxMax].
    void AddBox(const btVector3& boxMin, const btVector3& boxMax) {
        min.setMin(boxMin);
        max.setMax(boxMax);
    }
    bool Meets(const btVector3& boxMin, const btVector3& boxMax) const {
        return TestAabbAgainstAabb2(min, max, boxMin, boxMax);
    }
};

}  // namespace Engine
