/*
 * Turns pointer events into button reactions. The overloads that take an event check whether the
 * button is interactable and then call the parameterless ones, which run the bound callbacks where
 * the event has them, then the sound, sprite and scale steps. Press and release also maintain the
 * held flag, which the physics step reads to repeat the move reaction. The cached components must
 * be filled before OnStart, which takes the resting sprite from them.
 */
#include "Kiv/Entities/Button.h"

#include <vector>

#include "Engine/Scene/GameObject.h"
#include "Kiv/Audio/Sound.h"
#include "Kiv/Node_Misc.h"
#include "Kiv/Tweener_Misc.h"
#include "Kiv/Tweener_Scale.h"

namespace Kiv::Entities {

namespace {
// All scale animations of a button share this name, which is how ScaleTo finds and stops the
// previous one whichever event started it.
constexpr const char* kButtonAnimation = "button.animation";
}

void Button::OnPointerClick(const Engine::PointerEvent&) {
    if (interactable) OnPointerClick();
}

void Button::OnPointerDown(const Engine::PointerEvent&) {
    // The held flag is recorded before the interactable check, so a button that is enabled while
    // pressed begins its move reactions on the next physics step.
    active = true;
    if (interactable) OnPointerDown();
}

void Button::OnPointerUp(const Engine::PointerEvent&) {
    // Cleared even when the button is disabled, otherwise a button disabled during a press would
    // still count as held once enabled again.
    active = false;
    if (interactable) OnPointerUp();
}

void Button::OnPointerEnter(const Engine::PointerEvent&) {
    if (interactable) OnPointerEnter();
}

void Button::OnPointerExit(const Engine::PointerEvent&) {
    if (interactable) OnPointerExit();
}

void Button::OnSelect() {
    if (interactable) OnSelectReaction();
}

void Button::OnPointerEnter() {
    OnPointerEnterAudio();
    OnPointerEnterSprites();
    OnPointerEnterScale();
}

void Button::OnPointerExit() {
    OnPointerExitAudio();
    OnPointerExitSprites();
    OnPointerExitScale();
}

void Button::OnPointerDown() {
    pointerDown.Invoke();
    OnPointerDownAudio();
    OnPointerDownSprites();
    OnPointerDownScale();
}

void Button::OnPointerUp() {
    pointerUp.Invoke();
    OnPointerUpAudio();
    OnPointerUpSprites();
    OnPointerUpScale();
}

void Button::OnPointerClick() {
    pointerClick.Invoke();
    OnPointerClickAudio();
    OnPointerClickSprites();
    OnPointerClickScale();
}

void Button::OnPointerMove() { pointerMove.Invoke(); }

void Button::OnSelectReaction() { OnSelectAudio(); }

void Button::OnInteractionsEnable() {
    if (buttonSprites.onEnabled != nullptr) Node_Misc::ChangeSprite(this, buttonSprites.onEnabled);
    // The engine's own button part has a separate flag, which is kept equal to this one when the
    // object has such a part.
    if (components.button != nullptr) components.button->interactable = true;
}

void Button::OnInteractionsDisable() {
    if (buttonSprites.onDisabled != nullptr) Node_Misc::ChangeSprite(this, buttonSprites.onDisabled);
    if (components.button != nullptr) components.button->interactable = false;
}

void Button::EnableInteractions() {
    interactable = true;
    OnInteractionsEnable();
}

void Button::DisableInteractions() {
    interactable = false;
    OnInteractionsDisable();
}

void Button::SetInteractions(bool value) {
    interactable = value;
    if (value)
        OnInteractionsEnable();
    else
        OnInteractionsDisable();
}

void Button::OnMove() {
    if (interactable) OnPointerMove();
}

void Button::OnStart() {
    // The resting sprite; with both an image and a sprite renderer, the sprite renderer's wins.
    auto capture = [this](const Engine::Sprite* resting) {
        // Only empty up and exit slots are filled, so sprites assigned beforehand survive, while
        // the enabled sprite is overwritten by every capture.
        if (buttonSprites.onPointerUp == nullptr) buttonSprites.onPointerUp = resting;
        if (buttonSprites.onPointerExit == nullptr) buttonSprites.onPointerExit = resting;
        buttonSprites.onEnabled = resting;
    };
    if (components.imageRenderer != nullptr) capture(components.imageRenderer->sprite);
    if (components.spriteRenderer != nullptr) capture(components.spriteRenderer->sprite);
}

void Button::Begin() {
    std::vector<Node*> nodes;
    gameObject->GetAll<Node>(nodes);
    // The list includes this button, so a size of one means that no other node shares the object.
    if (nodes.size() == 1) Node::Begin();
}

void Button::PhysicsTick() {
    if (active && interactable) OnPointerMove();
}

void Button::PlayAudio(Engine::SoundSource* source) {
    // The two -1 values keep the volume and pitch already set on the source.
    if (source != nullptr) Audio::Sound.Play(source, -1, -1);
}

void Button::ChangeTo(const Engine::Sprite* sprite) {
    // Changing a picture resizes it to the sprite's own size; going back to the sprite it
    // already shows is no change, so a button laid out at another size keeps it.
    if (sprite == nullptr || sprite == Node_Misc::GetSprite(this)) return;
    Node_Misc::ChangeSprite(this, sprite);
}

void Button::ScaleTo(const ButtonScaleParameter& parameter) {
    // Returning before the stop means that an event without a scale of its own lets a running
    // animation finish.
    if (parameter.scale == 0.0) return;
    // The old animation has to end first, or two tweens would drive the same scale towards
    // different targets.
    StopTween(kButtonAnimation);
    Sequence({Tweener_Scale::Scale(this, parameter.time, parameter.scale), Tweener_Misc::Name(this, kButtonAnimation)});
}

}  // namespace Kiv::Entities
