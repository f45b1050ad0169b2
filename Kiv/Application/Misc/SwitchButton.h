#pragma once

#include <cstdint>

#include "Kiv/Entities/Button.h"

namespace Kiv::Entities {
class Text;
}

namespace Kiv::Application::Misc {

/// An on/off switch: a sliding knob, an "on" and an "off" label, and its colour. A tap flips
/// the switch first, then runs the button's reaction (so the bound operation sees the new look).
class SwitchButton : public Kiv::Entities::Button {
public:
    enum class State : int32_t { NONE = 0, ENABLE = 1, DISABLE = 2 };

    Node* element = nullptr;
    Kiv::Entities::Text* text1 = nullptr;
    Kiv::Entities::Text* text2 = nullptr;
    State state = State::NONE;

    virtual void OnEnabled(bool animation);
    virtual void OnDisabled(bool animation);
    /// Sets the state and shows it; nothing when it is already the state.
    virtual void ChangeState(State next, bool animation);
    /// Flips ENABLE and DISABLE; NONE stays.
    virtual void ChangeState(bool animation);

    void OnPointerClick() override;

private:
    void Show(const Engine::Rgba& color, double knobX, Node* shown, Node* hidden, bool animation);
};

}  // namespace Kiv::Application::Misc
