#pragma once

#include <cstdint>

#include "Engine/Core/Function.h"
#include "Kiv/Entity.h"

namespace Kiv::Application {

namespace Popups {
class Notification;
}

/// Keeps one banner per kind on hand and at most one on screen: a new banner first sends the
/// visible one away.
class ControllerNotifications : public Entity {
public:
    enum class Type : int32_t { NONE = 0, SCORE = 1, COLOR = 2, MISSION = 3 };

    /// The banners, wired in the scene description.
    Popups::Notification* score = nullptr;
    Popups::Notification* color = nullptr;
    Popups::Notification* mission = nullptr;
    /// The banner shown last; null until the first Show.
    Popups::Notification* current = nullptr;

    /// Sends the current banner away, then shows the banner of `type` (NONE: the last one again).
    virtual void Show(Type type);
    /// Sends the current banner away and runs `action` when it has gone, or at once when none is up.
    virtual void Hide(Engine::Action action);
};

}  // namespace Kiv::Application
