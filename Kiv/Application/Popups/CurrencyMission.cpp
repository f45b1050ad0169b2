/*
 * Plays the reward for a finished mission as a chain of timed steps. AnimateShow darkens the
 * background and moves the mission in; the end of each move starts the next stage, first the
 * reward with its gem burst and credit, then the close button. Closing goes through Hide, with the
 * change to FINISH as its callback.
 */
#include "Kiv/Application/Popups/CurrencyMission.h"

#include "Kiv/Application/Controller.h"
#include "Kiv/Application/ControllerMissions.h"
#include "Kiv/Application/Elements.h"
#include "Kiv/Application/Misc/Mission.h"
#include "Kiv/Application/Popups/GemBurst.h"
#include "Kiv/Application/Popups/RewardEntrance.h"
#include "Kiv/Application/Screens/Motion.h"
#include "Kiv/Audio/Sound.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Position.h"
#include "Kiv/Node_Scale.h"
#include "Kiv/Tweener_Color.h"
#include "Kiv/Tweener_Delay.h"
#include "Kiv/Tweener_Misc.h"
#include "Kiv/Tweener_Move.h"
#include "Kiv/Tweener_Scale.h"

namespace Kiv::Application::Popups {

namespace {

using Motion::InElastic;
using Motion::OutElastic;

// The fade and the optional shrink are separate sequences, so they run together and both end after
// 0.2 s.
void FadeOut(Node* node, bool shrink) {
    node->StopTweens(false);
    node->Sequence({InElastic(Tweener_Color::Fade(node, 0.2, 0.0))});
    if (shrink) node->Sequence({InElastic(Tweener_Scale::Scale(node, 0.2, 0.0))});
}

}  // namespace

void CurrencyMission::OnDestroy() {
    for (Node* part : {mission, currency, decoration1, decoration2})
        if (part != nullptr) part->Destroy(true);
}

// The animations use these nodes without further checks, so they start only when all are set.
// ShowCurrency and ShowClose need no test of their own, as they are reached only from
// AnimateShow's sequence.
bool CurrencyMission::Wired() const {
    return mission != nullptr && currency != nullptr && background != nullptr && decoration1 != nullptr &&
           decoration2 != nullptr && text != nullptr && buttons.close != nullptr;
}

double CurrencyMission::AnimateShow() {
    if (!Wired()) return 0.0;
    background->Create(true);
    Node_Color::SetColor(background, 1.0, 1.0, 1.0, 1.0);
    background->Sequence({Tweener_Delay::Delay(background, 0.05),
                          OutElastic(Tweener_Color::Color(background, 0.3, 0.12, 0.12, 0.12, 1.0))});
    // The amount is taken from the current mission here, before BurstAndCredit claims the reward.
    text->SetData({controller->controllers.mission->GetCurrentMission()->values.currency});

    mission->Create(true);
    Node_Color::SetFade(mission, 0.0);
    Node_Position::SetPosition(mission, 0.0, -200.0);
    mission->Sequence({Tweener_Delay::Delay(mission, 0.4), OutElastic(Tweener_Color::Fade(mission, 1.0, 1.0))});
    // The mission rises from -200 to 0 by 1.4 s (0.4 delay and 1.0 move), which starts the reward;
    // it then sinks to -400 by 2.4 s, which brings the close button.
    mission->Sequence({Tweener_Delay::Delay(mission, 0.4), OutElastic(Tweener_Move::Move(mission, 1.0, 0.0, 0.0, 0.0)),
                       Tweener_Misc::Finish(mission, [this] { ShowCurrency(); }),
                       OutElastic(Tweener_Move::Move(mission, 1.0, 0.0, -400.0, 0.0)),
                       Tweener_Misc::Finish(mission, [this] { ShowClose(); })});
    return 0.0;
}

void CurrencyMission::ShowCurrency() {
    ShowReward(currency, decoration1, decoration2, [this] { BurstAndCredit(); });
}

// The reward is claimed here, during the show, and does not wait for the close button.
void CurrencyMission::BurstAndCredit() {
    BurstGems(controller->elements->currency, background, -500.0, 600.0);
    controller->controllers.mission->ClaimReward();
    Kiv::Audio::Sound.Play(audio.action, -1.0, -1.0);
}

void CurrencyMission::ShowClose() {
    Kiv::Entities::Button* close = buttons.close;
    close->Create(true);
    Node_Color::SetFade(close, 0.0);
    Node_Scale::SetScale(close, 1.0);
    // AnimateHide leaves the button faded and 100 lower, so fade and place are set anew for each
    // show.
    Node_Position::SetPosition(close, 0.0, 300.0);
    // Taps are refused until the 0.6 s fade-in has ended, about 3.0 s after the show began.
    close->interactable = false;
    close->Sequence({OutElastic(Tweener_Color::Fade(close, 0.6, 1.0)),
                     Tweener_Misc::Finish(close, [close] { close->interactable = true; })});
}

double CurrencyMission::AnimateHide() {
    if (!Wired()) return 0.0;
    background->StopTweens(false);
    background->Sequence({Tweener_Delay::Delay(background, 0.3), InElastic(Tweener_Color::Fade(background, 0.2, 0.0))});
    FadeOut(decoration1, false);
    FadeOut(decoration2, true);
    FadeOut(currency, true);
    FadeOut(mission, false);
    Kiv::Entities::Button* close = buttons.close;
    close->interactable = false;
    close->StopTweens(false);
    close->Sequence({InElastic(Tweener_Move::MoveBy(close, 0.2, 0.0, -100.0))});
    close->Sequence({InElastic(Tweener_Color::Fade(close, 0.2, 0.0))});
    // The background takes longest, 0.3 s of delay and 0.2 s of fade; this value has to grow if a
    // part of the hide does.
    return 0.5;
}

void CurrencyMission::OnClose() {
    Hide([this] { controller->ChangeState(State::FINISH, 0); });
}

}  // namespace Kiv::Application::Popups
