/*
 * Routes every state request to the environment. OnStart picks the first state after a short
 * delay, ChangeState records the change and calls one handler, and the handlers drop their
 * parameter and forward. Tick then runs the menu or game update that fits the current state,
 * unless paused.
 */
#include "Kiv/Application/Controller.h"

#include "Kiv/Application/Elements.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Application/Screens/SignIn.h"
#include "Kiv/Storage.h"
#include "Kiv/Times.h"
#include "Kiv/Tweener_Delay.h"
#include "Kiv/Tweener_Misc.h"

namespace Kiv::Application {

void Controller::OnStart() {
    Sequence({Tweener_Delay::Delay(this, 0.1), Tweener_Misc::Finish(this, [this] {
                  // The first daily reward falls due one minute after the very first launch.
                  if (Storage::GetInt("promotion.time", 0) == 0) {
                      // A launch at 12:00 stores 12:01 of the previous day, so 24 hours counted
                      // from the stamp end one minute from now. Later launches find a non-zero
                      // value and keep it.
                      Storage::SetInt("promotion.time", Times::Now() - Times::Hours(24) + Times::Minutes(1));
                      Storage::Save();
                  }
                  ChangeState(screens.promotion->State() ? State::PROMOTION : State::MENU, 0);
              })});
}

void Controller::Tick() {
    if (!pause) UpdateStates();
}

void Controller::ChangeState(State next, int32_t parameter) {
    // NONE is resolved first, so going back takes the same path as a named request. Only one step
    // is remembered: after MENU then GAME, NONE gives MENU, and another NONE gives GAME again.
    if (next == State::NONE) next = p;
    if (next == state) return;
    // Both fields change before the handler runs, so a handler that reads the state, or requests
    // another one, starts from the new state.
    p = state;
    state = next;
    switch (next) {
        case State::LOSE: OnLose(parameter); break;
        case State::MENU: OnMenu(parameter); break;
        case State::READY: OnReady(parameter); break;
        case State::GAME: OnGame(parameter); break;
        case State::FINISH: OnFinish(parameter); break;
        case State::REVIVE: OnRevive(parameter); break;
        case State::STORE: OnStore(parameter); break;
        case State::MORE: OnMore(parameter); break;
        case State::WHEEL: OnWheel(parameter); break;
        case State::PROMOTION: OnPromotion(parameter); break;
        case State::GAMEWIN: OnWin(parameter); break;
        // Reached by going back from the very first state, when p still holds NONE; no handler
        // runs.
        case State::NONE: break;
    }
}

void Controller::OnLose(int32_t) { environment->OnLose(); }
void Controller::OnMenu(int32_t) { environment->OnMenu(); }
void Controller::OnReady(int32_t) { environment->OnReady(); }
void Controller::OnGame(int32_t) { environment->OnGame(); }
void Controller::OnFinish(int32_t) { environment->OnFinish(); }
void Controller::OnRevive(int32_t) { environment->OnRevive(); }
void Controller::OnStore(int32_t) { environment->OnStore(); }
void Controller::OnMore(int32_t) { environment->OnMore(); }
void Controller::OnWheel(int32_t) { environment->OnWheel(); }
void Controller::OnPromotion(int32_t) { environment->OnPromotion(); }
void Controller::OnWin(int32_t) { environment->OnWin(); }

void Controller::Reset() { elements->Clear(); }
void Controller::UpdateMenu() { environment->UpdateMenu(); }
void Controller::UpdateGame() { environment->UpdateGame(); }

void Controller::UpdateStates() {
    if (state == State::GAME)
        UpdateGame();
    else if (state == State::MENU)
        UpdateMenu();
}

void Controller::ChangeGameType(GameType type) { environment->ChangeGameType(type); }

// The result is null while no main camera node is wired, so callers have to test it.
Engine::Camera* Controller::GetCamera() const {
    return cameras.main != nullptr ? cameras.main->components.camera : nullptr;
}

void Controller::OnPause() { environment->OnPause(); }
void Controller::OnResume() { environment->OnResume(); }

void Controller::OnAppPause(bool) {
    if (state == State::GAME) Pause();
}

}  // namespace Kiv::Application
