#pragma once

#include "Engine/Core/Function.h"
#include "Engine/Tween/Tween.h"

namespace Kiv {
class Node;
}

/// The entrance and exit moves the reward screens and popups share: springy rises, quick sinks
/// and the refusal shake.
namespace Kiv::Application::Screens::PanelMotion {

/// The springy ease of the reward screens: elastic with amplitude 0 and period 0.6.
Engine::Tween OutElastic(Engine::Tween tween);
Engine::Tween InElastic(Engine::Tween tween);

/// Creates the node transparent at (x, y); after `delay` s it moves up by `rise` and fades to 1,
/// both over 0.6 s. `then` runs when the move ends.
void RiseIn(Node* node, double x, double y, double rise, double delay, Engine::Action then = {});
/// Stops the node's tweens, then moves it down by 100 and fades it out, both over 0.2 s.
void SinkOut(Node* node);
/// A refusal: four sideways moves of +10, -20, +20 and -10, 0.1 s each.
void Shake(Node* node);

}  // namespace Kiv::Application::Screens::PanelMotion
