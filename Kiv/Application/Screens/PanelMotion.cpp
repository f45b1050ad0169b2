/*
 * Starts shared entrance, exit and shake moves as tween sequences on the node passed in, then
 * returns at once. Position and fade run as two sequences side by side, so they keep the same
 * delay and length to end together. The moves are relative, so a node ends at an offset from where
 * it stood.
 */
#include "Kiv/Application/Screens/PanelMotion.h"

#include <utility>

#include "Engine/Tween/Ease.h"
#include "Kiv/Node.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Position.h"
#include "Kiv/Tweener_Color.h"
#include "Kiv/Tweener_Delay.h"
#include "Kiv/Tweener_Misc.h"
#include "Kiv/Tweener_Move.h"

namespace Kiv::Application::Screens::PanelMotion {

namespace {
constexpr float kElasticPeriod = 0.6f;
}

Engine::Tween OutElastic(Engine::Tween tween) { return tween.SetEase(Engine::Ease::OUT_ELASTIC, 0.0f, kElasticPeriod); }
Engine::Tween InElastic(Engine::Tween tween) { return tween.SetEase(Engine::Ease::IN_ELASTIC, 0.0f, kElasticPeriod); }

void RiseIn(Node* node, double x, double y, double rise, double delay, Engine::Action then) {
    node->Create(true);
    Node_Color::SetFade(node, 0.0);
    Node_Position::SetPosition(node, x, y);
    // `then` closes the move's sequence, so with a delay of 0.25 s it runs after 0.85 s.
    node->Sequence({Tweener_Delay::Delay(node, delay), OutElastic(Tweener_Move::MoveBy(node, 0.6, 0.0, rise)),
                    Tweener_Misc::Finish(node, std::move(then))});
    node->Sequence({Tweener_Delay::Delay(node, delay), OutElastic(Tweener_Color::Fade(node, 0.6, 1.0))});
}

void SinkOut(Node* node) {
    // A move still running would add to the relative drop below.
    node->StopTweens(false);
    node->Sequence({InElastic(Tweener_Move::MoveBy(node, 0.2, 0.0, -100.0))});
    node->Sequence({InElastic(Tweener_Color::Fade(node, 0.2, 0.0))});
}

void Shake(Node* node) {
    // The offsets pass through +10, -10 and +10 and add up to 0, so the node ends where it began.
    node->Sequence({Tweener_Move::MoveBy(node, 0.1, 10.0, 0.0).SetEase(Engine::Ease::IN_SINE),
                    Tweener_Move::MoveBy(node, 0.1, -20.0, 0.0).SetEase(Engine::Ease::IN_SINE),
                    Tweener_Move::MoveBy(node, 0.1, 20.0, 0.0).SetEase(Engine::Ease::IN_SINE),
                    Tweener_Move::MoveBy(node, 0.1, -10.0, 0.0).SetEase(Engine::Ease::IN_SINE)});
}

}  // namespace Kiv::Application::Screens::PanelMotion
