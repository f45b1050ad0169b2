#pragma once

#include "Engine/Core/MathTypes.h"
#include "Engine/Scene/Behaviour.h"

namespace Kiv::Application {
class Controller;
}

namespace Kiv::Application::Generators {

/// Base of a track generator component: a part of one of the generator's child objects that
/// places pieces at `position` and asks for more while that lies within the look-ahead distance.
class Components : public Engine::Behaviour {
public:
    /// Wired in the scene description.
    Controller* controller = nullptr;
    /// A component produces nothing while false (scene description).
    bool active = true;
    /// Where the next piece goes, in the world root's space.
    Engine::Vec3 position{0.0f};

    /// Starts a new track at the origin.
    virtual void Reset() { position = Engine::Vec3(0.0f); }
    /// One generator step; nothing here.
    virtual void Create() {}
    /// True while active and `position` lies less than the generator's distance ahead of the
    /// main camera (along z, relative to the world root).
    virtual bool State() const;
    virtual Engine::Vec3 GetPosition() const { return position; }
};

}  // namespace Kiv::Application::Generators
