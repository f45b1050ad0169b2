/*
 * Turns pointer events into a colour and a click count. Enter, exit, down and up each change one
 * of two flags and then call Show, which picks the colour from both, so no handler needs to know
 * the other flag. A click leaves the colour alone.
 */
#pragma once

#include <string>

#include "Engine/Audio/SoundSource.h"
#include "Engine/Input/PointerReceiver.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/UIText.h"
#include "Engine/Scene/Behaviour.h"

namespace App {

/// The demo's button: its colour follows the pointer (resting, hovered, pressed) and each click
/// plays a sound and counts up on its label.
class DemoButton : public Engine::Behaviour, public Engine::PointerReceiver {
public:
    Engine::Image* image = nullptr;
    Engine::UIText* label = nullptr;
    Engine::SoundSource* click = nullptr;

    Engine::Rgba resting{0.16f, 0.62f, 0.95f, 1.0f};
    Engine::Rgba hovered{0.35f, 0.78f, 1.0f, 1.0f};
    Engine::Rgba pressed{0.95f, 0.55f, 0.15f, 1.0f};

    // Writes through image without a test, so it must be set before this runs.
    void Initialize() override { image->color = resting; }
    void OnPointerEnter(const Engine::PointerEvent&) override {
        inside = true;
        Show();
    }
    void OnPointerExit(const Engine::PointerEvent&) override {
        inside = false;
        Show();
    }
    void OnPointerDown(const Engine::PointerEvent&) override {
        held = true;
        Show();
    }
    void OnPointerUp(const Engine::PointerEvent&) override {
        held = false;
        Show();
    }
    void OnPointerClick(const Engine::PointerEvent&) override {
        ++clicks;
        label->text = "PLAY · " + std::to_string(clicks);
        if (click != nullptr) click->Play();
    }

    int Clicks() const { return clicks; }

private:
    // Held outranks inside: a pointer that slides off while down keeps the pressed colour until
    // its up event.
    void Show() { image->color = held ? pressed : (inside ? hovered : resting); }

    bool inside = false;
    bool held = false;
    int clicks = 0;
};

}  // namespace App
