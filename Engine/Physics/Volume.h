#pragma once

#include <cstdint>

#include "Engine/Core/MathTypes.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// A collision volume of an object, in the object's local space. Solid volumes collide;
/// triggers only report overlaps. Any number per object; all may change at run time.
/// On an object without a PhysicsBody a volume follows the object's world transform (moved by
/// code or tweens) and meets only bodies, whose material decides friction and bounce.
class Volume : public Component {
public:
    bool enabled = true;
    bool isTrigger = false;
    Vec3 center{0.0f};
};

/// A box of `size` (local units) around `center`.
class BoxVolume : public Volume {
public:
    Vec3 size{1.0f};
};

/// A sphere of `radius` (local units, scaled by the largest axis of the object's scale).
class SphereVolume : public Volume {
public:
    float radius = 0.5f;
};

}  // namespace Engine
