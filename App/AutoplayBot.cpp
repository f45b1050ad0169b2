/*
 * Feeds the planner the live ball and track, then turns the x it chooses into pointer events
 * injected into the game. The track is captured anew on each steered frame, so a plan lasts one
 * frame, except that a ball leaving a chain's side can be held to its earlier target. Finger
 * columns are measured from the ball's x at the moment of the press, so down and anchor have to
 * change together.
 */
#include "App/AutoplayBot.h"

#include <algorithm>
#include <cmath>

#include "App/Game.h"
#include "Kiv/Application/Control.h"
#include "Kiv/Application/Elements.h"
#include "Kiv/Application/Entities/Character.h"

namespace App {

namespace {

using Kiv::Application::State;

// The finger stays low on the screen, clear of the HUD's buttons.
constexpr float kFingerHeight = 0.7f;
// How near the ball's height must be to a chain's surface for it to be riding that chain.
constexpr float kRidingHeight = 2.5f;
// A ball steering off a chain's side is clear of it this far past its edge or below its surface.
constexpr float kClearSide = 1.5f;
constexpr float kClearBelow = 2.0f;

BotRules RulesOf(const Game& game) {
    const Kiv::Application::Entities::Character& character = *game.GetController().character;
    BotRules rules;
    rules.gravity = game.Gravity();
    rules.speedMin = static_cast<float>(character.speedMin);
    rules.speedDecrease = static_cast<float>(character.speedDecreaseFactor);
    rules.reachX = game.GetController().control->elementPositionRange;
    return rules;
}

}  // namespace

// The rules are read once, here, so the controller's character and control must already exist.
AutoplayBot::AutoplayBot(Game& game) : game(game), planner(RulesOf(game)) {}

BotPlanner::Choice AutoplayBot::Decide() {
    const Kiv::Application::Controller& c = game.GetController();
    track.Capture(c);
    const Kiv::Application::Entities::Character& character = *c.character;
    const Engine::Vec3 p = character.gameObject->WorldPosition();
    BotBall ball;
    ball.x = p.x;
    ball.y = p.y;
    ball.z = p.z;
    ball.vy = character.components.rigidBody->velocity.y;
    ball.speed = static_cast<float>(character.speed);
    ball.trampoline = static_cast<float>(character.trampoline);
    ball.boost = character.boost;
    // A grounded ball that matches no chain below is planned as if in the air.
    if (character.ground) {
        for (int32_t i = 0; i < static_cast<int32_t>(track.pieces.size()); ++i) {
            const BotTrack::Piece& piece = track.pieces[static_cast<size_t>(i)];
            if (piece.kind == BotTrack::Kind::DISK || p.z < piece.zStart - 0.5f || p.z > piece.zEnd + 0.5f) continue;
            if (std::abs(p.x - piece.x) > piece.half + 0.8f) continue;
            // The offset of 1 makes the band lopsided: the ball may be from 1.5 below the surface
            // line to 3.5 above it.
            if (std::abs(p.y - piece.SurfaceAt(p.z) - 1.0f) > kRidingHeight) continue;
            return planner.OnChain(track, ball, i);
        }
    }
    return planner.InAir(track, ball);
}

void AutoplayBot::Steer() {
    Kiv::Application::Controller& c = game.GetController();
    if (c.state != State::GAME || c.IsPause() || !c.character->states.create) {
        Release();
        return;
    }
    BotPlanner::Choice choice = Decide();
    const Engine::Vec3 ball = c.character->gameObject->WorldPosition();
    if (leaving.active) {
        // A copy of the piece rather than an index, since each capture rebuilds the list.
        const BotTrack::Piece& chain = leaving.chain;
        const bool clear = std::abs(ball.x - chain.x) > chain.half + kClearSide ||
                           ball.y < chain.SurfaceAt(ball.z) - kClearBelow || ball.z > chain.zEnd;
        if (clear)
            leaving.active = false;
        else if (!choice.leave)
            choice.x = leaving.x;
    }
    if (choice.leave && !leaving.active) leaving = Leaving{true, track.pieces[static_cast<size_t>(choice.piece)], choice.x};
    const float targetX = choice.x;
    const Engine::Device& device = game.GetDevice();
    const float width = device.screenSize.x;
    const float scale = c.control->scale;
    if (!down) {
        Press(width * 0.5f);
        anchor = c.character->gameObject->WorldPosition().x;
    }
    // With a width of 1000, a scale of 50 and an anchor of 2, a target of 5 gives 500 + 3 * 50 =
    // 650.
    float pixelX = width * 0.5f + (targetX - anchor) * scale;
    if (pixelX < 0.0f || pixelX > width) {
        // Out of the screen's reach from this anchor: lift and press again over the ball.
        Release();
        Press(width * 0.5f);
        anchor = c.character->gameObject->WorldPosition().x;
        // A fresh press reaches only half a width either way, 10 units at width 1000 and scale 50,
        // so a farther target still has to be held to the edge.
        pixelX = std::clamp(width * 0.5f + (targetX - anchor) * scale, 0.0f, width);
    }
    Drag(pixelX);
}

// The caller sets the anchor straight after, or later drags would be measured from an old press.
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

// Steer calls this on each frame it cannot play, so the pointer-up goes out only when the finger
// is down, while the leaving plan is dropped either way.
void AutoplayBot::Release() {
    leaving.active = false;
    if (!down) return;
    Engine::InputEvent event;
    event.type = Engine::InputEvent::Type::POINTER_UP;
    event.touch = true;
    event.pixels = game.GetDevice().pointerPosition;
    game.Inject(event);
    down = false;
}

}  // namespace App
