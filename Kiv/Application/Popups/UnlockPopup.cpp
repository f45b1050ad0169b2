/*
 * Stages the presentation of one ball or plate, with the item and the buttons set by derived
 * popups. AnimateShow picks the preview and title by type and destroys the other type's parts;
 * AnimateHide later uses the nodes' create state to skip those. Parts the scene lacks are passed
 * over through WithPart. After the exit, OnHidden removes the buttons and updates the finish
 * screen if the game is on it.
 */
#include "Kiv/Application/Popups/UnlockPopup.h"

#include <string>

#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Application/Screens/GameOver.h"
#include "Kiv/Application/Screens/Motion.h"
#include "Kiv/Application/Screens/OptionalPart.h"
#include "Kiv/Audio/Sound.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Math.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Misc.h"
#include "Kiv/Node_Position.h"
#include "Kiv/Node_Rotation.h"
#include "Kiv/Node_Scale.h"
#include "Kiv/Tweener_Color.h"
#include "Kiv/Tweener_Delay.h"
#include "Kiv/Tweener_Misc.h"
#include "Kiv/Tweener_Move.h"
#include "Kiv/Tweener_Rotate.h"
#include "Kiv/Tweener_Scale.h"

namespace Kiv::Application::Popups {

namespace {

using Motion::InElastic;
using Motion::OutElastic;
using Screens::WithPart;

// A preview of the skin texture `path`: created transparent at scale 0, grown to 300 units.
void Preview(Node* element, const std::string& path) {
    element->Create(true);
    Node_Misc::SetTexture(element, path);
    Node_Color::SetFade(element, 0.0);
    Node_Scale::SetScale(element, 0.0);
    element->Sequence({Tweener_Delay::Delay(element, 0.2), OutElastic(Tweener_Scale::Scale(element, 0.6, 300.0))});
    element->Sequence({Tweener_Delay::Delay(element, 0.2), OutElastic(Tweener_Color::Fade(element, 0.6, 1.0))});
}

void Title(Node* title) {
    title->Create(true);
    Node_Color::SetFade(title, 0.0);
    // The title starts at y = -300 and slides down 200, ending at -500 after 0.6 s.
    Node_Position::SetPosition(title, 0.0, -300.0);
    title->Sequence({OutElastic(Tweener_Move::MoveBy(title, 0.6, 0.0, -200.0))});
    title->Sequence({OutElastic(Tweener_Color::Fade(title, 0.6, 1.0))});
}

void RiseIn(Kiv::Entities::Button* button, double y) {
    button->Create(true);
    // Set again on each showing, since DropAway turned it off at the last exit.
    button->interactable = true;
    Node_Color::SetFade(button, 0.0);
    Node_Scale::SetScale(button, 1.0);
    // The given y is the start, not the resting place: the button climbs 200 from it. An offer
    // button given 400 rests at 600, 1.6 s after the popup opens.
    Node_Position::SetPosition(button, 0.0, y);
    button->Sequence({Tweener_Delay::Delay(button, 1.0), OutElastic(Tweener_Move::MoveBy(button, 0.6, 0.0, 200.0))});
    button->Sequence({Tweener_Delay::Delay(button, 1.0), OutElastic(Tweener_Color::Fade(button, 0.6, 1.0))});
}

void Vanish(Node* node) {
    // Skips a preview that AnimateShow destroyed because the item is of the other type.
    if (!node->states.create) return;
    // Also ends the plate's endless swing, which wouldn't finish by itself.
    node->StopTweens(false);
    node->Sequence({Tweener_Delay::Delay(node, 0.2), InElastic(Tweener_Color::Fade(node, 0.2, 0.0))});
    node->Sequence({Tweener_Delay::Delay(node, 0.2), InElastic(Tweener_Scale::Scale(node, 0.2, 0.0))});
}

void LiftAway(Node* title) {
    if (!title->states.create) return;
    title->StopTweens(false);
    title->Sequence({InElastic(Tweener_Move::MoveBy(title, 0.2, 0.0, 100.0))});
    title->Sequence({InElastic(Tweener_Color::Fade(title, 0.2, 0.0))});
}

void DropAway(Kiv::Entities::Button* button) {
    if (!button->states.create) return;
    // Blocks a second click while the button is still visible on its way out.
    button->interactable = false;
    button->StopTweens(false);
    button->Sequence({InElastic(Tweener_Move::MoveBy(button, 0.2, 0.0, -100.0))});
    button->Sequence({InElastic(Tweener_Color::Fade(button, 0.2, 0.0))});
}

}  // namespace

// hideAction travels with the hide, so the flow that opened the popup goes on once it has closed.
void UnlockPopup::OnClose() { Hide(hideAction); }

double UnlockPopup::AnimateShow() {
    // For a type that is neither, both flags are false, and both previews and both titles are
    // destroyed.
    const bool ball = type == Misc::Item::Type::BALL;
    const bool plate = type == Misc::Item::Type::PLATE;
    // The index picks the texture, so ball 7 loads "Balls/7".
    WithPart(element1, [&](Node* e) { ball ? Preview(e, "Balls/" + std::to_string(index)) : e->Destroy(true); });
    WithPart(texts.title1, [&](Node* t) { ball ? Title(t) : t->Destroy(true); });
    WithPart(texts.title2, [&](Node* t) { plate ? Title(t) : t->Destroy(true); });
    WithPart(element2, [&](Node* e) {
        if (!plate) {
            e->Destroy(true);
            return;
        }
        Preview(e, "Plates/" + std::to_string(index));
        Node_Rotation::SetRotation(e, -45.0, -60.0, 0.0);
        Node_Color::SetColor(e, controller->environment->GetColor(Math::Random(0.0f, 1.0f)));
        // Preview had already zeroed the fade, but the colour just set may carry its own alpha, so
        // it is zeroed again to keep the plate unseen until it fades in.
        Node_Color::SetFade(e, 0.0);
        // Swings between -60 and 60 degrees, 3 s each way. The second turn ends at the angle set
        // above, so the 6 s loop repeats without a jump.
        e->Sequence({Tweener_Rotate::Rotate(e, 3.0, -45.0, 60.0, 0.0), Tweener_Rotate::Rotate(e, 3.0, -45.0, -60.0, 0.0),
                     Tweener_Misc::Loops(e)});
    });
    WithPart(background, [](Node* backdrop) {
        backdrop->Create(true);
        Node_Color::SetColor(backdrop, 1.0, 1.0, 1.0, 1.0);
        backdrop->Sequence({Tweener_Delay::Delay(backdrop, 0.05),
                            OutElastic(Tweener_Color::Color(backdrop, 0.3, 0.12, 0.12, 0.12, 1.0))});
    });
    WithPart(decoration, [](Node* rays) {
        Motion::GrowIn(rays, 0.3, 0.4);
        // Resets the angle before the spin starts, so a repeated showing doesn't begin where the
        // last one stopped.
        Node_Rotation::SetRotation(rays, 0.0);
        Motion::Spin(rays);
    });
    WithPart(buttons.close, [this](Kiv::Entities::Button* close) { RiseIn(close, CloseStartY()); });
    // Asked once per showing, so a later change in the gem balance doesn't swap the buttons. The
    // button that isn't chosen is destroyed below; with a null offer, neither matches and both go.
    Kiv::Entities::Button* offer = OfferButton();
    for (Kiv::Entities::Button* button : {buttons.btnVideo, buttons.btnCoin})
        WithPart(button, [offer](Kiv::Entities::Button* b) { b == offer ? RiseIn(b, 400.0) : b->Destroy(true); });
    Kiv::Audio::Sound.Play(audio.action, -1.0, -1.0);
    return 0.0;
}

double UnlockPopup::AnimateHide() {
    WithPart(background, [](Node* backdrop) {
        backdrop->StopTweens(false);
        backdrop->Sequence({Tweener_Delay::Delay(backdrop, 0.3), InElastic(Tweener_Color::Fade(backdrop, 0.2, 0.0))});
    });
    WithPart(decoration, [](Node* rays) {
        // The rays spin without end, so that has to be stopped before they fade.
        rays->StopTweens(false);
        rays->Sequence({InElastic(Tweener_Color::Fade(rays, 0.2, 0.0))});
    });
    WithPart(texts.title1, LiftAway);
    WithPart(texts.title2, LiftAway);
    WithPart(element1, Vanish);
    WithPart(element2, Vanish);
    for (Kiv::Entities::Button* button : {buttons.close, buttons.btnVideo, buttons.btnCoin}) WithPart(button, DropAway);
    // The slowest part sets the length: the backdrop ends at 0.3 + 0.2 = 0.5 s, the previews at
    // 0.4 s, and titles and buttons at 0.2 s.
    return 0.5;
}

void UnlockPopup::OnHidden() {
    // DropAway only made the buttons transparent and unclickable; here they are actually removed.
    for (Kiv::Entities::Button* button : {buttons.close, buttons.btnVideo, buttons.btnCoin})
        WithPart(button, [](Kiv::Entities::Button* b) { b->Destroy(true); });
    // Gems or the selected skin may have changed while the popup was open, so the finish screen
    // beneath it is told to update.
    if (controller->state == State::FINISH)
        WithPart(controller->screens.finish, [](Screens::GameOver* finish) { finish->OnUpdateData(); });
}

}  // namespace Kiv::Application::Popups
