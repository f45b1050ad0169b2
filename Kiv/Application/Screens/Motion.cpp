/*
 * Holds the tween recipes that several screens share for bringing nodes in, taking them away and
 * drawing attention to them. Entrances create the node, set its starting look and then queue their
 * tweens; exits stop running tweens before adding their own. Where a node moves or grows and fades
 * at once, two sequences run side by side, since the steps within one follow each other.
 * Completion callbacks sit at the end of the movement's sequence.
 */
#include "Kiv/Application/Screens/Motion.h"

#include <utility>

#include "Engine/Tween/Ease.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Position.h"
#include "Kiv/Node_Scale.h"
#include "Kiv/Tweener_Color.h"
#include "Kiv/Tweener_Delay.h"
#include "Kiv/Tweener_Misc.h"
#include "Kiv/Tweener_Move.h"
#include "Kiv/Tweener_Rotate.h"
#include "Kiv/Tweener_Scale.h"

namespace Kiv::Application::Motion {

namespace {
// The period equals the length of the 0.6 s entrances and is three times that of the 0.2 s exits.
constexpr float kElasticPeriod = 0.6f;
}  // namespace

Engine::Tween OutElastic(Engine::Tween tween) { return tween.SetEase(Engine::Ease::OUT_ELASTIC, 0.0f, kElasticPeriod); }
Engine::Tween InElastic(Engine::Tween tween) { return tween.SetEase(Engine::Ease::IN_ELASTIC, 0.0f, kElasticPeriod); }

void FlyIn(Kiv::Entities::Button* button, double x, double y, double delay) {
    button->Create(true);
    // The button takes taps at once, even during the delay while it is still transparent. A caller
    // that wants it locked until it lands uses RiseIn and its callback instead.
    button->interactable = true;
    Node_Color::SetFade(button, 0.0);
    Node_Position::SetPosition(button, x, y);
    button->Sequence({Tweener_Delay::Delay(button, delay), OutElastic(Tweener_Move::MoveBy(button, 0.6, 0.0, 200.0))});
    button->Sequence({Tweener_Delay::Delay(button, delay), OutElastic(Tweener_Color::Fade(button, 0.6, 1.0))});
}

void FlyOut(Kiv::Entities::Button* button, double delay, bool destroy) {
    // Covers a second call after the button has been destroyed: no tweens are queued on it again.
    if (!button->states.create) return;
    button->interactable = false;
    button->StopTweens(false);
    button->Sequence({Tweener_Delay::Delay(button, delay), InElastic(Tweener_Move::MoveBy(button, 0.2, 0.0, -100.0)),
                      Tweener_Misc::Finish(button, [button, destroy] {
                          // Tested when the drop ends; without it the button stays created, faded
                          // out and non-interactable.
                          if (destroy) button->Destroy(true);
                      })});
    button->Sequence({Tweener_Delay::Delay(button, delay), InElastic(Tweener_Color::Fade(button, 0.2, 0.0))});
}

void RiseIn(Node* node, double x, double y, double rise, double delay, Engine::Action then) {
    node->Create(true);
    Node_Color::SetFade(node, 0.0);
    Node_Position::SetPosition(node, x, y);
    // The y given is the start, not the goal: y 150 with a rise of 200 ends at 350. The callback
    // fires at delay + 0.6 s.
    node->Sequence({Tweener_Delay::Delay(node, delay), OutElastic(Tweener_Move::MoveBy(node, 0.6, 0.0, rise)),
                    Tweener_Misc::Finish(node, std::move(then))});
    node->Sequence({Tweener_Delay::Delay(node, delay), OutElastic(Tweener_Color::Fade(node, 0.6, 1.0))});
}

// Leaves the node created, only transparent and 100 lower; removing it is up to the caller, at
// least 0.2 s later.
void SinkOut(Node* node) {
    node->StopTweens(false);
    node->Sequence({InElastic(Tweener_Move::MoveBy(node, 0.2, 0.0, -100.0))});
    node->Sequence({InElastic(Tweener_Color::Fade(node, 0.2, 0.0))});
}

void GrowIn(Node* node, double delay, double fade) {
    node->Create(true);
    Node_Color::SetFade(node, 0.0);
    Node_Scale::SetScale(node, 0.0);
    node->Sequence({Tweener_Delay::Delay(node, delay), OutElastic(Tweener_Scale::Scale(node, 0.6, 1.0))});
    // The target may be below 1, for a node that should stay partly see-through at full size.
    node->Sequence({Tweener_Delay::Delay(node, delay), OutElastic(Tweener_Color::Fade(node, 0.6, fade))});
}

void Spin(Node* node) {
    // Incremental loops start each turn where the last one ended: 10, 20, 30 degrees, a full
    // circle in 36 s. It has no end of its own and runs until the node's tweens are stopped.
    node->Sequence({Tweener_Rotate::RotateBy(node, 1.0, 10.0), Tweener_Misc::Loops(node, Engine::LoopType::INCREMENTAL)});
}

void Shake(Node* node, Engine::Action done) {
    // The offsets from the start are +10, -10, +10 and 0, so the node is back in place after 0.4
    // s.
    node->Sequence({Tweener_Move::MoveBy(node, 0.1, 10.0, 0.0).SetEase(Engine::Ease::IN_SINE),
                    Tweener_Move::MoveBy(node, 0.1, -20.0, 0.0).SetEase(Engine::Ease::IN_SINE),
                    Tweener_Move::MoveBy(node, 0.1, 20.0, 0.0).SetEase(Engine::Ease::IN_SINE),
                    Tweener_Move::MoveBy(node, 0.1, -10.0, 0.0).SetEase(Engine::Ease::IN_SINE),
                    Tweener_Misc::Finish(node, std::move(done))});
}

}  // namespace Kiv::Application::Motion
