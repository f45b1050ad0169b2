#pragma once

#include <cstdint>

#include "Engine/Core/MathTypes.h"
#include "Kiv/Tweener.h"

namespace Kiv {

class Pool;

/// The lifecycle of every game object. A node is created (live: its scene object is active and
/// takes part in the game) or destroyed (inactive, waiting to be created again).
class Node : public Tweener {
public:
    /// Velocities saved while frozen by Node_Pause.
    struct Pause {
        bool state = false;
        Engine::Vec3 velocity{0.0f};
        Engine::Vec3 angularVelocity{0.0f};
    };
    struct States {
        bool create = false;
        bool pool = false;
    };

    /// Creates the node on its first frame when set (scene description).
    bool autocreate = false;
    /// Position in the owning pool's element list (meaningful while states.pool).
    int32_t poolIndex = 0;
    Kiv::Pool* pool = nullptr;
    Pause pause;
    States states;

    /// Fills the parts record, then runs OnStart.
    void Initialize() final;
    /// First frame: creates the node when it is created or autocreate, otherwise destroys it
    /// silently.
    void Begin() override;
    /// Stops the node's tweens (all but the button press animations).
    void OnDeactivated() final;

    /// Makes the node live. With `action`, zeroes its body velocities and runs OnCreate.
    /// Nothing happens on a node that is already created. Returns the node.
    Node* Create(bool action);
    /// Makes the node dead; a pooled node goes back to its pool. With `action`, stops every
    /// tween and runs OnDestroy. Destroy(true) on a destroyed node does nothing.
    void Destroy(bool action);

    /// Runs once, at Initialize.
    virtual void OnStart() {}
    /// Runs after Create(true) made the node live; not on Create(false), not when already live.
    virtual void OnCreate() {}
    /// Runs after Destroy(true) made the node dead.
    virtual void OnDestroy() {}

private:
    // True from a creation until the pool took the node back, so each creation releases once.
    bool heldByPool = false;
};

}  // namespace Kiv
