#pragma once

#include <gtest/gtest.h>

#include <string>

#include "App/Game.h"
#include "Engine/Input/InputEvent.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Render/UiLayout.h"
#include "Kiv/Entities/Button.h"
#include "Scene/ButtonDirectory.h"
#include "Support/AppFixture.h"

namespace Tests {

/// The whole game, with the player's taps as the automation driver gives them and drags
/// through the real input path.
class ScreenDriving : public AppFixture {
public:
    Kiv::Entities::Button* Find(const std::string& name) {
        Kiv::Entities::Button* button = game->Buttons().Find(name);
        EXPECT_NE(button, nullptr) << "no button '" << name << "'";
        return button;
    }

    /// A tap on a button a player could press now; false (and nothing pressed) otherwise.
    bool Tap(const std::string& name) {
        Kiv::Entities::Button* button = Find(name);
        if (button == nullptr || !button->gameObject->ActiveInHierarchy() || !button->IsInteractable()) return false;
        Engine::PointerReceiver& pointer = *button;
        pointer.OnPointerEnter({});
        pointer.OnPointerDown({});
        pointer.OnPointerUp({});
        pointer.OnPointerClick({});
        pointer.OnPointerExit({});
        return true;
    }

    /// Where an object's pivot is on the window, in pixels.
    Engine::Vec2 PixelsOf(const Engine::GameObject& object) {
        const Engine::Canvas canvas = Engine::Canvas::ForPixels(game->GetDevice().screenSize);
        Engine::UiPlacement placed;
        Engine::UiLayout::Place(object, canvas, placed);
        return canvas.ToPixels(Engine::Vec2(placed.toCanvas * Engine::Vec4(placed.pivot, 0.0f, 1.0f)));
    }

    /// A finger pressed at `from`, moved `steps` frames evenly to `to`, and lifted.
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int steps) {
        Pointer(Engine::InputEvent::Type::POINTER_DOWN, from);
        for (int i = 1; i <= steps; ++i) {
            Pointer(Engine::InputEvent::Type::POINTER_MOVE, from + (to - from) * (static_cast<float>(i) / steps));
            Frames(1);
        }
        Pointer(Engine::InputEvent::Type::POINTER_UP, to);
        Frames(1);
    }

    void Pointer(Engine::InputEvent::Type type, Engine::Vec2 pixels) {
        Engine::InputEvent event;
        event.type = type;
        event.pixels = pixels;
        event.touch = true;
        game->Inject(event);
    }
};

}  // namespace Tests
