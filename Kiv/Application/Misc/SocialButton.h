#pragma once

#include <string>

#include "Kiv/Entities/Button.h"

namespace Kiv::Application {
class Controller;
}

namespace Kiv::Application::Misc {

/// A social button that pays 50 gems the first time it is tapped, ever; a badge on it says so
/// until then. The stored key `index` remembers that the reward was paid.
class SocialButton : public Kiv::Entities::Button {
public:
    static constexpr int32_t kReward = 50;

    Controller* controller = nullptr;
    /// The reward badge.
    Node* background = nullptr;
    /// The stored key of this button's reward (scene value).
    std::string index;

    /// Shows the badge (it drops in after a second) unless the reward was paid.
    void OnCreate() override;
    void OnDestroy() override;
    /// The button's reaction; then, once, the badge goes and the reward is paid half a second
    /// later (stored first, so it is never paid twice).
    void OnPointerClick() override;

    /// True once this button's reward was paid.
    bool Paid() const;

private:
    bool paying = false;
};

}  // namespace Kiv::Application::Misc
