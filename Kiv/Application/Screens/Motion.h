#pragma once

#include "Engine/Core/Function.h"
#include "Engine/Tween/Tween.h"

namespace Kiv {
class Node;
}
namespace Kiv::Entities {
class Button;
}

/// The moves the result and reward panels share. Elastic eases use amplitude 0 (treated as 1)
/// and a period of 0.6 s; positions are UI positions.
namespace Kiv::Application::Motion {

Engine::Tween OutElastic(Engine::Tween tween);
Engine::Tween InElastic(Engine::Tween tween);

/// Created, interactable, transparent at (x, y); after `delay` it rises by 200 and fades in,
/// both over 0.6 s.
void FlyIn(Kiv::Entities::Button* button, double x, double y, double delay);
/// Made non-interactable, its tweens stopped; after `delay` it drops by 100 and fades out, both
/// over 0.2 s; with `destroy` it is destroyed when the drop ends. A button that is not shown is
/// left alone.
void FlyOut(Kiv::Entities::Button* button, double delay, bool destroy);
/// Creates the node transparent at (x, y); after `delay` s it moves up by `rise` and fades to 1,
/// both over 0.6 s. `then` runs when the move ends.
void RiseIn(Node* node, double x, double y, double rise, double delay, Engine::Action then = {});
/// Stops the node's tweens, then moves it down by 100 and fades it out, both over 0.2 s.
void SinkOut(Node* node);
/// Created transparent at scale 0; after `delay` it grows to 1 and fades to `fade` over 0.6 s.
void GrowIn(Node* node, double delay, double fade);
/// Turns by 10 degrees about the view axis every second, for ever.
void Spin(Node* node);
/// Four sideways moves of 0.1 s (+10, -20, +20, -10), ending where it started; then `done`.
void Shake(Node* node, Engine::Action done = {});

}  // namespace Kiv::Application::Motion
