#pragma once

namespace Engine {

class GameObject;

/// A part attached to a scene object: plain data that a system draws, simulates or plays.
/// The object owns its parts for the whole run.
class Component {
public:
    virtual ~Component() = default;

    /// The object this part is attached to; set by GameObject::Add before anything else sees it.
    GameObject* gameObject = nullptr;
    /// Its place among the scene's parts of its exact type, in attach order (set on attach).
    unsigned partIndex = 0;
};

}  // namespace Engine
