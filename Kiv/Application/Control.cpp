/*
 * Turns a horizontal drag into a sideways glide of the ball. A press stores an anchor, each
 * pointer move derives a new target and step from it, and UpdateGame spends the remaining distance
 * one step per call, then places the ball and the camera rig. The pointer handlers only prepare
 * the glide; the nodes move in UpdateGame.
 */
#include "Kiv/Application/Control.h"

#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Entities/Character.h"
#include "Kiv/Application/Screens/GameReady.h"
#include "Kiv/Math.h"
#include "Kiv/Node_Position.h"

namespace Kiv::Application {

float Control::PointerOffset() const {
    return (controller->GetMousePosition().x - controller->GetWidth() * 0.5f) / scale;
}

void Control::OnPointerDown() {
    if (controller->state == State::READY) {
        Controller* c = controller;
        c->screens.ready->Hide([c] { c->ChangeState(State::GAME, 0); });
    }
    // The hide above may already have entered GAME; either way this touch anchors steering.
    if (controller->state == State::READY || controller->state == State::GAME) {
        bind = true;
        // A ball at x 2 pressed at offset 0.5 stores 1.5; dragging to offset 1.5 then targets 3,
        // so the ball moves by the drag and does not jump to the finger.
        position = Node_Position::GetPositionX(controller->character) - PointerOffset();
    }
}

void Control::OnPointerMove() { OnPointerUpdate(); }

void Control::OnPointerUpdate() {
    if (controller->state != State::GAME || !bind || !controller->character->states.create) return;
    state = true;
    current = Engine::Vec2(position + PointerOffset(), 0.0f);
    const Engine::Vec3 ball = Node_Position::GetPosition(controller->character);
    start = Engine::Vec2(ball.x, ball.y);
    destination = start.x - current.x;
    direction = destination < 0.0f;
    step = Math::Abs(destination) / factor;
}

void Control::OnPointerUp() { Reset(); }

void Control::OnMenu() { Reset(); }

void Control::OnFinish() { Reset(); }

void Control::OnLose() { Reset(); }

// Leaves the glide flag set: with distance and step both 0, the next UpdateGame moves nothing,
// passes either end test and clears it.
void Control::Reset() {
    bind = false;
    destination = 0.0f;
    step = 0.0f;
}

void Control::UpdateMenu() {}

void Control::UpdateGame() {
    Entities::Character* ball = controller->character;
    if (!ball->states.create) return;
    const Engine::Vec3 at = Node_Position::GetPosition(ball);
    float x = at.x;
    if (state) {
        if (direction) {
            destination += step;
            x += step;
            if (destination >= 0.0f) {
                state = false;
                start = current;
            }
        } else {
            destination -= step;
            x -= step;
            if (destination <= 0.0f) {
                state = false;
                start = current;
            }
        }
    }
    Node_Position::SetPosition(ball, Math::Range(x, -elementPositionRange, elementPositionRange), at.y, at.z);
    // The rig follows the ball exactly in height and depth, and only partly sideways.
    const float rigX = Math::Range(x, -cameraPositionRange, cameraPositionRange) * cameraPositionFactor;
    // With range 2 and factor 0.5, a ball at 3 puts the rig at 1; the second clamp matters only
    // for factors beyond 1.
    Node_Position::SetPosition(controller->cameras.parent, Math::Range(rigX, -cameraPositionRange, cameraPositionRange),
                               at.y, at.z);
}

}  // namespace Kiv::Application
