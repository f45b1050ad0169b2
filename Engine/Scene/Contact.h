#pragma once

#include "Engine/Core/MathTypes.h"

namespace Engine {

class GameObject;
class Volume;

/// What a behaviour learns of a contact or an overlap: the other object and both volumes.
struct Contact {
    GameObject* other = nullptr;
    Volume* otherVolume = nullptr;
    Volume* ownVolume = nullptr;
    /// A contact point in world space (solid contacts only; zero for triggers).
    Vec3 point{0.0f};
    /// The contact normal pointing from the other volume towards this object (solid contacts only).
    Vec3 normal{0.0f};
};

}  // namespace Engine
