/*
 * Freezes out the in-game screen's pause button and music while the popup is up, and offers the
 * ways out of a paused run. Resuming only hides the popup and thaws the game. Restart and home
 * share LeaveThroughCover, which does the teardown while the full-screen cover is opaque and then
 * either re-enters GAME or goes to MENU.
 */
#include "Kiv/Application/Popups/Pause.h"

#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Application/Entities/Character.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Application/Screens/Game.h"
#include "Kiv/Audio/Music.h"
#include "Kiv/Node_Misc.h"
#include "Kiv/Tweener_Color.h"
#include "Kiv/Tweener_Misc.h"

namespace Kiv::Application::Popups {

double Pause::AnimateShow() {
    Screens::Game* game = controller->screens.game;
    // The popup becomes a child of the in-game screen, which therefore has to exist before
    // pausing.
    Node_Misc::SetParent(this, game, false);
    game->HidePauseButton();
    return 0.0;
}

double Pause::AnimateHide() {
    controller->screens.game->ShowPauseButton();
    return 0.0;
}

void Pause::OnShown() { Kiv::Audio::Music.Fade(controller->environment->audio.game, 1.0, 1.0, 0.0, {}, false); }

void Pause::OnHidden() { Kiv::Audio::Music.Fade(controller->environment->audio.game, 1.0, 0.0, 1.0, {}, true); }

void Pause::OnClose() {
    // Resume is passed as the hide's callback rather than called directly, so the game stays
    // frozen until the popup has gone.
    Hide([this] { controller->Resume(); });
}

void Pause::LeaveThroughCover(bool toMenu) {
    Node* cover = controller->environment->foreground;
    cover->Create(true);
    // Clears a fade left from an earlier use of the cover, which would compete with the one queued
    // next.
    cover->StopTweens(false);
    cover->Sequence({Tweener_Color::Fade(cover, 0.2, 1.0), Tweener_Misc::Finish(cover, [this, toMenu] {
                         Hide();
                         controller->character->Destroy(true);
                         controller->Resume();
                         controller->counter->OnTimeFinish();
                         if (toMenu)
                             controller->screens.game->Hide([this] { controller->ChangeState(State::MENU, 0); });
                         else
                             Restart();
                     }),
                     Tweener_Color::Fade(cover, 0.2, 0.0), Tweener_Misc::Finish(cover, [cover] { cover->Destroy(true); })});
}

void Pause::Restart() {
    // Entering GAME from FINISH rebuilds the world and starts the counter afresh.
    controller->state = State::FINISH;
    // The state assigned above has to be in place before this call, as it decides how GAME is
    // entered.
    controller->ChangeState(State::GAME, 0);
}

void Pause::OnRestart() { LeaveThroughCover(false); }

void Pause::OnMenu() { LeaveThroughCover(true); }

void Pause::OnMore() { controller->ChangeState(State::MORE, 0); }

}  // namespace Kiv::Application::Popups
