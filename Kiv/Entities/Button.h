#pragma once

#include "Engine/Input/PointerReceiver.h"
#include "Engine/Render/Sprite.h"
#include "Kiv/BoundEvent.h"
#include "Kiv/Node.h"

namespace Engine {
class SoundSource;
}

namespace Kiv::Entities {

/// A touchable node: pointer events become sprite swaps, scale animations, sounds and bound
/// events. A non-interactable button still tracks whether it is held, but reacts to nothing.
class Button : public Node, public Engine::PointerReceiver {
public:
    struct ButtonSprites {
        const Engine::Sprite* onPointerEnter = nullptr;
        const Engine::Sprite* onPointerExit = nullptr;
        const Engine::Sprite* onPointerDown = nullptr;
        const Engine::Sprite* onPointerUp = nullptr;
        const Engine::Sprite* onPointerClick = nullptr;
        const Engine::Sprite* onSelect = nullptr;
        const Engine::Sprite* onDisabled = nullptr;
        const Engine::Sprite* onEnabled = nullptr;
    };
    struct ButtonScaleParameter {
        /// Uniform target scale; 0 means no animation for the event.
        double scale = 0.0;
        double time = 0.0;
    };
    struct ButtonScale {
        ButtonScaleParameter onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onPointerClick, onSelect;
    };
    struct ButtonAudio {
        Engine::SoundSource* onPointerEnter = nullptr;
        Engine::SoundSource* onPointerExit = nullptr;
        Engine::SoundSource* onPointerDown = nullptr;
        Engine::SoundSource* onPointerUp = nullptr;
        Engine::SoundSource* onPointerClick = nullptr;
        Engine::SoundSource* onSelect = nullptr;
    };

    bool interactable = true;
    /// The pointer is held down on the button.
    bool active = false;
    ButtonSprites buttonSprites;
    ButtonScale buttonScale;
    ButtonAudio buttonAudio;
    BoundEvent pointerClick;
    BoundEvent pointerUp;
    BoundEvent pointerDown;
    /// Runs on every physics step while the button is held.
    BoundEvent pointerMove;

    // Entries from the UI input layer.
    void OnPointerClick(const Engine::PointerEvent&) override;
    void OnPointerDown(const Engine::PointerEvent&) override;
    void OnPointerUp(const Engine::PointerEvent&) override;
    void OnPointerEnter(const Engine::PointerEvent&) override;
    void OnPointerExit(const Engine::PointerEvent&) override;
    void OnSelect() override;

    // Reactions; derived buttons override these.
    virtual void OnPointerEnter();
    virtual void OnPointerExit();
    virtual void OnPointerDown();
    virtual void OnPointerUp();
    virtual void OnPointerClick();
    virtual void OnPointerMove();
    virtual void OnSelectReaction();

    // Sound steps.
    virtual void OnPointerEnterAudio() { PlayAudio(buttonAudio.onPointerEnter); }
    virtual void OnPointerExitAudio() { PlayAudio(buttonAudio.onPointerExit); }
    virtual void OnPointerDownAudio() { PlayAudio(buttonAudio.onPointerDown); }
    virtual void OnPointerUpAudio() { PlayAudio(buttonAudio.onPointerUp); }
    virtual void OnPointerClickAudio() { PlayAudio(buttonAudio.onPointerClick); }
    virtual void OnSelectAudio() { PlayAudio(buttonAudio.onSelect); }

    // Sprite steps; exit and up fall back to the resting sprite.
    virtual void OnPointerEnterSprites() { ChangeTo(buttonSprites.onPointerEnter); }
    virtual void OnPointerExitSprites() { ChangeTo(Resting(buttonSprites.onPointerExit)); }
    virtual void OnPointerDownSprites() { ChangeTo(buttonSprites.onPointerDown); }
    virtual void OnPointerUpSprites() { ChangeTo(Resting(buttonSprites.onPointerUp)); }
    virtual void OnPointerClickSprites() { ChangeTo(buttonSprites.onPointerClick); }
    virtual void OnSelectSprites() { ChangeTo(buttonSprites.onSelect); }

    // Scale steps: each cuts off a running press animation.
    virtual void OnPointerEnterScale() { ScaleTo(buttonScale.onPointerEnter); }
    virtual void OnPointerExitScale() { ScaleTo(buttonScale.onPointerExit); }
    virtual void OnPointerDownScale() { ScaleTo(buttonScale.onPointerDown); }
    virtual void OnPointerUpScale() { ScaleTo(buttonScale.onPointerUp); }
    virtual void OnPointerClickScale() { ScaleTo(buttonScale.onPointerClick); }
    virtual void OnSelectScale() { ScaleTo(buttonScale.onSelect); }

    virtual void OnInteractionsEnable();
    virtual void OnInteractionsDisable();
    virtual void EnableInteractions();
    virtual void DisableInteractions();
    virtual void SetInteractions(bool value);
    virtual bool IsInteractable() const { return interactable; }
    /// Calls OnPointerMove while interactable.
    void OnMove();

    /// Captures the resting sprite from the UI image and the sprite renderer.
    void OnStart() override;
    void OnCreate() override { active = false; }
    /// First-frame node logic, only when this is the object's only node.
    void Begin() override;
    void PhysicsTick() override;

private:
    void PlayAudio(Engine::SoundSource* source);
    void ChangeTo(const Engine::Sprite* sprite);
    const Engine::Sprite* Resting(const Engine::Sprite* sprite) const {
        return sprite != nullptr ? sprite : buttonSprites.onEnabled;
    }
    void ScaleTo(const ButtonScaleParameter& parameter);
};

}  // namespace Kiv::Entities
