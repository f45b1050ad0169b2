/*
 * Builds the mission panel and runs the timed steps for skipping a mission. OnCreate fills in the
 * texts and, on the result screen, may start a chain that grows the panel, moves the screen's
 * buttons and shows the skip button. A click goes through OnSkip to Skip, which undoes that
 * layout, slides the panel out and creates it again for the next mission. The button moves are
 * relative, so each MakeRoom(1.0) must be matched by one MakeRoom(-1.0).
 */
#include "Kiv/Application/Misc/DisplayMissions.h"

#include "Engine/Tween/Ease.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/ControllerMissions.h"
#include "Kiv/Application/Misc/Mission.h"
#include "Kiv/Application/Popups/Process.h"
#include "Kiv/Application/Screens/GameOver.h"
#include "Kiv/Application/Screens/Motion.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Position.h"
#include "Kiv/Node_Scale.h"
#include "Kiv/Node_Size.h"
#include "Kiv/Tweener_Color.h"
#include "Kiv/Tweener_Delay.h"
#include "Kiv/Tweener_Misc.h"
#include "Kiv/Tweener_Move.h"
#include "Kiv/Tweener_Scale.h"
#include "Kiv/Tweener_Size.h"

namespace Kiv::Application::Misc {

namespace {

using Motion::OutElastic;

constexpr double kWidth = 1000.0;
constexpr double kHeight = 550.0;
constexpr double kHeightWithSkip = 650.0;
constexpr int32_t kAttemptsBeforeSkip = 5;
constexpr double kRoom = 130.0;

}  // namespace

void DisplayMissions::OnCreate() {
    Node_Size::SetSize(this, kWidth, kHeight);
    progress->Create(true);
    ControllerMissions& missions = *controller->controllers.mission;
    texts.description->SetText(missions.GetCurrentMissionDescription());
    texts.title->SetData({missions.GetCurrentMissionIndex(), 100});
    // Attempts are compared with 5: at 4 the panel stays as built, at 5 the skip chain starts.
    if (controller->state != State::FINISH || missions.GetCurrentMission()->values.attempts < kAttemptsBeforeSkip) return;
    Sequence({Tweener_Delay::Delay(this, 1.0), Tweener_Misc::Finish(this, [this] { MakeRoom(1.0); }),
              OutElastic(Tweener_Size::Size(this, 0.6, kWidth, kHeightWithSkip)),
              Tweener_Misc::Finish(this, [this] { ShowSkip(); })});
}

void DisplayMissions::OnDestroy() {
    progress->Destroy(true);
    if (buttons.skip != nullptr) buttons.skip->Destroy(true);
}

// Moves are relative to where each button stands: 130 up, then 130 down, returns it to its place.
// Buttons missing from the screen are passed over.
void DisplayMissions::MakeRoom(double direction) {
    const Screens::GameOver::Buttons& b = controller->screens.finish->buttons;
    // The share button keeps its corner: the screen never places it, so a move would add up
    // from one result screen to the next.
    for (Kiv::Entities::Button* button : {b.restart, b.store, b.more, b.rate, b.video, b.unlock1, b.unlock2, b.wheel}) {
        if (button != nullptr)
            button->Sequence({OutElastic(Tweener_Move::MoveBy(button, 0.6, 0.0, kRoom * direction))});
    }
    if (direction > 0.0 && b.share1 != nullptr) b.share1->Sequence({Tweener_Scale::Scale(b.share1, 0.2, 0.0)});
}

void DisplayMissions::ShowSkip() {
    Kiv::Entities::Button* skip = buttons.skip;
    skip->Create(true);
    skip->interactable = true;
    Node_Position::SetPosition(skip, 0.0, -160.0);
    // Fade and scale start at zero so that the two parallel tweens below bring the button in
    // together.
    Node_Color::SetFade(skip, 0.0);
    Node_Scale::SetScale(skip, 0.0);
    skip->Sequence({Tweener_Delay::Delay(skip, 0.2), OutElastic(Tweener_Scale::Scale(skip, 0.6, 1.0))});
    skip->Sequence({Tweener_Delay::Delay(skip, 0.2), OutElastic(Tweener_Color::Fade(skip, 0.6, 1.0))});
}

void DisplayMissions::OnSkip() {
    controller->popups.process->Show(Popups::Process::Type::INCENTIVIZED, [this](bool watched) {
        if (watched)
            Skip();
        else
            Motion::Shake(buttons.skip);
    });
}

void DisplayMissions::Skip() {
    Kiv::Entities::Button* skip = buttons.skip;
    // Turned off at once, so a second tap during the 0.5 s delay cannot start another skip.
    skip->interactable = false;
    skip->StopTweens(false);
    skip->Sequence({Tweener_Delay::Delay(skip, 0.5), Motion::InElastic(Tweener_Scale::Scale(skip, 0.2, 0.0)),
                    Tweener_Misc::Finish(skip, [this, skip] {
                        skip->Destroy(true);
                        MakeRoom(-1.0);
                        Sequence({Tweener_Size::Size(this, 0.6, kWidth, kHeight)});
                        // Slides the panel to y -550, one panel height down, while it shrinks back
                        // to 550.
                        Sequence({OutElastic(Tweener_Move::Move(this, 0.6, 0.0, -kHeight, 0.0)),
                                  Tweener_Misc::Finish(this, [this] {
                                      Destroy(true);
                                      // Must run between Destroy and Create: OnCreate reads the
                                      // current mission, so the rebuilt panel then shows the next
                                      // one.
                                      controller->controllers.mission->SkipMission();
                                      Create(true);
                                      Sequence({OutElastic(Tweener_Move::Move(this, 0.6, 0.0, -60.0, 0.0))});
                                  })});
                    })});
}

}  // namespace Kiv::Application::Misc
