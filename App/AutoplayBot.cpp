#include "App/AutoplayBot.h"

#include <algorithm>
#include <cmath>

#include "App/Game.h"
#include "Kiv/Application/Control.h"
#include "Kiv/Application/Elements.h"
#include "Kiv/Application/Entities/Character.h"
#include "Kiv/Application/Entities/PlateBase.h"

namespace App {

namespace {

using Kiv::Application::State;

// The finger stays low on the screen, clear of the HUD's buttons.
constexpr float kFingerHeight = 0.7f;
// A plate's length along the track per unit of its own length (12 forward for 15.62 along the slope).
constexpr float kForwardPerLength = 12.0f / 15.62f;

// A plate falls 10 for every 12 it goes forward.
constexpr float kDropPerForward = 10.0f / 12.0f;

bool ChainOf(const Engine::BoxVolume* volume, const Kiv::Node* plate, AutoplayBot::Chain& chain) {
    if (volume == nullptr || !volume->enabled) return false;
    const Engine::GameObject* object = plate->gameObject;
    const Engine::Vec3 start = object->WorldPosition();
    const float length = volume->size.z * object->localScale.z * kForwardPerLength;
    chain = AutoplayBot::Chain{start.x, start.y, start.z, start.z + length};
    return true;
}

}  // namespace

bool AutoplayBot::TargetX(float& x) const {
    Kiv::Application::Controller& c = game.GetController();
    Kiv::Application::Elements& e = *c.elements;
    // Every chain the ball could land on: its start, its length along the track and its x.
    chains.clear();
    Chain chain;
    for (Kiv::Pool* pool : {e.plate, e.finishPlate}) {
        for (int32_t i = 0; i < pool->Count(); ++i) {
            auto* plate = static_cast<Kiv::Application::Entities::PlateBase*>(pool->Element(i));
            if (ChainOf(plate->collider1, plate, chain)) chains.push_back(chain);
        }
    }
    // Follow the ball's flight forward and take the first chain whose surface it meets.
    const Engine::Vec3 ball = c.character->gameObject->WorldPosition();
    const Engine::Vec3 velocity = c.character->components.rigidBody->velocity;
    const float gravity = game.Gravity();
    constexpr float kStep = 0.02f;
    for (int32_t i = 0; i <= 200; ++i) {
        const float t = kStep * static_cast<float>(i);
        const float z = ball.z + velocity.z * t;
        const float y = ball.y + velocity.y * t + 0.5f * gravity * t * t;
        for (const Chain& candidate : chains) {
            if (z < candidate.zStart || z > candidate.zEnd) continue;
            const float surface = candidate.yStart - (z - candidate.zStart) * kDropPerForward;
            if (y <= surface + 1.0f) {
                x = candidate.x;
                return true;
            }
        }
    }
    return false;
}

void AutoplayBot::Steer() {
    Kiv::Application::Controller& c = game.GetController();
    if (c.state != State::GAME || c.IsPause() || !c.character->states.create) {
        Release();
        return;
    }
    float targetX = 0.0f;
    if (!TargetX(targetX)) return;
    const Engine::Device& device = game.GetDevice();
    const float width = device.screenSize.x;
    const float scale = c.control->scale;
    if (!down) {
        Press(width * 0.5f);
        anchor = c.character->gameObject->WorldPosition().x;
    }
    float pixelX = width * 0.5f + (targetX - anchor) * scale;
    if (pixelX < 0.0f || pixelX > width) {
        // Out of the screen's reach from this anchor: lift and press again over the ball.
        Release();
        Press(width * 0.5f);
        anchor = c.character->gameObject->WorldPosition().x;
        pixelX = std::clamp(width * 0.5f + (targetX - anchor) * scale, 0.0f, width);
    }
    Drag(pixelX);
}

void AutoplayBot::Press(float pixelX) {
    Engine::InputEvent event;
    event.type = Engine::InputEvent::Type::POINTER_DOWN;
    event.touch = true;
    event.pixels = {pixelX, game.GetDevice().screenSize.y * kFingerHeight};
    game.Inject(event);
    down = true;
}

void AutoplayBot::Drag(float pixelX) {
    Engine::InputEvent event;
    event.type = Engine::InputEvent::Type::POINTER_MOVE;
    event.touch = true;
    event.pixels = {pixelX, game.GetDevice().screenSize.y * kFingerHeight};
    game.Inject(event);
}

void AutoplayBot::Release() {
    if (!down) return;
    Engine::InputEvent event;
    event.type = Engine::InputEvent::Type::POINTER_UP;
    event.touch = true;
    event.pixels = game.GetDevice().pointerPosition;
    game.Inject(event);
    down = false;
}

}  // namespace App
