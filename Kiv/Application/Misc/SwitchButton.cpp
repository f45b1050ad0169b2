/*
 * Keeps a two-way state and draws it through one routine, Show, which takes the colour, the knob's
 * place and the labels to show and hide. OnEnabled and OnDisabled differ only in what they pass to
 * it. A switch starts in NONE, which a tap does not change, so ChangeState with a given state has
 * to come first.
 */
#include "Kiv/Application/Misc/SwitchButton.h"

#include "Kiv/Entities/Text.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Position.h"
#include "Kiv/Tweener_Color.h"
#include "Kiv/Tweener_Misc.h"
#include "Kiv/Tweener_Move.h"

namespace Kiv::Application::Misc {

namespace {
const Engine::Rgba kOn{234.0f / 255.0f, 164.0f / 255.0f, 0.0f, 1.0f};
const Engine::Rgba kOff{124.0f / 255.0f, 124.0f / 255.0f, 124.0f / 255.0f, 1.0f};
constexpr double kTime = 0.1;
// The knob rests a little further out on the off side, where its track is drawn longer.
constexpr double kKnobOn = 40.0;
constexpr double kKnobOff = -45.0;
}  // namespace

// Without animation the end look is set at once, and running tweens are stopped so that they
// cannot move it afterwards.
void SwitchButton::Show(const Engine::Rgba& color, double knobX, Node* shown, Node* hidden, bool animation) {
    if (!animation) {
        if (element != nullptr) {
            element->StopTweens(false);
            Node_Position::SetPosition(element, knobX, 0.0);
        }
        if (shown != nullptr) {
            shown->StopTweens(false);
            shown->Create(true);
            Node_Color::SetFade(shown, 1.0);
        }
        if (hidden != nullptr) hidden->Destroy(true);
        StopTweens(false);
        Node_Color::SetColor(this, color);
        return;
    }
    StopTweens(false);
    Sequence({Tweener_Color::Color(this, kTime, color)});
    if (element != nullptr) {
        element->StopTweens(false);
        // The move aims at a fixed x, not a distance, so a flip in the middle of a slide still
        // ends at 40 or -45.
        element->Sequence({Tweener_Move::Move(element, kTime, knobX, 0.0, 0.0)});
    }
    if (shown != nullptr) {
        shown->Create(true);
        shown->StopTweens(false);
        Node_Color::SetFade(shown, 0.0);
        shown->Sequence({Tweener_Color::Fade(shown, kTime, 1.0)});
    }
    if (hidden != nullptr) {
        hidden->StopTweens(false);
        // The hidden label is destroyed only after its fade, otherwise it would vanish at once.
        hidden->Sequence({Tweener_Color::Fade(hidden, kTime, 0.0), Tweener_Misc::Finish(hidden, [hidden] {
                              hidden->Destroy(true);
                          })});
    }
}

void SwitchButton::OnEnabled(bool animation) { Show(kOn, kKnobOn, text1, text2, animation); }

void SwitchButton::OnDisabled(bool animation) { Show(kOff, kKnobOff, text2, text1, animation); }

void SwitchButton::ChangeState(State next, bool animation) {
    if (next == state) return;
    // The state is stored before the handlers run, so they already see the new one; NONE is stored
    // without any change of look.
    state = next;
    if (state == State::ENABLE) OnEnabled(animation);
    if (state == State::DISABLE) OnDisabled(animation);
}

void SwitchButton::ChangeState(bool animation) {
    if (state == State::ENABLE) ChangeState(State::DISABLE, animation);
    else if (state == State::DISABLE) ChangeState(State::ENABLE, animation);
}

void SwitchButton::OnPointerClick() {
    ChangeState(true);
    Button::OnPointerClick();
}

}  // namespace Kiv::Application::Misc
