#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Contact.h"

namespace Engine {

/// A scripted part of a scene object. The frame loop calls the hooks below; an object may carry
/// several behaviours, and they run in the order they were added to the scene.
/// Tick, LateTick and PhysicsTick do nothing here; a behaviour whose call reaches one of these
/// defaults is not called for that hook again (override a hook, without calling this class's
/// version, to have it called).
class Behaviour : public Component {
public:
    /// Runs once, when the scene object is first set up (after its whole tree is built and wired).
    virtual void Initialize() {}
    /// Runs before the first Tick, on the first frame the object is active in the hierarchy.
    virtual void Begin() {}
    /// Every frame while active, after physics and before the tween engine.
    virtual void Tick() { emptyHooks |= kEmptyTick; }
    /// Every frame while active, after the tween engine.
    virtual void LateTick() { emptyHooks |= kEmptyLateTick; }
    /// Before every fixed physics step while active.
    virtual void PhysicsTick() { emptyHooks |= kEmptyPhysicsTick; }
    /// Synchronously when the object, or an ancestor, becomes active in the hierarchy.
    virtual void OnActivated() {}
    /// Synchronously when the object, or an ancestor, becomes inactive in the hierarchy.
    virtual void OnDeactivated() {}
    /// When a renderer of the object comes into / goes out of the camera's view.
    virtual void OnVisible() {}
    virtual void OnInvisible() {}
    /// Solid contacts, after each physics step.
    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactExit(const Contact&) {}
    /// Trigger volumes, after each physics step.
    virtual void OnOverlapEnter(const Contact&) {}
    virtual void OnOverlapStay(const Contact&) {}
    virtual void OnOverlapExit(const Contact&) {}
    /// The application went to the background (true) or came back (false).
    virtual void OnAppPause(bool) {}
    /// The window gained (true) or lost (false) focus.
    virtual void OnAppFocus(bool) {}

    /// A disabled behaviour receives no per-frame hooks.
    bool enabled = true;

    bool IsInitialized() const { return initialized; }
    bool HasBegun() const { return begun; }
    /// True when per-frame hooks run: enabled and the object active in the hierarchy.
    bool IsLive() const;

private:
    friend class Scene;
    static constexpr uint8_t kEmptyTick = 1, kEmptyLateTick = 2, kEmptyPhysicsTick = 4;
    std::size_t sceneIndex = 0;  // position in the scene's registration order
    uint8_t emptyHooks = 0;      // the per-frame defaults this behaviour reached
    bool initialized = false;
    bool begun = false;
};

}  // namespace Engine
