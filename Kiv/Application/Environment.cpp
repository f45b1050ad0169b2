/*
 * Carries out the game's state changes: it places the camera and world root, switches screens and
 * passes each event on to the ball, generator, control, counter and missions. A run enters through
 * OnGame and ends in EndRun, which after a short delay hides the game screen and lets AfterLoss or
 * AfterWin choose what follows. Both can end in FinishByMission, which leads to the mission popup
 * or the FINISH state. The new-ball time kept in the counter is shared by AfterWin and OnFinish.
 */
#include "Kiv/Application/Environment.h"

#include "Kiv/Application/Control.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/ControllerMissions.h"
#include "Kiv/Application/ControllerNotifications.h"
#include "Kiv/Application/ControllerStore.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Application/Elements.h"
#include "Kiv/Application/Entities/Character.h"
#include "Kiv/Application/Generator.h"
#include "Kiv/Application/Misc/Mission.h"
#include "Kiv/Application/Popups/CurrencyMission.h"
#include "Kiv/Application/Popups/Pause.h"
#include "Kiv/Application/Popups/Process.h"
#include "Kiv/Application/Popups/UnlockNewBall.h"
#include "Kiv/Application/Screens/Game.h"
#include "Kiv/Application/Screens/GameOver.h"
#include "Kiv/Application/Screens/GameRevive.h"
#include "Kiv/Application/Screens/GameWheel.h"
#include "Kiv/Application/Screens/Home.h"
#include "Kiv/Application/Screens/SettingUI.h"
#include "Kiv/Application/Screens/SignIn.h"
#include "Kiv/Application/Screens/Store.h"
#include <initializer_list>

#include "Kiv/Node_Camera.h"
#include "Kiv/Node_Pause.h"
#include "Kiv/Node_Position.h"
#include "Kiv/Platform/Application.h"
#include "Kiv/Tweener_Delay.h"
#include "Kiv/Tweener_Misc.h"
#include "Services/AdsManager.h"

namespace Kiv::Application {

namespace {

constexpr double kFieldOfView = 70.0;
// Added to Application::Time() to get the earliest moment at which OnFinish may show the new-ball
// popup again.
constexpr float kNewBallPause = 120.0f;
constexpr int32_t kReviveScore = 200;
constexpr int32_t kMaxRevives = 2;

Misc::Mission::State MissionState(Controller& c) { return c.controllers.mission->GetCurrentMission()->state; }

void PutCameraInPlace(Controller& c) { Node_Position::SetPosition(c.cameras.main, 0.0, 9.0, -2.0); }

}  // namespace

void Environment::Prepare() {
    UpdateIndexes();
    Node_Camera::SetField(controller->cameras.main, kFieldOfView);
    Node_Position::SetPosition(parent, 0.0, 0.0, 0.0);
    PutCameraInPlace(*controller);
}

// Stops the camera's tweens before placing it, since a running one could move it away again. The
// closing OnReady runs Prepare, which sets the indexes, root and camera once more after the other
// objects have handled OnMenu.
void Environment::OnMenu() {
    Controller& c = *controller;
    UpdateIndexes();
    Node_Position::SetPosition(parent, 0.0, 0.0, 0.0);
    Node_Position::SetPosition(c.cameras.parent, 0.0, 0.0, 0.0);
    c.cameras.main->StopTweens(false);
    PutCameraInPlace(c);
    if (RebuildsOnMenu(c.p)) Reset();
    AdsManager::Instance().HideBanner();
    HideOtherScreens();
    c.screens.menu->Show();
    c.character->OnMenu();
    c.controllers.mission->OnMenu();
    c.generator->OnMenu();
    c.control->OnMenu();
    c.counter->OnMenu();
    Node_Camera::SetField(c.cameras.main, kFieldOfView);
    OnReady();
}

void Environment::OnReady() { Prepare(); }

// Leaves out the menu and game screens, which callers handle themselves. Null entries and screens
// not shown are skipped.
void Environment::HideOtherScreens() {
    Controller& c = *controller;
    for (Panel* screen : std::initializer_list<Panel*>{c.screens.finish, c.screens.revive, c.screens.store,
                                                       c.screens.more, c.screens.wheel, c.screens.promotion})
        if (screen != nullptr && screen->IsShown()) screen->Hide();
}

void Environment::OnGame() {
    Controller& c = *controller;
    if (c.IsPause()) return;
    if (StartsAfresh(c.p)) {
        // However the run was asked for (a restart, a direct request), it starts alone on
        // screen, in a world rebuilt around the origin.
        if (c.screens.menu->IsShown()) c.screens.menu->Hide();
        HideOtherScreens();
        Node_Position::SetPosition(c.cameras.parent, 0.0, 0.0, 0.0);
        c.cameras.main->StopTweens(false);
        // A run ended a moment ago must not reach its game-over flow inside the new one.
        StopTweens(false);
    }
    // From MENU or READY the world is already prepared, so it is kept. Otherwise Reset rebuilds it
    // first and Prepare then puts the root and camera back in place.
    if (c.p != State::MENU && c.p != State::READY) {
        Reset();
        Prepare();
    }
    c.screens.game->Show([] { AdsManager::Instance().ShowBanner(); });
    c.controllers.mission->OnGame();
    c.character->OnGame();
    c.generator->OnGame();
    c.counter->OnGame();
}

void Environment::OnLose() { EndRun(false); }

void Environment::OnWin() { EndRun(true); }

// The ball and the control get OnLose for a win as well; only the counter and the game screen are
// told the outcome.
void Environment::EndRun(bool won) {
    Controller& c = *controller;
    c.character->OnLose();
    if (won)
        c.counter->OnWin();
    else
        c.counter->OnLose();
    c.control->OnLose();
    if (won)
        c.screens.game->OnWin();
    else
        c.screens.game->OnLose();
    // The delay and the callback are tweens of this object, so the StopTweens call in OnGame can
    // cancel them while they are pending. The next step is chosen only in the callback of the game
    // screen's Hide.
    Sequence({Tweener_Delay::Delay(this, 0.1), Tweener_Misc::Finish(this, [this, won] {
                  controller->screens.game->Hide([this, won] {
                      if (won)
                          AfterWin();
                      else
                          AfterLoss();
                  });
              })});
}

// A revive needs a resetTime of at most 2 and a score of at least 200, so 199 is refused. A
// completed mission also rules it out, which lets FinishByMission show the mission popup unless
// the promotion comes first.
void Environment::AfterLoss() {
    Controller& c = *controller;
    // The revive tests run in this order and stop at the first that fails.
    if (c.counter->resetTime <= kMaxRevives && AdsManager::Instance().IsReadyRewardedVideo() &&
        c.counter->values.score.current >= kReviveScore && MissionState(c) != Misc::Mission::State::COMPLETE) {
        c.ChangeState(State::REVIVE, 0);
        return;
    }
    if (c.screens.promotion->State()) {
        c.ChangeState(State::PROMOTION, 0);
        return;
    }
    FinishByMission();
}

// Reads the level after EndRun has let the counter handle the win. Levels below 4 unlock their
// ball directly, level 3 giving item 2004; levels 4 to 23 go through the store's unlock display,
// level 4 giving item 2005. From level 24 on no ball is unlocked.
void Environment::AfterWin() {
    Controller& c = *controller;
    const int32_t level = c.counter->values.level;
    bool unlocked = false;
    if (level < 24) {
        if (level < 4) {
            unlocked = c.controllers.store->UnLock(Misc::Item::Type::BALL, level + 2001);
        } else {
            unlocked = c.controllers.store->ShowNewBallUnlock(level + 2001);
            // Moves the shared time whether or not a ball was unlocked, so OnFinish does not show
            // its own new-ball popup right after this one.
            c.counter->values.newBallNotifyTime = Platform::Application::Time() + kNewBallPause;
        }
    }
    c.controllers.store->UsePlantByLv(level);
    // When a store call returned true, this method starts no further step itself.
    if (!unlocked) FinishByMission();
}

// A completed mission opens its popup without changing state here, while NORMAL goes straight to
// FINISH.
void Environment::FinishByMission() {
    Controller& c = *controller;
    switch (MissionState(c)) {
        case Misc::Mission::State::COMPLETE: c.popups.currency.mission->Show(); break;
        case Misc::Mission::State::NORMAL: c.ChangeState(State::FINISH, 0); break;
        case Misc::Mission::State::NONE: break;
    }
}

// The finish screen opens from the advert's callback whatever result it reports, and the banner is
// hidden after that.
void Environment::ShowFinishWithInterstitial() {
    AdsManager::Instance().ShowInterstitial([this](bool) {
        controller->screens.finish->Show();
        AdsManager::Instance().HideBanner();
    });
}

void Environment::OnFinish() {
    Controller& c = *controller;
    c.controllers.mission->OnFinish();
    c.control->OnFinish();
    c.counter->OnFinish();
    if (AfterARun(c.p)) {
        const float now = Platform::Application::Time();
        // Past the stored time, the popup is shown and the time moves on by 120: at 500 the next
        // one is possible only after 620.
        if (c.counter->values.newBallNotifyTime < now) {
            c.counter->values.newBallNotifyTime = now + kNewBallPause;
            c.popups.unlock.newBall->Show(Misc::Item::Type::BALL, [this] {
                // Read when the popup calls back, not when it opens, so a change made in between
                // counts.
                if (controller->counter->values.needShowIntAd) {
                    ShowFinishWithInterstitial();
                } else {
                    controller->screens.finish->Show();
                    AdsManager::Instance().HideBanner();
                }
            });
        } else {
            // Before that time is reached the popup is left out and needShowIntAd is not
            // consulted.
            ShowFinishWithInterstitial();
        }
        return;
    }
    if (c.p == State::GAMEWIN) {
        if (c.counter->values.needShowIntAd) {
            ShowFinishWithInterstitial();
        } else {
            c.screens.finish->Show();
            AdsManager::Instance().HideBanner();
        }
        return;
    }
    c.screens.finish->Show();
}

void Environment::OnRevive() {
    controller->screens.revive->Show([] {});
    controller->counter->OnRevive();
}

void Environment::OnStore() { controller->screens.store->Show([] {}); }
void Environment::OnMore() { controller->screens.more->Show([] {}); }
void Environment::OnWheel() { controller->screens.wheel->Show([] {}); }

void Environment::OnPromotion() {
    // The popup's result is ignored, so the promotion screen follows in either case.
    controller->popups.process->Show(Popups::Process::Type::PROMOTION,
                                     [this](bool) { controller->screens.promotion->Show(); });
}

// Freezes the camera, ball and elements in any state, but opens the pause popup only during GAME.
// OnResume must undo each freeze made here.
void Environment::OnPause() {
    Controller& c = *controller;
    Node_Pause::Pause(c.cameras.main);
    Node_Pause::Pause(c.character);
    c.elements->Pause();
    c.control->UpdateGame();
    if (c.state == State::GAME) c.popups.pause->Show();
}

void Environment::OnResume() {
    Controller& c = *controller;
    Node_Pause::Resume(c.cameras.main);
    Node_Pause::Resume(c.character);
    c.elements->Resume();
}

void Environment::UpdateMenu() {
    Controller& c = *controller;
    c.generator->UpdateMenu();
    c.control->UpdateMenu();
    c.counter->UpdateMenu();
}

// The ball moves first, so the generator, control and counter work after its step of the same
// frame.
void Environment::UpdateGame() {
    Controller& c = *controller;
    c.character->UpdateGame();
    c.generator->UpdateGame();
    c.control->UpdateGame();
    c.counter->UpdateGame();
    UpdateParticles();
}

void Environment::ChangeGameType(GameType type) { controller->counter->gameType = type; }

void Environment::OnBest() { controller->controllers.notifications->Show(ControllerNotifications::Type::SCORE); }

void Environment::OnMissionComplete() {
    controller->controllers.notifications->Show(ControllerNotifications::Type::MISSION);
}

void Environment::Reset() {
    // Each rebuild moves to the next of seven schemes, 6 wrapping to 0. In winter 2 leads to 4 and
    // 4 to 6, so the extra step never passes 6.
    colorIndex = (colorIndex + 1) % 7;
    // The winter track has no schemes 3 and 5.
    if (controller->isChr && (colorIndex == 3 || colorIndex == 5)) colorIndex += 1;
    controller->Reset();
    UpdateColor(false);
}

}  // namespace Kiv::Application
