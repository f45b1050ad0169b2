#pragma once

#include "Engine/Core/MathTypes.h"
#include "Engine/Render/Camera.h"
#include "Kiv/Entity.h"

namespace Kiv::Controllers {

/// The framework's base controller: the pause flag and the screen and pointer queries.
class Controller : public Entity {
public:
    /// True while the game is paused.
    bool pause = false;

    /// Screen size in pixels.
    virtual float GetWidth() const;
    virtual float GetHeight() const;
    /// The primary pointer in screen pixels.
    virtual Engine::Vec2 GetMousePosition() const;
    /// True while the primary pointer is held.
    virtual bool GetMouseState() const;
    virtual Engine::Camera* GetCamera() const { return nullptr; }

    /// Called by the frame loop when the application goes to the background or comes back.
    void OnAppPause(bool) override {}
    void OnAppFocus(bool) override {}

    virtual void OnPause() {}
    virtual void OnResume() {}
    /// Sets the flag and runs OnPause, once.
    virtual void Pause();
    /// Clears the flag and runs OnResume, once.
    virtual void Resume();
    virtual void SwitchPause();
    virtual bool IsPause() const { return pause; }
};

}  // namespace Kiv::Controllers
