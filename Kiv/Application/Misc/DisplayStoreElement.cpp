/*
 * Draws one store item and handles taps on it, with the item's state deciding both. OnUpdateData
 * can be called again at each refresh: it compares the state with the badges already on screen,
 * animates the differences and leaves the preview to ShowPreview. A tap selects an owned item,
 * leaves the store from the selected one, or tries to buy a locked one. State changes go to the
 * item first and then through the store screen's refresh.
 */
#include "Kiv/Application/Misc/DisplayStoreElement.h"

#include <string>

#include "Engine/Tween/Ease.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/ControllerMissions.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Application/Misc/DisplayStoreElementState.h"
#include "Kiv/Application/Misc/Refusal.h"
#include "Kiv/Application/Popups/UnlockIndex.h"
#include "Kiv/Application/Screens/Store.h"
#include "Kiv/Audio/Sound.h"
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

namespace Kiv::Application::Misc {

namespace {

constexpr float kElasticPeriod = 0.6f;
constexpr double kSpinTime = 3.0;

bool Present(const Node* node) { return node != nullptr && node->states.create; }
// The exact comparison with 1.0 tells a settled node from one still growing or shrinking, which
// PopIn may then start over.
bool AtFullScale(const Node* node) { return Present(node) && Node_Scale::GetScale(node) == 1.0f; }

// Created at `place`, grown from nothing and faded in with a bounce.
void PopIn(Node* node, float y) {
    // Tweens are stopped first because a ShrinkAway or DropOut still running would end by
    // destroying the node just brought back. The node must not be null.
    node->StopTweens(false);
    node->Create(true);
    Node_Position::SetPosition(node, 0.0, y);
    Node_Scale::SetScale(node, 0.0);
    Node_Color::SetFade(node, 0.0);
    node->Sequence({Tweener_Scale::Scale(node, 0.6, 1.0).SetEase(Engine::Ease::OUT_ELASTIC, 0.0f, kElasticPeriod)});
    node->Sequence({Tweener_Color::Fade(node, 0.6, 1.0).SetEase(Engine::Ease::OUT_ELASTIC, 0.0f, kElasticPeriod)});
}

// Fades out while rising, then goes.
void DropOut(Node* node) {
    node->StopTweens(false);
    node->Sequence({Tweener_Color::Fade(node, 0.6, 0.0).SetEase(Engine::Ease::IN_ELASTIC, 0.0f, kElasticPeriod)});
    // Lasts 0.6 s like the fade above, so the node is destroyed only once it is invisible.
    node->Sequence({Tweener_Move::MoveBy(node, 0.6, 0.0, 100.0).SetEase(Engine::Ease::IN_ELASTIC, 0.0f, kElasticPeriod),
                    Tweener_Misc::Finish(node, [node] { node->Destroy(true); })});
}

void ShrinkAway(Node* node) {
    if (!Present(node)) return;
    node->StopTweens(false);
    node->Sequence({Tweener_Scale::Scale(node, 0.2, 0.0).SetEase(Engine::Ease::IN_SINE),
                    Tweener_Misc::Finish(node, [node] { node->Destroy(true); })});
}

void Spin(Node* node) {
    node->StopTweens(false);
    // Each incremental loop carries on from the last angle: -100 degrees every 3 s makes a full
    // turn in 10.8 s without a jump back.
    node->Sequence({Tweener_Rotate::RotateBy(node, kSpinTime, 0.0, -100.0, 0.0),
                    Tweener_Misc::Loops(node, -1, Engine::LoopType::INCREMENTAL)});
}

void DestroyPart(Node* node) {
    if (node != nullptr) node->Destroy(true);
}

void StopPart(Node* node) {
    if (node != nullptr) node->StopTweens(false);
}

std::string Texture(const char* folder, int32_t index) { return std::string(folder) + std::to_string(index); }

}  // namespace

void DisplayStoreElement::SetItem(Item* value) {
    // Set before the redraw, which reads everything from the item and does nothing while it is
    // null.
    item = value;
    OnUpdateData();
}

void DisplayStoreElement::ChangeState(Item::State state) {
    // The item changes before the refresh, since tiles draw from the item's state.
    item->ChangeState(controller, state, false);
    controller->screens.store->OnUpdateData(false);
}

void DisplayStoreElement::OnUpdateData() {
    if (item == nullptr) return;
    const bool selected = item->state == Item::State::SELECTED;
    const bool random = item->action == Item::Action::RANDOM;

    // The normal and select badges exclude each other, so the one that no longer applies shrinks
    // away.
    ShrinkAway(selected ? badges.normal : badges.select);
    if (!selected) {
        // A badge already settled at full size is left alone; otherwise every refresh would replay
        // its bounce.
        if (!AtFullScale(badges.normal)) PopIn(badges.normal, 0.0f);
        if (random && !AtFullScale(badges.random)) PopIn(badges.random, -100.0f);
    }

    switch (item->state) {
        case Item::State::LOCKED: {
            // Reaching the required number is enough: with 5 needed, 4 complete missions still
            // show the mission badge and 5 show the price.
            const bool missionsDone = controller->controllers.mission->GetCompleteMissions() >= item->missions;
            if (item->category == Item::Category::FLAG) {
                badges.flag->Create(*item);
            } else if (item->category == Item::Category::MISSION && !missionsDone) {
                badges.mission->Create(*item);
            } else if (item->category == Item::Category::MISSION) {
                // Only the first switch from mission to price is animated. The badge starts at y
                // 40 and moves by -100 to -60; as the move is relative, repeating it on a refresh
                // would push the badge further down.
                if (!Present(badges.currency)) {
                    DisplayStoreElementState* badge = badges.currency;
                    badge->Create(true);
                    Node_Position::SetPosition(badge, 0.0, 40.0);
                    Node_Color::SetFade(badge, 0.0);
                    badge->Sequence({Tweener_Delay::Delay(badge, 0.5),
                                     Tweener_Color::Fade(badge, 0.6, 1.0).SetEase(Engine::Ease::OUT_ELASTIC, 0.0f,
                                                                                  kElasticPeriod)});
                    badge->Sequence({Tweener_Delay::Delay(badge, 0.5),
                                     Tweener_Move::MoveBy(badge, 0.6, 0.0, -100.0)
                                         .SetEase(Engine::Ease::OUT_ELASTIC, 0.0f, kElasticPeriod)});
                }
                badges.currency->Create(*item);
                if (Present(badges.mission)) DropOut(badges.mission);
            } else if (item->category == Item::Category::CURRENCY || item->category == Item::Category::VIDEO) {
                badges.currency->Create(*item);
            }
            break;
        }
        // Unlike the normal badge, this one bounces in again at each refresh of a selected item.
        case Item::State::SELECTED: PopIn(badges.select, 0.0f); break;
        case Item::State::NORMAL:
            if (Present(badges.currency)) DropOut(badges.currency);
            break;
        default: break;
    }

    if (selected) DestroyPart(badges.random);
    // An item no longer in use has its motion stopped here, before ShowPreview poses it.
    if (item->state == Item::State::NORMAL) {
        StopPart(elements.random);
        StopPart(elements.ball);
        StopPart(elements.plate);
    }
    // Owned items show a preview and no purchase badges; for the others the previews are removed
    // and the badges stay.
    if (item->IsOwned()) {
        DestroyPart(badges.video);
        DestroyPart(badges.flag);
        DestroyPart(badges.currency);
        DestroyPart(badges.facebook);
        ShowPreview(selected);
    } else {
        DestroyPart(elements.ball);
        DestroyPart(elements.plate);
        DestroyPart(elements.random);
    }
}

void DisplayStoreElement::ShowPreview(bool selected) {
    const bool ball = item->type == Item::Type::BALL;
    // Checked before the type, so a random item shows a ball texture whether it stands for balls
    // or plates.
    if (item->action == Item::Action::RANDOM) {
        Node* preview = elements.random;
        const bool shown = Present(preview);
        preview->Create(true);
        Node_Misc::SetTexture(preview, Texture("Balls/", item->index));
        // The random item always spins; a refresh keeps the running spin.
        if (!shown || preview->GetTweens().empty()) Spin(preview);
        return;
    }
    if (ball) {
        elements.ball->Create(true);
        Node_Misc::SetTexture(elements.ball, Texture("Balls/", item->index));
        if (selected) Spin(elements.ball);
        return;
    }
    Node* plate = elements.plate;
    plate->Create(true);
    Node_Misc::SetTexture(plate, Texture("Plates/", item->index));
    // The colour is picked at random at each call, so a plate may change colour when the store
    // refreshes.
    Node_Color::SetColor(plate, controller->environment->GetColor(Kiv::Math::Random(0.0f, 1.0f)));
    if (!selected) {
        Node_Rotation::SetRotation(plate, -45.0, -10.0, 0.0);
        return;
    }
    // The plate in use swings from side to side.
    plate->StopTweens(false);
    // The swing starts at -60, the angle where the loop ends, so it repeats smoothly: 3 s to 60
    // and 3 s back.
    Node_Rotation::SetRotation(plate, -45.0, -60.0, 0.0);
    plate->Sequence({Tweener_Rotate::Rotate(plate, kSpinTime, -45.0, 60.0, 0.0),
                     Tweener_Rotate::Rotate(plate, kSpinTime, -45.0, -60.0, 0.0), Tweener_Misc::Loops(plate)});
}

void DisplayStoreElement::OnPointerClick(const Engine::PointerEvent& event) {
    // Taps are dropped here when the button is off or the tile is outside the store's view.
    if (IsInteractable()) Button::OnPointerClick(event);
}

void DisplayStoreElement::OnPointerClick() {
    // Read before the button's own reaction, so the tap is judged by the state the player saw. A
    // tile without an item gets NONE and does nothing more.
    const Item::State state = item != nullptr ? item->state : Item::State::NONE;
    Button::OnPointerClick();
    switch (state) {
        case Item::State::NORMAL:
            ChangeState(Item::State::SELECTED);
            Kiv::Audio::Sound.Play(audio.selected, -1, -1);
            break;
        case Item::State::SELECTED: {
            Controller* c = controller;
            // The callback holds the controller and not the tile, so it does not need the tile to
            // exist once the store is hidden.
            c->screens.store->Hide([c] { c->ChangeState(State::NONE, 0); });
            break;
        }
        case Item::State::LOCKED:
            // With missions still to do, the tap ends here and no gems are compared.
            if (controller->controllers.mission->GetCompleteMissions() < item->missions) break;
            // An exact balance is enough: 100 gems buy an item priced 100 and leave 0.
            if (controller->counter->values.currency >= item->price)
                Buy();
            else
                Refuse();
            break;
        default: break;
    }
}

void DisplayStoreElement::OnPointerClickAudio() {
    // The button's own click sound is kept for the selected item; selecting and refusing play
    // their own sounds.
    if (item != nullptr && item->state == Item::State::SELECTED) Button::OnPointerClickAudio();
}

bool DisplayStoreElement::IsInteractable() const {
    return Button::IsInteractable() && controller->screens.store->IsInView(*this);
}

void DisplayStoreElement::Buy() {
    // The price goes in as a negative change. The balance is not checked here, so the caller must
    // have done it.
    controller->counter->OnCurrency(-item->price);
    controller->counter->Save();
    // The item is selected only when the popup calls back, and the callback uses this tile, which
    // must still exist then.
    controller->popups.unlock.index->Show(item->index, item->type, [this] { ChangeState(Item::State::SELECTED); });
}

void DisplayStoreElement::Refuse() {
    Kiv::Audio::Sound.Play(audio.error, -1, -1);
    // The second sound follows the first by 0.5 s.
    Sequence({Tweener_Delay::Delay(this, 0.5),
              Tweener_Misc::Finish(this, [this] { Kiv::Audio::Sound.Play(audio.cancel, -1, -1); })});
    Refusal::Shake(this);
    // Shakes the store's own gem display when it has one, otherwise the counter's; with neither,
    // only the tile shakes.
    Node* gems = controller->screens.store->currency != nullptr ? controller->screens.store->currency
                                                                 : controller->counter->currency;
    if (gems != nullptr) Refusal::Shake(gems, 0.4);
    controller->screens.store->DrawToVideo(0.6);
}

}  // namespace Kiv::Application::Misc
