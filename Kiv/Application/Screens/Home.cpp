/*
 * Drives the main menu: its entrance and exit, the choice of game type, and the way on to other
 * states. Buttons that leave the menu go through HideThen, which plays AnimateHide and changes the
 * state afterwards. The best-score panel ties hide and show together: the first hide records where
 * it rests, and later shows put it back there. The game type lives in the controller's counter,
 * and UpdateGameType only mirrors it into the lines and labels.
 */
#include "Kiv/Application/Screens/Home.h"

#include "Engine/Tween/Ease.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Application/Screens/MenuMusic.h"
#include "Kiv/Application/Screens/OptionalPart.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Position.h"
#include "Kiv/Tweener_Color.h"
#include "Kiv/Tweener_Delay.h"
#include "Kiv/Tweener_Misc.h"
#include "Kiv/Tweener_Move.h"
#include "Kiv/Tweener_Scale.h"
#include "Services/AdsManager.h"

namespace Kiv::Application::Screens {

namespace {

constexpr float kElasticPeriod = 0.6f;

// Created transparent at (0, y), then drops by `drop` and fades in, both after 0.1 s.
void FlyIn(Node* node, double y, double drop) {
    // The move and the fade are separate sequences because the steps of one sequence play one
    // after another, while these two must overlap.
    node->Create(true);
    Node_Color::SetFade(node, 0.0);
    Node_Position::SetPosition(node, 0.0, y);
    node->Sequence({Tweener_Delay::Delay(node, 0.1),
                    Tweener_Move::MoveBy(node, 0.6, 0.0, -drop).SetEase(Engine::Ease::OUT_ELASTIC, 0.0f, kElasticPeriod)});
    node->Sequence({Tweener_Delay::Delay(node, 0.1),
                    Tweener_Color::Fade(node, 0.6, 1.0).SetEase(Engine::Ease::OUT_ELASTIC, 0.0f, kElasticPeriod)});
}

void FlyOut(Node* node) {
    // An entrance still playing is stopped first, so that it does not fight the exit over position
    // and opacity.
    node->StopTweens(false);
    node->Sequence({Tweener_Move::MoveBy(node, 0.2, 0.0, 100.0).SetEase(Engine::Ease::IN_ELASTIC, 0.0f, kElasticPeriod)});
    node->Sequence({Tweener_Color::Fade(node, 0.2, 0.0).SetEase(Engine::Ease::IN_ELASTIC, 0.0f, kElasticPeriod)});
}

// Sets no starting scale: the button grows from whatever scale it has at that moment.
void GrowIn(Node* button, double delay) {
    button->Sequence({Tweener_Delay::Delay(button, delay), Tweener_Scale::Scale(button, 0.2, 1.0)});
}

// These are the states after which the menu music has to be started again; after others, such as
// STORE or MORE, it is left as it is.
bool FadesMusicIn(State previous) {
    return previous == State::NONE || previous == State::GAME || previous == State::PROMOTION;
}

}  // namespace

double Home::AnimateShow() {
    WithPart(controller->environment->background, [](Node* background) {
        background->Sequence({Tweener_Color::Fade(background, 0.5, 0.4)});
    });
    // The panel the last hide sent away comes back: a player back from a run wants the best
    // score in sight.
    WithPart(score, [this](Node* panel) {
        // Before the first hide no resting place is known, and the panel stays as the scene placed
        // it.
        if (!scoreRestKnown) return;
        panel->Create(true);
        // An exit that is still running would go on moving and fading the panel, so it is stopped
        // before the position and opacity are set.
        panel->StopTweens(false);
        Node_Position::SetPosition(panel, scoreRest.x, scoreRest.y, scoreRest.z);
        Node_Color::SetFade(panel, 0.0);
        panel->Sequence({Tweener_Color::Fade(panel, 0.3, 1.0)});
    });
    // The title ends at y -340 - 200 = -540 and its shade at -350 - 210 = -560. The shade starts
    // 10 units lower and falls 10 farther, so the gap grows to 20 as they land.
    WithPart(title, [](Node* node) { FlyIn(node, -340.0, 200.0); });
    WithPart(nameShade, [](Node* node) { FlyIn(node, -350.0, 210.0); });
    UpdateGameType();
    // The bar is parked 350 units below its place at once, so it is out of position during the 0.5
    // s before it slides up.
    WithPart(buttom, [](Node* bar) { Node_Position::SetPosition(bar, 0.0, -350.0); });
    Sequence({Tweener_Delay::Delay(this, 0.5), Tweener_Misc::Finish(this, [this] {
                  WithPart(buttom, [](Node* bar) { bar->Sequence({Tweener_Move::Move(bar, 0.3, 0.0, 0.0, 0.0)}); });
                  // The delays count from the start of the bar's slide. The bar lands after 0.3 s,
                  // just as the first button starts to grow; the last one starts at 0.6 s and is
                  // full size at 0.8 s, which is 1.3 s after the show began.
                  WithPart(buttons.btnShop, [](Node* b) { GrowIn(b, 0.3); });
                  WithPart(buttons.btnFacebook, [](Node* b) { GrowIn(b, 0.4); });
                  WithPart(buttons.btnPraise, [](Node* b) { GrowIn(b, 0.5); });
                  WithPart(buttons.btnSound, [](Node* b) { GrowIn(b, 0.6); });
              })});
    WithPart(tutorial, [](Node* hint) {
        Node_Color::SetFade(hint, 0.0);
        hint->Sequence({Tweener_Color::Fade(hint, 0.1, 1.0)});
    });
    return 0.0;
}

double Home::AnimateHide() {
    WithPart(tutorial, [](Node* hint) { hint->Sequence({Tweener_Color::Fade(hint, 0.1, 0.0)}); });
    WithPart(title, FlyOut);
    WithPart(nameShade, FlyOut);
    WithPart(score, [this](Node* panel) {
        // Where it rests, read before the first hide moves it away.
        if (!scoreRestKnown) scoreRest = Node_Position::GetPosition(panel);
        // From now on the first reading is kept. AnimateShow returns the panel to it, which
        // cancels the 100 units the exit adds; a fresh reading during an exit would store a
        // shifted place.
        scoreRestKnown = true;
        panel->StopTweens(false);
        // The panel is gone after 0.1 + 0.2 = 0.3 s, inside the 0.5 s this hide reports.
        panel->Sequence({Tweener_Delay::Delay(panel, 0.1),
                         Tweener_Move::MoveBy(panel, 0.2, 0.0, 100.0).SetEase(Engine::Ease::IN_ELASTIC, 0.0f, kElasticPeriod),
                         Tweener_Misc::Finish(panel, [panel] { panel->Destroy(true); })});
        panel->Sequence({Tweener_Delay::Delay(panel, 0.1),
                         Tweener_Color::Fade(panel, 0.2, 0.0).SetEase(Engine::Ease::IN_ELASTIC, 0.0f, kElasticPeriod)});
    });
    return 0.5;
}

void Home::OnShown() {
    if (FadesMusicIn(controller->p)) FadeMenuMusicIn(*this);
}

void Home::UpdateGameType() {
    // A type other than ENDLESS is displayed as normal. One line is destroyed and the other
    // created, so repeated calls with the same type end in the same picture.
    const bool endless = controller->counter->gameType == GameType::ENDLESS;
    WithPart(endless ? normalLine : endlessLine, [](Node* line) { line->Destroy(true); });
    WithPart(endless ? endlessLine : normalLine, [](Node* line) { line->Create(true); });
    WithPart(txtEndless, [this, endless](Node* label) { Node_Color::SetColor(label, endless ? selColor : unSelColor); });
    WithPart(txtNormal, [this, endless](Node* label) { Node_Color::SetColor(label, endless ? unSelColor : selColor); });
}

void Home::HideThen(State next) {
    // The next state is captured by value, as the callback runs after this function has returned.
    Hide([this, next] { controller->ChangeState(next, 0); });
}

void Home::OnStartGame() { HideThen(State::GAME); }
void Home::OnStore() { HideThen(State::STORE); }
void Home::OnMore() { HideThen(State::MORE); }
void Home::OnRate() { AdsManager::Instance().Rate(); }
void Home::OnFacebook() { AdsManager::Instance().ShowLeaderboard(); }
void Home::OnTwitter() { AdsManager::Instance().OpenFacebook(); }
void Home::OnInstagram() { AdsManager::Instance().OpenFacebook(); }

void Home::OnPlay() {
    // The controller is told first, because UpdateGameType reads the type back from the counter.
    controller->ChangeGameType(GameType::NORMAL);
    UpdateGameType();
}

void Home::OnEndless() {
    controller->ChangeGameType(GameType::ENDLESS);
    UpdateGameType();
}

}  // namespace Kiv::Application::Screens
