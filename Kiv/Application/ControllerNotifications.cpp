/*
 * Swaps banners by choosing the next one inside the callback given to Hide, so current still names
 * the old banner until it has gone.
 */
#include "Kiv/Application/ControllerNotifications.h"

#include <utility>

#include "Kiv/Application/Popups/Notification.h"

namespace Kiv::Application {

void ControllerNotifications::Show(Type type) {
    Hide([this, type] {
        switch (type) {
            case Type::SCORE: current = score; break;
            case Type::COLOR: current = color; break;
            case Type::MISSION: current = mission; break;
            case Type::NONE: break;
        }
        // Null here when NONE comes first or the chosen banner is not wired.
        if (current != nullptr) current->Show();
    });
}

void ControllerNotifications::Hide(Engine::Action action) {
    if (current != nullptr && current->states.create)
        current->Hide(std::move(action));
    else
        action();
}

}  // namespace Kiv::Application
