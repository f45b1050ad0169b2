#pragma once

#include "Kiv/Entity.h"

namespace Kiv::Application {

namespace Generators {
class Plate;
}

/// The track generator's driver. Its components are the generator parts of its direct child
/// objects; each frame of MENU and GAME it asks them for pieces until every one of them is
/// `distance` ahead of the camera.
class Generator : public Entity {
public:
    struct Components {
        /// The plate component (scene description; the driver walks its children instead).
        Generators::Plate* plate = nullptr;
    };

    Components components;
    /// Look-ahead along z from the main camera, in world units (scene description). 300 keeps
    /// two or three chains beyond the fog without building far more than can be seen.
    float distance = 300.0f;

    /// A new track when the menu follows the first start, a run (any of its states) or the
    /// calendar; coming back from the store, settings, wheel or ready screen keeps the track.
    virtual void OnMenu();
    /// A new track for a run that starts afresh and after a REVIVE; from MENU or READY play goes
    /// on along the menu's track.
    virtual void OnGame();
    /// Resets every component, in child order.
    virtual void Reset();
    /// Every frame in MENU / GAME while not paused.
    virtual void UpdateMenu() { UpdateComponents(); }
    virtual void UpdateGame() { UpdateComponents(); }
    /// Passes over the components (Create, then State) until a pass in which none asks for more.
    virtual void UpdateComponents();
};

}  // namespace Kiv::Application
