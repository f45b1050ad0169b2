/*
 * Turns a back key press into a tap on one named button. Press asks Target for a name, and Target
 * looks through the popups from the top before falling back on the controller's state. The name is
 * then looked up in the button directory, and the tap happens only if that button exists and is
 * live. Nothing is remembered between presses, so the answer follows the controller as it is at
 * that moment.
 */
#include "Scene/BackKey.h"

#include <array>

#include "Engine/Scene/GameObject.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Popups/CurrencyMission.h"
#include "Kiv/Application/Popups/CurrencyPresent.h"
#include "Kiv/Application/Popups/CurrencyPromotion.h"
#include "Kiv/Application/Popups/Pause.h"
#include "Kiv/Application/Popups/Process.h"
#include "Kiv/Application/Popups/UnlockIndex.h"
#include "Kiv/Application/Popups/UnlockNewBall.h"
#include "Kiv/Application/Popups/UnlockRandom.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Node.h"

namespace Scene {

namespace {

using Kiv::Application::Controller;
using Kiv::Application::State;

// A popup counts only when it exists, has been created and is active along with its parents, so a
// null pointer is simply not up.
bool IsUp(const Kiv::Node* popup) {
    return popup != nullptr && popup->states.create && popup->gameObject->ActiveInHierarchy();
}

struct PopupExit {
    const Kiv::Node* popup;
    // Empty: the popup has no way out but its own end.
    std::string_view close;
};

// Top-most first: the progress popup covers everything while an advert loads, the unlock and
// reward popups open over the result screens, the pause popup lies over the game.
std::array<PopupExit, 8> PopupExits(const Controller& c) {
    // The order decides the result when several popups are up: with a reward popup over the pause
    // popup, the reward's button is chosen.
    return {{
        {c.popups.process, ""},
        {c.popups.unlock.newBall, "unlock.newBall.OnClose"},
        {c.popups.unlock.random, "unlock.random.OnClose"},
        {c.popups.unlock.index, "unlock.index.OnClose"},
        {c.popups.currency.promotion, "currency.promotion.OnClose"},
        {c.popups.currency.present, "currency.present.OnClose"},
        {c.popups.currency.mission, "currency.mission.OnClose"},
        {c.popups.pause, "pause.OnClose"},
    }};
}

}  // namespace

// The returned views point at string literals, so they stay valid after the call.
std::string_view BackKey::ButtonFor(State state) {
    switch (state) {
        case State::GAME: return "game.OnPause";
        case State::STORE: return "store.OnClose";
        case State::MORE: return "more.OnClose";
        case State::WHEEL: return "wheel.OnClose";
        case State::REVIVE: return "revive.OnClose";
        case State::PROMOTION: return "promotion.OnClose";
        // The result screen's home button.
        case State::FINISH: return "finish.OnMore";
        // These are listed instead of using a default label, so a compiler can warn when a new
        // state has no case here.
        case State::NONE:
        case State::LOSE:
        case State::MENU:
        case State::READY:
        case State::GAMEWIN: return "";
    }
    return "";
}

std::string_view BackKey::Target() const {
    // The first popup that is up ends the search, even with an empty name. With the progress popup
    // over GAME the result is empty, not "game.OnPause", so the game is not paused underneath.
    for (const PopupExit& exit : PopupExits(controller))
        if (IsUp(exit.popup)) return exit.close;
    return ButtonFor(controller.state);
}

bool BackKey::Press() const {
    const std::string_view name = Target();
    if (name.empty()) return false;
    Kiv::Entities::Button* button = buttons.Find(std::string(name));
    // The name says only which button would be right; it may be missing from the directory or not
    // live just now, and then the press does nothing.
    if (button == nullptr || !ButtonDirectory::IsLive(*button)) return false;
    ButtonDirectory::Tap(*button);
    return true;
}

}  // namespace Scene
